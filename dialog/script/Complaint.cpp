// A guest has named a complaint. A solution can be offered only after sympathy or an open question; talk of an
// investigation draws a protest, and a guest who is told to calm down walks off.

#include "dialog/script/Chapters.h"

namespace Zel::Trainer::Backend
{

void WriteComplaint(Script& script)
{
    // The same reaction makes two states because the options differ: after opening sympathy the
    // player can still ask the open question, after the story that has been done.
    constexpr StateName kSympathyFirst{"VeerMeeOk", "opening"};
    constexpr StateName kSympathyAfterStory{"VeerMeeOk", "later"};
    constexpr StateName kProtestFirst{"KlantProtesteert", "opening"};
    constexpr StateName kProtestLater{"KlantProtesteert", "later"};
    constexpr StateName kStoryFirst{"KlachtOpenVraagOk", "opening"};
    constexpr StateName kStoryLater{"KlachtOpenVraagOk", "later"};

    // All three openings lead to the same states, so later steps do not depend on how the
    // complaint came up.
    for (const char* opening : {"GroetPassendKlacht", "GroetNietPassendKlacht", "KlantBenoemtKlacht"})
    {
        const auto complaint = script.In(opening);
        complaint.Option("VeerMee_[title]").Go(kSympathyFirst, 712);
        complaint.Option("BenoemOnderzoek_[gender]").Go(kProtestFirst, 712);
        complaint.Option("KlachtRustig").End("KlantWeggaan", 1469);
        complaint.Option("KlachtOpenVraag_[salutation]").Go(kStoryFirst, 712);
    }

    script.In(kSympathyFirst).Option("KlachtOplossen_[guest]").Go("KlachtOplossenOk", 1469);
    script.In(kSympathyFirst).Option("BenoemOnderzoek").Go(kProtestLater, 1104);
    script.In(kSympathyFirst).Option("KlachtOpenVraag_[title]").Go(kStoryLater, 1104);

    // No solution is on offer yet. The way out is the open question: BenoemOnderzoek,
    // KlachtOpenVraag, then KlachtOplossen from kStoryLater.
    script.In(kProtestFirst).Option("KlachtOpenVraag_[salutation]").Go(kStoryLater, 1118);
    script.In(kProtestFirst).Option("KlachtRustig").End("KlantWeggaan", 1469);

    script.In(kStoryFirst).Option("VeerMee_[title]").Go(kSympathyAfterStory, 1118);
    script.In(kStoryFirst).Option("BenoemOnderzoek").Go(kProtestLater, 1104);
    script.In(kStoryFirst).Option("KlachtOplossen_[guest]").Go("KlachtOplossenOk", 1469);

    script.In(kSympathyAfterStory).Option("KlachtOplossen_[guest]").Go("KlachtOplossenOk", 1469);
    script.In(kSympathyAfterStory).Option("BenoemOnderzoek").Go(kProtestLater, 1104);

    // Each way into this state has passed through sympathy or the open question, so a solution is
    // allowed despite the protest.
    script.In(kProtestLater).Option("KlachtOplossen_[guest]").Go("KlachtOplossenOk", 1469);
    // Ids are compared as plain text, so this option is a different one from "KlachtRustig" above.
    script.In(kProtestLater).Option("KlachtRustig_[gender]").End("KlantWeggaan", 1469);

    script.In(kStoryLater).Option("KlachtOplossen_[guest]").Go("KlachtOplossenOk", 1469);

    // Every solution arrives here, and the KlantOk reaction then stops the conversation.
    script.In("KlachtOplossenOk").Option("KlachtAfsluiting").End("KlantOk", 1469);
}

} // namespace Zel::Trainer::Backend
