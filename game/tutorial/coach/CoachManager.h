#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"
#include "game/player/dialog/DialogController.h"
#include "game/tutorial/coach/CoachDialogProvider.h"

namespace Engine
{
class AudioSource;
struct Model;
} // namespace Engine
namespace Guest
{
class AgentController;
}

namespace Tutorial
{

/// The colleague who leads the tour. She walks ahead, waits when the trainee falls behind, explains, and answers.
class CoachManager final : public Engine::Component, public Dialog::ICoach
{
public:
    using DialogOptionPm = Zel::Trainer::Backend::DialogOptionPm;

    /// She starts on `coachTarget`, which she moves along as the one point that she walks to.
    /// Its first child is what she faces on arrival.
    CoachManager(Guest::AgentController& coachController, Engine::AudioSource& voice, Engine::Entity& coachTarget);
    /// Null, with a warning, outside the tutorial.
    [[nodiscard]] static CoachManager* Instance(Engine::World& world);

    /// She stands at the end of a route. Sending her anywhere clears it.
    bool CoachIsAtLocation = false;
    Base::Event<Engine::Entity&> OnCoachArrived;
    /// She has ended a line, be it an answer or an explanation.
    Base::Event<> OnTalkedWithCoach;

    [[nodiscard]] Engine::Entity* CoachTransform() const override;

    // Walking

    /// When she is placed at once, or stands there already, she reports her arrival before this returns.
    void MoveCoach(Engine::Vec3 coachPosition, std::optional<Engine::Vec3> coachRotation, bool instant);
    void MoveCoachTo(const Engine::Entity& spot, bool instant);
    /// A negative time has no limit.
    void TurnCoachToFacePlayer(float focusDurationSeconds);
    [[nodiscard]] bool IsWaitingForPlayer() const { return _isCoachWaitingForPlayer; }

    // Talking

    [[nodiscard]] bool CanInteractWithCoach() const { return _canInteractWithCoach; }
    void EnableCoachInteraction() { _canInteractWithCoach = true; }
    void DisableCoachInteraction() { _canInteractWithCoach = false; }
    void SetCoachState(CoachState state) { _currentCoachState = state; }
    /// From the trainee's choice to the end of her answer.
    [[nodiscard]] bool InConversation() const { return _inConversation; }
    [[nodiscard]] const Engine::AudioSource& Voice() const;
    void CoachExplanation(Engine::AudioClipPtr audioClip);

    void OnCoachHovered();
    void OnCoachUnHovered();
    void OnCoachSelected();
    [[nodiscard]] std::vector<DialogOptionPm> GetDialogOptions() override;
    void DialogOptionChosen(const DialogOptionPm& option) override;

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { _onPauseChange.Reset(); }

private:
    void WalkToTarget();
    void CoachArrived(Engine::Entity& destination);
    void WaitForPlayer();
    Base::Routine ResumeWalking();
    void CheckStuck();
    Base::Routine GetUnstuck();

    [[nodiscard]] CoachDialogProvider DialogProvider() const;
    Base::Routine Converse(DialogOptionPm option);
    Base::Routine PlayerSay(DialogOptionPm option);
    Base::Routine SpeakLoaded(Engine::AudioClipPtr audioClip, std::optional<DialogOptionPm> dialog);
    void EndLine();

    Engine::Handle<Guest::AgentController> _coachController;
    Engine::Handle<Engine::AudioSource> _coachAudioSource;
    Engine::Handle<Engine::Entity> _coachTarget;
    Base::Subscription _onPauseChange;

    bool _isCoachTargetSet = false;
    bool _isCoachWaitingForPlayer = false;
    double _waitTimestamp = 0;             ///< When she last walked on.
    std::optional<double> _coachStuckTime; ///< Since when she has stood still on her way.
    bool _resettingCoachStuck = false;

    bool _canInteractWithCoach = false;
    bool _inConversation = false;
    CoachState _currentCoachState = CoachState::PracticeDialog;
};

/// Makes the coach, standing on `start`. Call it from a scene's set-up. Without a model she cannot be seen.
CoachManager& AddCoach(Engine::World& world, const Engine::Model* model, const Engine::Transform& start);

} // namespace Tutorial
