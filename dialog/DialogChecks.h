/*
 * Backs the script's guards: a guard asks its question through IDialogChecks, and the reply comes
 * from the lesson's objectives and the guest's current state. The objectives are fixed at
 * construction, while the state can change between two questions, so the same guard may be offered
 * an option at one moment and refuse it at the next.
 */
#pragma once

#include "dialog/IDialogChecks.h"
#include "model/INpcState.h"

namespace Zel::Trainer::Backend
{

/// Answers a conversation's questions from a lesson's objectives and one guest's state, read anew at every call.
class DialogChecks final : public IDialogChecks
{
public:
    // The objectives belong to this object, but the state is kept as a reference and must outlive
    // it.
    DialogChecks(std::vector<Objective> objectives, const INpcState& npcState);

    bool AnyDialogDouble() const override;
    bool AnyDialogMoreThanTriple() const override;
    bool AnyDialogTriple() const override;
    bool CharacteristicIsCough() const override;
    bool CharacteristicIsObject() const override;
    bool CharacteristicIsWound() const override;
    bool CompetenceIsHavePersonalConversationAndGuestCanCompliment() const override;
    bool CompetenceIsIdentifyNeeds() const override;
    bool CompetenceIsIdentifyNeedsAndMotiveDependent() const override;
    // In the script's need states this question, GuestNotAtTarget and
    // CompetenceNotIdentifyNeedsGuestAtTarget must split every moment between them. If two held at
    // once, or none, the guest would offer a wrong mix of options or none there.
    bool CompetenceIsIdentifyNeedsGuestAtTarget() const override;
    bool CompetenceIsShowInterest() const override;
    bool CompetenceIsStartSubtle() const override;
    bool CompetenceIsStartSubtleAndGuestAtPoiAndAtTarget() const override;
    bool CompetenceIsSummarise() const override;
    // Must stay the opposite of CompetenceIsIdentifyNeeds: while the guest walks along, each
    // guards one of two advice options, so that advice is offered exactly once.
    bool CompetenceNotIdentifyNeeds() const override;
    bool CompetenceNotIdentifyNeedsGuestAtTarget() const override;
    bool GoodbyeDouble() const override;
    bool GreetingDouble() const override;
    bool GuestNotAtTarget() const override;
    bool MotiveIsComplain() const override;
    bool MotiveNotDependent() const override;
    bool PhaseIsEnter() const override;
    bool PhaseIsLeave() const override;
    bool PhaseIsPayOrLeave() const override;
    bool PhaseNotPayOrNotLeave() const override;
    bool PhaseNotSearch() const override;
    bool SpeakFromTooFar() const override;
    bool SpeakNotUnderstandable() const override;
    bool SpeakOutsideHearingZone() const override;
    bool SpeakOutsideVisionZone() const override;

    // The questions from here to PhaseIsPay are not in IDialogChecks, so a script guard, which is
    // called through that interface, cannot name them.
    [[nodiscard]] bool CompetenceIsHavePersonalConversation() const;
    [[nodiscard]] bool CompetenceIsHelpDependentGuest() const;
    [[nodiscard]] bool CompetenceIsHelpDependentGuestAndGuestAtPoi() const;
    [[nodiscard]] bool CompetenceIsHelpDependentGuestAndGuestAtPoiAndAtTarget() const;
    [[nodiscard]] bool PhaseIsPay() const;

private:
    [[nodiscard]] bool Trains(Objective objective) const;
    [[nodiscard]] bool ChosenOptionHas(Tag tag) const;
    /// Whether a tag of the chosen option has been counted `fewest` to `most` times before.
    [[nodiscard]] bool AnyTagCounted(int fewest, int most, std::string_view check) const;

    std::vector<Objective> _objectives;
    const INpcState& _npcState;
};

} // namespace Zel::Trainer::Backend
