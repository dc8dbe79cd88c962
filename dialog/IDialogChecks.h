#pragma once

namespace Zel::Trainer::Backend
{

/// The questions that a conversation asks, to decide which options are offered and how the guest reacts.
class IDialogChecks
{
public:
    virtual ~IDialogChecks() = default;

    // Whether the player repeats something
    [[nodiscard]] virtual bool AnyDialogDouble() const = 0;
    [[nodiscard]] virtual bool AnyDialogMoreThanTriple() const = 0;
    [[nodiscard]] virtual bool AnyDialogTriple() const = 0;
    [[nodiscard]] virtual bool GoodbyeDouble() const = 0;
    [[nodiscard]] virtual bool GreetingDouble() const = 0;

    // The guest's trait, as long as nobody has helped with it
    [[nodiscard]] virtual bool CharacteristicIsCough() const = 0;
    [[nodiscard]] virtual bool CharacteristicIsObject() const = 0;
    [[nodiscard]] virtual bool CharacteristicIsWound() const = 0;

    // What the lesson trains
    [[nodiscard]] virtual bool CompetenceIsHavePersonalConversationAndGuestCanCompliment() const = 0;
    [[nodiscard]] virtual bool CompetenceIsIdentifyNeeds() const = 0;
    [[nodiscard]] virtual bool CompetenceIsIdentifyNeedsAndMotiveDependent() const = 0;
    [[nodiscard]] virtual bool CompetenceIsIdentifyNeedsGuestAtTarget() const = 0;
    [[nodiscard]] virtual bool CompetenceIsShowInterest() const = 0;
    [[nodiscard]] virtual bool CompetenceIsStartSubtle() const = 0;
    [[nodiscard]] virtual bool CompetenceIsStartSubtleAndGuestAtPoiAndAtTarget() const = 0;
    [[nodiscard]] virtual bool CompetenceIsSummarise() const = 0;
    [[nodiscard]] virtual bool CompetenceNotIdentifyNeeds() const = 0;
    [[nodiscard]] virtual bool CompetenceNotIdentifyNeedsGuestAtTarget() const = 0;

    // Why the guest came, and how far the visit is
    [[nodiscard]] virtual bool GuestNotAtTarget() const = 0;
    [[nodiscard]] virtual bool MotiveIsComplain() const = 0;
    [[nodiscard]] virtual bool MotiveNotDependent() const = 0;
    [[nodiscard]] virtual bool PhaseIsEnter() const = 0;
    [[nodiscard]] virtual bool PhaseIsLeave() const = 0;
    [[nodiscard]] virtual bool PhaseIsPayOrLeave() const = 0;
    [[nodiscard]] virtual bool PhaseNotPayOrNotLeave() const = 0;
    [[nodiscard]] virtual bool PhaseNotSearch() const = 0;

    // Where the player stands
    [[nodiscard]] virtual bool SpeakFromTooFar() const = 0;
    [[nodiscard]] virtual bool SpeakNotUnderstandable() const = 0;
    [[nodiscard]] virtual bool SpeakOutsideHearingZone() const = 0;
    [[nodiscard]] virtual bool SpeakOutsideVisionZone() const = 0;
};

} // namespace Zel::Trainer::Backend
