/*
 * Finds the method that belongs to a reaction id, so that the script can name reactions as text
 * while the guest's behaviour stays in virtual methods. HookOf cuts the placeholder off the id and
 * looks the rest up in a fixed table of names and member pointers. The result is tied to no
 * object: the caller applies it to a reactions object, and the call then reaches that object's
 * override.
 */
#include "dialog/DialogStateMachineReactions.h"

#include "base/Errors.h"

#include <algorithm>

namespace Zel::Trainer::Backend
{

namespace
{

using Reactions = DialogStateMachineReactions;

// The name is a view of a string literal, so it stays valid for the whole run.
struct NamedHook
{
    std::string_view name;
    Reactions::Hook hook;
};

// A new reaction needs a line here as well as a virtual method in the header; without the line,
// HookOf raises an error for its id. The order follows the header for easy comparison, but the
// lookup does not depend on it. With a repeated name the first line would win.
constexpr NamedHook kHooks[] = {
    {"GroetPassendOk", &Reactions::GroetPassendOk},
    {"GroetPassendKlacht", &Reactions::GroetPassendKlacht},
    {"GroetLaat", &Reactions::GroetLaat},
    {"NegeerSpeler", &Reactions::NegeerSpeler},
    {"KlantGeschrokken", &Reactions::KlantGeschrokken},
    {"SpelerVerWeg", &Reactions::SpelerVerWeg},
    {"VerstaJeNiet", &Reactions::VerstaJeNiet},
    {"AfscheidDubbel", &Reactions::AfscheidDubbel},
    {"GroetDubbel", &Reactions::GroetDubbel},
    {"ReactieAansprekenDubbel", &Reactions::ReactieAansprekenDubbel},
    {"ReactieAansprekenTrippel", &Reactions::ReactieAansprekenTrippel},
    {"EindeGesprek", &Reactions::EindeGesprek},
    {"GroetNietPassendOk", &Reactions::GroetNietPassendOk},
    {"GroetNietPassendKlacht", &Reactions::GroetNietPassendKlacht},
    {"KlantBenoemtKlacht", &Reactions::KlantBenoemtKlacht},
    {"AfscheidPassendOk", &Reactions::AfscheidPassendOk},
    {"AfscheidVroeg", &Reactions::AfscheidVroeg},
    {"AfscheidNietPassendOk", &Reactions::AfscheidNietPassendOk},
    {"KlantBenoemtBehoefte", &Reactions::KlantBenoemtBehoefte},
    {"KlantNietZoekendOpen", &Reactions::KlantNietZoekendOpen},
    {"HulpTeVroeg", &Reactions::HulpTeVroeg},
    {"HulpTeLaat", &Reactions::HulpTeLaat},
    {"KlantNietZoekendGesloten", &Reactions::KlantNietZoekendGesloten},
    {"AntwoordGemakStellen", &Reactions::AntwoordGemakStellen},
    {"KlantOk", &Reactions::KlantOk},
    {"AntwoordProductSpecifiek", &Reactions::AntwoordProductSpecifiek},
    {"AntwoordProductGevonden", &Reactions::AntwoordProductGevonden},
    {"HandenLeegBehoefte", &Reactions::HandenLeegBehoefte},
    {"HandenLeegBedankt", &Reactions::HandenLeegBedankt},
    {"TeHulpSchietenLaat", &Reactions::TeHulpSchietenLaat},
    {"HulpWondjeOk", &Reactions::HulpWondjeOk},
    {"KlantHoestOk", &Reactions::KlantHoestOk},
    {"KenmerkPassendVroeg", &Reactions::KenmerkPassendVroeg},
    {"KenmerkPassendBehoefte", &Reactions::KenmerkPassendBehoefte},
    {"KenmerkPassendBedankt", &Reactions::KenmerkPassendBedankt},
    {"KenmerkNietPassendOk", &Reactions::KenmerkNietPassendOk},
    {"VeerMeeOk", &Reactions::VeerMeeOk},
    {"KlantProtesteert", &Reactions::KlantProtesteert},
    {"KlantWeggaan", &Reactions::KlantWeggaan},
    {"KlachtOpenVraagOk", &Reactions::KlachtOpenVraagOk},
    {"NeutraleReactie", &Reactions::NeutraleReactie},
    {"GeefAdviesBedankt", &Reactions::GeefAdviesBedankt},
    {"AntwoordOpenRonde1", &Reactions::AntwoordOpenRonde1},
    {"AntwoordGeslotenRonde1", &Reactions::AntwoordGeslotenRonde1},
    {"KlantLooptMee", &Reactions::KlantLooptMee},
    {"KlantBedanktAanwijzen", &Reactions::KlantBedanktAanwijzen},
    {"KlantBedanktMeelopen", &Reactions::KlantBedanktMeelopen},
    {"WondjeBedankt", &Reactions::WondjeBedankt},
    {"WondjeBehoefte", &Reactions::WondjeBehoefte},
    {"HoestenBedankt", &Reactions::HoestenBedankt},
    {"HoestenBehoefte", &Reactions::HoestenBehoefte},
    {"KlachtOplossenOk", &Reactions::KlachtOplossenOk},
    {"MeelevenRonde1Ok", &Reactions::MeelevenRonde1Ok},
    {"AntwoordOpenRonde2", &Reactions::AntwoordOpenRonde2},
    {"AntwoordGeslotenRonde2", &Reactions::AntwoordGeslotenRonde2},
    {"InteresseRonde1Ok", &Reactions::InteresseRonde1Ok},
    {"InteresseRonde2Ok", &Reactions::InteresseRonde2Ok},
    {"BevestigenSv2", &Reactions::BevestigenSv2},
    {"AntwoordOpenRonde3", &Reactions::AntwoordOpenRonde3},
    {"AntwoordGeslotenRonde3", &Reactions::AntwoordGeslotenRonde3},
    {"BevestigenSv3", &Reactions::BevestigenSv3},
    {"BedanktGoedGeholpen", &Reactions::BedanktGoedGeholpen},
};

} // namespace

// The returned pointer is never null, since each line of the table names a method.
Reactions::Hook DialogStateMachineReactions::HookOf(std::string_view reaction)
{
    // "KlantBenoemtBehoefte_[target]" is looked up as "KlantBenoemtBehoefte". In "KlantOk" there
    // is no "_[", so find gives npos and substr keeps the whole id. The comparison is exact,
    // letter case included.
    const auto* found = std::ranges::find(kHooks, reaction.substr(0, reaction.find("_[")), &NamedHook::name);
    // An empty id ends here too, as no line has an empty name. The message shows the id with its
    // placeholder, to make it easy to find in the script.
    if (found == std::end(kHooks))
        throw Base::MissingItemError("No hook for the reaction " + std::string(reaction));
    return found->hook;
}

} // namespace Zel::Trainer::Backend
