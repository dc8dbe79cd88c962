/*
 * Gives each guest reaction a virtual method, so that a conversation can act on a guest without
 * the state machine knowing what a guest is. HookOf turns a reaction id into a pointer to one of
 * these methods, and the configuration wraps that pointer in a callback on its own reactions
 * object. A subclass overrides just the reactions that have an effect; the others fall back on the
 * empty bodies here.
 */
#pragma once

#include <string_view>

namespace Zel::Trainer::Backend
{

/// One hook for each reaction of a guest, run when the conversation gets there. Here they all do nothing.
class DialogStateMachineReactions
{
public:
    using Hook = void (DialogStateMachineReactions::*)();

    // The configuration owns its reactions through a pointer to this base class, so destruction
    // has to be virtual.
    virtual ~DialogStateMachineReactions() = default;

    /// The hook named by a reaction id without its placeholder. Raises `MissingItemError` when there is none.
    [[nodiscard]] static Hook HookOf(std::string_view reaction);

    // The method names are matched as text by the table behind HookOf, so renaming one means
    // changing its table entry and the script's ids too.
    virtual void GroetPassendOk() {}
    virtual void GroetPassendKlacht() {}
    virtual void GroetLaat() {}
    virtual void NegeerSpeler() {}
    virtual void KlantGeschrokken() {}
    virtual void SpelerVerWeg() {}
    virtual void VerstaJeNiet() {}
    virtual void AfscheidDubbel() {}
    virtual void GroetDubbel() {}
    virtual void ReactieAansprekenDubbel() {}
    virtual void ReactieAansprekenTrippel() {}
    virtual void EindeGesprek() {}
    virtual void GroetNietPassendOk() {}
    virtual void GroetNietPassendKlacht() {}
    virtual void KlantBenoemtKlacht() {}
    virtual void AfscheidPassendOk() {}
    virtual void AfscheidVroeg() {}
    virtual void AfscheidNietPassendOk() {}
    virtual void KlantBenoemtBehoefte() {}
    virtual void KlantNietZoekendOpen() {}
    virtual void HulpTeVroeg() {}
    virtual void HulpTeLaat() {}
    virtual void KlantNietZoekendGesloten() {}
    virtual void AntwoordGemakStellen() {}
    virtual void KlantOk() {}
    virtual void AntwoordProductSpecifiek() {}
    virtual void AntwoordProductGevonden() {}
    virtual void HandenLeegBehoefte() {}
    virtual void HandenLeegBedankt() {}
    virtual void TeHulpSchietenLaat() {}
    virtual void HulpWondjeOk() {}
    virtual void KlantHoestOk() {}
    virtual void KenmerkPassendVroeg() {}
    virtual void KenmerkPassendBehoefte() {}
    virtual void KenmerkPassendBedankt() {}
    virtual void KenmerkNietPassendOk() {}
    // The complaint script has an "opening" and a "later" state with this reaction. The hook is
    // found by the reaction alone, so it cannot tell them apart.
    virtual void VeerMeeOk() {}
    virtual void KlantProtesteert() {}
    virtual void KlantWeggaan() {}
    virtual void KlachtOpenVraagOk() {}
    virtual void NeutraleReactie() {}
    virtual void GeefAdviesBedankt() {}
    virtual void AntwoordOpenRonde1() {}
    virtual void AntwoordGeslotenRonde1() {}
    virtual void KlantLooptMee() {}
    virtual void KlantBedanktAanwijzen() {}
    virtual void KlantBedanktMeelopen() {}
    virtual void WondjeBedankt() {}
    virtual void WondjeBehoefte() {}
    virtual void HoestenBedankt() {}
    virtual void HoestenBehoefte() {}
    virtual void KlachtOplossenOk() {}
    virtual void MeelevenRonde1Ok() {}
    virtual void AntwoordOpenRonde2() {}
    virtual void AntwoordGeslotenRonde2() {}
    virtual void InteresseRonde1Ok() {}
    virtual void InteresseRonde2Ok() {}
    virtual void BevestigenSv2() {}
    virtual void AntwoordOpenRonde3() {}
    virtual void AntwoordGeslotenRonde3() {}
    virtual void BevestigenSv3() {}
    virtual void BedanktGoedGeholpen() {}

protected:
    // Protected, so that only a subclass can be created.
    DialogStateMachineReactions() = default;
};

} // namespace Zel::Trainer::Backend
