// Finding out what the guest needs: up to three questions, each open or closed, with summaries, and then advice.

#include "dialog/script/Chapters.h"

namespace Zel::Trainer::Backend
{

namespace
{

/// The kinds of the first two questions, O for open and G for closed. They decide what there is to sum up, so every
/// later state is qualified by them.
struct Path
{
    std::string_view letters;
    std::string_view summary;
};

constexpr Path kOpenOpen{"Oo", "SamenvattenOo_[target]"};
constexpr Path kOpenClosed{"Og", "SamenvattenOg_[target]"};
constexpr Path kClosedOpen{"Go", "SamenvattenGo_[target]"};
constexpr Path kClosedClosed{"Gg", "SamenvattenGg_[target]"};

constexpr StateName kRepeatedLastSummary{"ReactieAansprekenDubbel", "round three"};

void Advise(const Script::StateWriter& state)
{
    state.Option("GeefAdvies_[target]").End("GeefAdviesBedankt_[target]", 632);
}

void AdviseAtLast(const Script::StateWriter& state)
{
    state.Option("GeefAdviesNaSamenvatten_[target]").End("BedanktGoedGeholpen_[target]", 875);
}

void AdviseOrAskSecond(const Script::StateWriter& state, Path ifOpen, Path ifClosed)
{
    Advise(state);
    state.Option("OpenRonde2_[target]").Go({"AntwoordOpenRonde2_[target]", ifOpen.letters}, 800);
    state.Option("GeslotenRonde2_[target]").Go({"AntwoordGeslotenRonde2_[target]", ifClosed.letters}, 900);
}

void AdviseOrAskThird(const Script::StateWriter& state, Path path)
{
    Advise(state);
    state.Option("OpenRonde3_[target]").Go({"AntwoordOpenRonde3_[target]", path.letters}, 700);
    state.Option("GeslotenRonde3_[target]").Go({"AntwoordGeslotenRonde3_[target]", path.letters}, 800);
}

/// The guest confirms a summary, or remarks that this was said before. Either way the conversation goes on.
void SumUp(const Script::StateWriter& state, Path path, StateName confirmed, StateName repeated)
{
    state.Option(path.summary, &If::CompetenceIsSummarise).Go(confirmed, 400).Go(repeated, 300, &If::AnyDialogDouble);
}

/// Only an open question draws out something to sympathise with and then show interest in.
void WriteRoundOne(Script& script)
{
    const auto open = script.In("AntwoordOpenRonde1_[target]");
    open.Option("MeelevenRonde1_[target]", &If::CompetenceIsShowInterest).Go("MeelevenRonde1Ok_[target]", 1900);
    AdviseOrAskSecond(open, kOpenOpen, kOpenClosed);

    const auto sympathy = script.In("MeelevenRonde1Ok_[target]");
    sympathy.Option("InteresseRonde1_[target]", &If::CompetenceIsShowInterest).Go("InteresseRonde1Ok_[target]", 2300);
    AdviseOrAskSecond(sympathy, kOpenOpen, kOpenClosed);

    AdviseOrAskSecond(script.In("InteresseRonde1Ok_[target]"), kOpenOpen, kOpenClosed);
    AdviseOrAskSecond(script.In("AntwoordGeslotenRonde1_[target]"), kClosedOpen, kClosedClosed);
}

void WriteRoundTwo(Script& script)
{
    const auto sumUpOrGoOn = [](const Script::StateWriter& state, Path path) {
        SumUp(state, path, {"BevestigenSv2", path.letters}, {"ReactieAansprekenDubbel", path.letters});
        AdviseOrAskThird(state, path);
    };

    for (const Path path : {kOpenOpen, kClosedOpen})
    {
        const StateName interest{"InteresseRonde2Ok_[target]", path.letters};
        const auto open = script.In({"AntwoordOpenRonde2_[target]", path.letters});
        open.Option("InteresseRonde2_[target]", &If::CompetenceIsShowInterest).Go(interest, 2100);
        sumUpOrGoOn(open, path);
        sumUpOrGoOn(script.In(interest), path);
    }

    for (const Path path : {kOpenClosed, kClosedClosed})
        sumUpOrGoOn(script.In({"AntwoordGeslotenRonde2_[target]", path.letters}), path);

    for (const Path path : {kOpenOpen, kOpenClosed, kClosedOpen, kClosedClosed})
    {
        AdviseOrAskThird(script.In({"BevestigenSv2", path.letters}), path);
        AdviseOrAskThird(script.In({"ReactieAansprekenDubbel", path.letters}), path);
    }
}

void WriteRoundThree(Script& script)
{
    for (const Path path : {kOpenOpen, kOpenClosed, kClosedOpen, kClosedClosed})
    {
        for (const char* reaction : {"AntwoordOpenRonde3_[target]", "AntwoordGeslotenRonde3_[target]"})
        {
            const auto answer = script.In({reaction, path.letters});
            SumUp(answer, path, "BevestigenSv3", kRepeatedLastSummary);
            AdviseAtLast(answer);
        }
    }

    AdviseAtLast(script.In("BevestigenSv3"));
    AdviseAtLast(script.In(kRepeatedLastSummary));
}

} // namespace

void WriteNeedsFinding(Script& script)
{
    WriteRoundOne(script);
    WriteRoundTwo(script);
    WriteRoundThree(script);
}

} // namespace Zel::Trainer::Backend
