// How a conversation begins: the fourteen things that the player can say first.

#include "dialog/script/Chapters.h"

namespace Zel::Trainer::Backend
{

namespace
{

/// What can go wrong with any opener. These are tried before the opener's own answers, so `base` lies below those.
void AddMishaps(int base, Script::OptionWriter opener)
{
    // Lower numbers are tried first, and several guards can hold at once. A player at Hearing
    // distance is both outside the hearing zone and too far away, so `base + 1` wins and the
    // player is ignored. Only the startled guest gets a `Go`, since an apology must still be
    // possible; the other mishaps end the conversation.
    opener.End("NegeerSpeler", base + 1, &If::SpeakOutsideHearingZone)
        .Go("KlantGeschrokken", base + 2, &If::SpeakOutsideVisionZone)
        .End("SpelerVerWeg_[random:1-2]", base + 3, &If::SpeakFromTooFar)
        .End("VerstaJeNiet_[random:1-4]", base + 4, &If::SpeakNotUnderstandable)
        .End("AfscheidDubbel", base + 5, &If::GoodbyeDouble)
        .End("GroetDubbel", base + 6, &If::GreetingDouble)
        .End("ReactieAansprekenDubbel", base + 7, &If::AnyDialogDouble)
        .End("ReactieAansprekenTrippel", base + 8, &If::AnyDialogTriple)
        .End("EindeGesprek_[random:1-4]", base + 9, &If::AnyDialogMoreThanTriple);
}

// A complaining guest answers a greeting with `Go`, because the complaint follows from there. The
// late answer has the lowest number of the three, so a complaining guest in the Leave phase gives
// "GroetLaat" (2901) and not "GroetPassendKlacht" (3100).
void WriteGreetings(const Script::StateWriter& start)
{
    AddMishaps(1400, start.Option("GroetPassend_[title]")
                         .End("GroetPassendOk", 3400)
                         .Go("GroetPassendKlacht", 3100, &If::MotiveIsComplain)
                         .End("GroetLaat", 2901, &If::PhaseIsLeave));

    AddMishaps(1500, start.Option("GroetNietPassend")
                         .End("GroetNietPassendOk", 3500)
                         .Go("GroetNietPassendKlacht", 3200, &If::MotiveIsComplain)
                         .End("GroetLaat", 3001, &If::PhaseIsLeave));

    // The motive guards the option itself here, so its one answer needs no check and serves as the
    // default.
    AddMishaps(1600,
               start.Option("ReageerOpAandachtTrekken_[title]", &If::MotiveIsComplain).Go("KlantBenoemtKlacht", 3300));
}

// The answer without a guard has the highest number and so is the fallback: the mishaps at 301 to
// 309 are tried first, then 801, then 1000.
void WriteGoodbyes(const Script::StateWriter& start)
{
    AddMishaps(300, start.Option("AfscheidPassend_[title]")
                        .End("AfscheidPassendOk", 1000)
                        .End("AfscheidVroeg", 801, &If::PhaseNotPayOrNotLeave));

    AddMishaps(400, start.Option("AfscheidNietPassend_[gender]")
                        .End("AfscheidNietPassendOk", 1100)
                        .End("AfscheidVroeg", 901, &If::PhaseNotPayOrNotLeave));
}

void WriteOffersOfHelp(const Script::StateWriter& start)
{
    // For an independent guest in the Enter phase two guards hold; 3400 comes before 3900, so the
    // answer is "HulpTeVroeg". Only a dependent guest asked at the right time falls through to
    // 4400 and names a need.
    AddMishaps(2400, start.Option("HulpOpen_[title]")
                         .Go("KlantBenoemtBehoefte_[target]", 4400)
                         .Go("KlantNietZoekendOpen", 3900, &If::MotiveNotDependent)
                         .End("HulpTeVroeg", 3400, &If::PhaseIsEnter)
                         .End("HulpTeLaat", 2800, &If::PhaseIsPayOrLeave));

    AddMishaps(2500, start.Option("HulpOpdringen_[guest]")
                         .End("KlantNietZoekendGesloten", 4200)
                         .End("HulpTeLaat", 3000, &If::PhaseIsPayOrLeave)
                         .End("HulpTeVroeg", 3600, &If::PhaseIsEnter));

    // Both "KlantOk" answers lead to the same state, so it makes no difference which of the two
    // guards is met first.
    AddMishaps(2700, start.Option("OpGemakStellen_[guest]", &If::CompetenceIsStartSubtle)
                         .Go("AntwoordGemakStellen_[target]", 4500)
                         .End("KlantOk", 3500, &If::MotiveNotDependent)
                         .End("HulpTeLaat", 2900, &If::PhaseIsPayOrLeave)
                         .End("KlantOk", 4000, &If::PhaseIsEnter));

    // A guest with a need to uncover answers at 3100. Other motives, and lessons without that
    // objective, fall through to the default at 3700.
    AddMishaps(2600,
               start.Option("BenoemProductSpecifiek_[target]", &If::CompetenceIsStartSubtleAndGuestAtPoiAndAtTarget)
                   .Go("AntwoordProductSpecifiek_[target]", 3100, &If::CompetenceIsIdentifyNeedsAndMotiveDependent)
                   .Go("AntwoordProductGevonden_[target]", 3700));
}

/// Noticing full hands, a cut or a cough.
void WriteHelpingOut(const Script::StateWriter& start)
{
    // The bases 1400 to 1600 also serve the greetings, so a number does not identify an answer
    // across options.
    AddMishaps(1400, start.Option("HandenLeeg_[guest]", &If::CharacteristicIsObject)
                         .Go("HandenLeegBehoefte_[target]", 3800)
                         .End("HandenLeegBedankt", 3500, &If::MotiveNotDependent)
                         .End("TeHulpSchietenLaat", 3201, &If::PhaseIsPayOrLeave));

    AddMishaps(1500, start.Option("HulpWondje_[title]", &If::CharacteristicIsWound)
                         .Go("HulpWondjeOk", 3600)
                         .End("TeHulpSchietenLaat", 3301, &If::PhaseIsPayOrLeave));

    AddMishaps(1600, start.Option("KlantHoest_[title]", &If::CharacteristicIsCough)
                         .Go("KlantHoestOk", 3700)
                         .End("TeHulpSchietenLaat", 3401, &If::PhaseIsPayOrLeave));
}

void WriteCompliments(const Script::StateWriter& start)
{
    const auto mayCompliment = &If::CompetenceIsHavePersonalConversationAndGuestCanCompliment;

    // The numbers decide, not the order of the calls: phase at 1000, motive at 1100, then the
    // default at 1200, although that one is written second.
    AddMishaps(500, start.Option("BenoemKenmerkPassend_[guest]", mayCompliment)
                        .End("KenmerkPassendVroeg", 1000, &If::PhaseNotSearch)
                        .Go("KenmerkPassendBehoefte_[target]", 1200)
                        .End("KenmerkPassendBedankt", 1100, &If::MotiveNotDependent));

    AddMishaps(600, start.Option("BenoemKenmerkNietPassend_[guest]", mayCompliment).End("KenmerkNietPassendOk", 900));
}

} // namespace

// The order of these calls is the order in which the player is offered the options, and the tests
// compare that list in order.
void WriteOpeners(Script& script)
{
    // Finds the state that each Script begins with, so the openers hang on id 103 and no second
    // "Start" is added.
    const auto start = script.In("Start");
    WriteGreetings(start);
    WriteGoodbyes(start);
    WriteOffersOfHelp(start);
    WriteHelpingOut(start);
    WriteCompliments(start);

    // A startled guest accepts nothing but an apology.
    script.In("KlantGeschrokken").Option("GeschrokkenExcuus").End("NeutraleReactie", 901);
}

} // namespace Zel::Trainer::Backend
