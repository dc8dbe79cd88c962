#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

namespace Tutorial
{

class TutorialStage;

/// What the scene gives the tour to work with.
struct Tour
{
    std::vector<Engine::Handle<TutorialStage>> stages;
    // These three stand outside the list.
    Engine::Handle<TutorialStage> extraWalkingStage;
    Engine::Handle<TutorialStage> extraProductenZoeken;
    Engine::Handle<TutorialStage> finishedStage;
    /// Where the coach is put back when the tour starts again.
    Engine::Handle<Engine::Entity> coachStartingPosition;
    Engine::AudioClipPtr succesAudioClip;
};

/// Leads a new trainee through the stages of the tour, one after another, and then into the lobby.
class TutorialManager final : public Engine::Component
{
public:
    /// What follows the running stage.
    enum class NextStageType
    {
        Next,
        ExtraLopen,         ///< Following the coach once more.
        ProductenZoeken,    ///< Finding five products.
        OpnieuwRondleiding, ///< The whole tour again.
        VrijLopen,          ///< Walking out.
        Einde
    };

    explicit TutorialManager(Tour tour) : _tour(std::move(tour)) {}
    /// Null, with a warning, outside the tutorial.
    [[nodiscard]] static TutorialManager* Instance(Engine::World& world);

    /// The stage that was started last; null before the first.
    [[nodiscard]] TutorialStage* RunningStage() const;
    [[nodiscard]] bool IsFinished() const { return _isFinished; }

    void SetNextStageType(NextStageType type) { _nextStage = type; }
    void PlaySuccessSound();
    /// Stores the tutorial as completed and opens the lobby, from wherever the tour stands. Skipping does just this.
    void TutorialFinished();

    void OnCreate() override;
    void OnStart() override { StartRoutine(StartTour()); }

private:
    void DisableStoreObjects();
    Base::Routine StartTour();
    /// Without a stage the tour is over.
    void StartStage(TutorialStage* stage);
    void OnStageCompleted();
    Base::Routine MoveToNextStage();
    [[nodiscard]] TutorialStage* GetNextStage(NextStageType nextState);
    [[nodiscard]] TutorialStage* CurrentMainStage() const;
    void SetProgressHint();
    void ResetAllStages();
    Base::Routine OpenLobby();

    Tour _tour;
    int _stagesNumber = 0;
    NextStageType _nextStage = NextStageType::Next;
    Engine::Handle<Engine::Entity> _doorCollider;
    Engine::Handle<TutorialStage> _runningStage;
    Base::Subscription _onStageCompleted;
    bool _isFinished = false;
};

} // namespace Tutorial
