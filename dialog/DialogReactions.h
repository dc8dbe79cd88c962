#pragma once

#include "dialog/DialogStateMachineReactions.h"
#include "model/INpcState.h"

namespace Zel::Trainer::Backend
{

/// What a guest's reactions do to that guest. The reactions not named here are only words.
class DialogReactions final : public DialogStateMachineReactions
{
public:
    explicit DialogReactions(INpcState& npcState) : _npcState(npcState) {}

    // The guest has nothing more to say
    void GroetLaat() override { Stop(); }
    void NegeerSpeler() override { Stop(); }
    void SpelerVerWeg() override { Stop(); }
    void GroetDubbel() override { Stop(); }
    void AfscheidVroeg() override { Stop(); }
    void HulpTeVroeg() override { Stop(); }
    void HulpTeLaat() override { Stop(); }
    void KlantNietZoekendGesloten() override { Stop(); }
    void KlantOk() override { Stop(); }
    void TeHulpSchietenLaat() override { Stop(); }
    void KenmerkPassendVroeg() override { Stop(); }
    void KenmerkPassendBedankt() override { Stop(); }
    void KenmerkNietPassendOk() override { Stop(); }
    void KlantWeggaan() override { Stop(); }
    void NeutraleReactie() override { Stop(); }
    void WondjeBedankt() override { Stop(); }
    void HoestenBedankt() override { Stop(); }

    // The guest's trait has been attended to
    void HandenLeegBehoefte() override { _npcState.SetIsHelped(true); }
    void HulpWondjeOk() override { _npcState.SetIsHelped(true); }
    void KlantHoestOk() override { _npcState.SetIsHelped(true); }
    void HandenLeegBedankt() override;

    // Greetings and goodbyes
    void GroetPassendOk() override { AnswerGreeting(); }
    void GroetNietPassendOk() override { AnswerGreeting(); }
    void AfscheidPassendOk() override;
    void AfscheidNietPassendOk() override;
    void EindeGesprek() override;

    // The guest is helped to its product
    void AntwoordProductGevonden() override;
    void KlantLooptMee() override;
    void KlantBedanktAanwijzen() override;
    void KlantBedanktMeelopen() override;
    void GeefAdviesBedankt() override;
    void BedanktGoedGeholpen() override;

private:
    void Stop();
    void AnswerGreeting();

    INpcState& _npcState;
};

} // namespace Zel::Trainer::Backend
