// From the guest's answer to an offer of help, up to the first question about the product.

#include "dialog/script/Chapters.h"

namespace Zel::Trainer::Backend
{

namespace
{

/// At the product: advise straight away, or begin to ask.
void AdviseOrAsk(const Script::StateWriter& state, Script::Guard available = nullptr)
{
    state.Option("GeefAdvies_[target]", available).End("GeefAdviesBedankt_[target]", 632);
    state.Option("OpenRonde1_[target]", available).Go("AntwoordOpenRonde1_[target]", 900);
    state.Option("GeslotenRonde1_[target]", available).Go("AntwoordGeslotenRonde1_[target]", 1000);
}

} // namespace

void WriteHelp(Script& script)
{
    // The guest needs no help.
    script.In("KlantNietZoekendOpen").Option("KlantNietZoekendAfsluiting_[title]").End("KlantOk", 4600);
    script.In("AntwoordProductGevonden_[target]").Option("KlantProductGevondenAfsluiting_[title]").End("KlantOk", 4300);

    // After a plaster or a glass of water, a guest who needs help says so.
    script.In("HulpWondjeOk")
        .Option("WondjeGaatHet")
        .End("WondjeBedankt", 4100, &If::MotiveNotDependent)
        .Go("WondjeBehoefte_[target]", 4300);
    script.In("KlantHoestOk")
        .Option("HoestenVervelend_[guest]")
        .End("HoestenBedankt", 4200, &If::MotiveNotDependent)
        .Go("HoestenBehoefte_[target]", 4400);

    // The guest has named a product. Exactly one of the three guards holds at any time.
    for (const char* reaction :
         {"KlantBenoemtBehoefte_[target]", "AntwoordGemakStellen_[target]", "HandenLeegBehoefte_[target]",
          "WondjeBehoefte_[target]", "HoestenBehoefte_[target]", "KenmerkPassendBehoefte_[target]"})
    {
        const auto need = script.In(reaction);
        AdviseOrAsk(need, &If::CompetenceIsIdentifyNeedsGuestAtTarget);
        need.Option("MeelopenMetKlant_[title]", &If::GuestNotAtTarget).Go("KlantLooptMee", 500);
        need.Option("LocatieProductAanwijzen_[target]", &If::GuestNotAtTarget).End("KlantBedanktAanwijzen", 600);
        need.Option("HulpAtTargetEinde_[guest]", &If::CompetenceNotIdentifyNeedsGuestAtTarget)
            .End("KlantBedanktMeelopen", 1100);
    }

    // Reached only at the product, in a lesson about needs.
    AdviseOrAsk(script.In("AntwoordProductSpecifiek_[target]"));

    // The first option keeps advice on offer in every lesson. Its own answer never comes: both "GeefAdvies" options
    // count when one is chosen, and the second has the lower priority.
    const auto walking = script.In("KlantLooptMee");
    walking.Option("GeefAdvies_[target]", &If::CompetenceNotIdentifyNeeds).End("KlantBedanktMeelopen", 1200);
    AdviseOrAsk(walking, &If::CompetenceIsIdentifyNeeds);
}

} // namespace Zel::Trainer::Backend
