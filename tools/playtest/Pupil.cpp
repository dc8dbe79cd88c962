/*
 * Takes a scripted trainee through the tutorial until the lobby is reached, the time is up or the
 * game reports a failure. Play picks a routine for the manner and lets the session run it, which
 * steps the routine and the game in turn. Follow waits for a stage whose goals are running and
 * hands it to DoStage, which decides anew each frame between talking with the coach and pursuing
 * another goal. Completed stages are recorded on the side, through subscriptions made at
 * construction.
 */
#include "tools/playtest/Pupil.h"

#include "app/scenes/Scenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/player/events/PauseManager.h"
#include "game/player/rig/PlayerBase.h"
#include "game/tutorial/Services.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStage.h"
#include "stage/TrainingGlobals.h"
#include "stage/navigation/SceneSwitcher.h"

using namespace Engine;
using namespace Tutorial;
using Base::NextFrame;
using Base::Seconds;

namespace Playtest
{
namespace
{

using GoalType = GoalFactory::GoalType;

constexpr double kLongestTourSeconds = 15 * 60;
constexpr double kFoolingAboutSeconds = 3 * 60;
constexpr double kReadingSeconds = 1.6;
constexpr float kBesideCoachMetres = 1.7f;
constexpr float kWithinReachMetres = 3.2f;

Vec3 FaceOf(const CoachManager& coach)
{
    return coach.CoachTransform()->Position() + 1.6f * kUp;
}

} // namespace

Pupil::Pupil(Session& session)
    : _session(session), _trainee(session.trainee), _tour(TutorialManager::Instance(session.GetWorld())),
      _coach(CoachManager::Instance(session.GetWorld()))
{
    // The callbacks capture this, so the pupil must stay at the same address for as long as the
    // subscriptions are held.
    for (TutorialStage* stage : _tour->GetEntity().FindAllInChildren<TutorialStage>())
        _watches.push_back(stage->OnCompleted.Subscribe([this](const TutorialStage& done) {
            if (!_tour->IsFinished())
                _completed.push_back(done.Settings().explanationAssetId);
        }));
}

std::string Pupil::StageKey() const
{
    return _tour && _tour->RunningStage() ? _tour->RunningStage()->Settings().explanationAssetId : "";
}

bool Pupil::AreGoalsRunning() const
{
    return _tour && _tour->RunningStage() && _tour->RunningStage()->AreGoalsRunning();
}

bool Pupil::IsInLobby() const
{
    World& world = _session.GetWorld();
    // The lobby can already be the active scene while the switch is still running, so both are
    // asked.
    return world.Get<Scenes>().ActiveName() == App::kLobbyScene &&
           !world.Get<StageFramework::TrainingGlobals>().SceneSwitcher->IsBusyLoading();
}

bool Pupil::Play(Manner manner)
{
    const auto isOver = [this] { return IsInLobby() || !_session.game.Failures().empty(); };
    if (manner == Manner::random)
        _session.PlayUntil(PressAnything(_trainee, false), isOver, kFoolingAboutSeconds);
    else if (manner == Manner::idle)
        _session.RunUntil(isOver, kFoolingAboutSeconds);

    // If the lobby or a failure came during the first phase, the next call returns without a step,
    // because its condition is asked first. Otherwise the random trainee may take 180 + 900 = 1080
    // seconds in all.
    const bool skips = manner == Manner::idle || manner == Manner::rude;
    _session.PlayUntil(skips ? Skip() : Follow(), isOver, kLongestTourSeconds);
    return IsInLobby();
}

Routine Pupil::Skip()
{
    // The same control opens and closes the menu, so it is used only when the game is not paused
    // yet.
    if (!_session.GetWorld().Get<Pause::PauseManager>().IsPaused())
        _trainee.controls.ToggleMenu();
    co_await _trainee.Click("Menu/toLobby");
}

Routine Pupil::Follow()
{
    co_await Seconds(0.5);
    if (_session.GetWorld().Get<Pause::PauseManager>().IsPaused())
        co_await _trainee.Click("Menu/resume");

    // The exchange is reached only once the voice is past 1, and answers false just the first
    // time. So "-said" is raised once, and again only after a stage's goals have run.
    bool hasListened = false;
    while (_tour)
    {
        if (AreGoalsRunning())
        {
            co_await DoStage(_tour->RunningStage());
            hasListened = false;
        }
        else if (_coach->Voice().Position() > 1 && !std::exchange(hasListened, true))
        {
            _trainee.Moment.Raise(StageKey() + "-said");
        }
        co_await NextFrame();
    }
}

Routine Pupil::DoStage(Handle<TutorialStage> stage)
{
    // Copied now, because by the time "-done" is raised another stage may be running and StageKey
    // would answer with that one.
    const std::string key = StageKey();
    co_await Seconds(kReadingSeconds);
    _trainee.Moment.Raise(key + "-asked");

    while (stage && stage->AreGoalsRunning())
    {
        _trainee.TakeBackTheCrosshair();
        if (stage->FindGoal(GoalType::TalkedWithCoach))
            co_await Talk(stage);
        else
            Pursue(*stage);
        co_await NextFrame();
    }
    _trainee.controls.LetGo();
    _trainee.Moment.Raise(key + "-done");
}

// Sets the controls for one frame. The order of the cases decides when a stage has several goals:
// a place comes before a door, a door before the coach, and a highlighted thing counts only
// without these. For a door the target lies 2 units beyond its position, against kForward, so the
// walk does not end in the opening.
void Pupil::Pursue(const TutorialStage& stage)
{
    const auto* highlighted = _tour->GetEntity().FindInChildren<ObjectInteraction::ObjectLookAt>();
    if (const GoalFactory* place = stage.FindGoal(GoalType::IsAtLocation))
        _trainee.StepTowards(place->IsAtLocation.targetLocation, true);
    else if (const GoalFactory* door = stage.FindGoal(GoalType::WalkOutDoor))
        _trainee.StepTowards(Flattened(door->WalkOutDoor.doorPointer->Position()) - 2.0f * kForward, true);
    else if (stage.FindGoal(GoalType::IsNearCoach))
        KeepUpWithCoach();
    else if (highlighted)
        Inspect(highlighted->GetEntity(), stage);
    else
        _trainee.controls.Move(Vec2(0));
}

void Pupil::Inspect(const Entity& thing, const TutorialStage& stage)
{
    const Vec3 middle = thing.Global().Apply(thing.Get<Collider>().Centre());
    const bool isFound = thing.Get<ObjectInteraction::ObjectLookAt>().IsHovered();
    if (stage.Settings().allowedMovementDirection == Player::MovementInputController::Direction::Sideways)
    {
        // The offset along the head's right decides the sidestep: 1.5 gives a move of 1, -1.5
        // gives -1, and 0.1 gives 0.
        const float toTheRight = glm::dot(middle - _trainee.Feet(), TraineeOf(_session.GetWorld()).Head().Right());
        _trainee.controls.Move({isFound || std::abs(toTheRight) < 0.2f ? 0 : glm::sign(toTheRight), 0});
        _trainee.TurnTowards(middle);
        return;
    }

    // When it does not react, something is in the way or it is out of reach.
    const bool isAimed = _trainee.TurnTowards(middle) < 2;
    // Time counts only while the crosshair is on the thing without a reaction. At 0.02 seconds a
    // frame, 16 such frames make 0.32, which is over 0.3, and the trainee steps closer. Beyond 2 *
    // 3.2 = 6.4 it walks without this wait.
    _searchSeconds = isFound ? 0 : _searchSeconds + (isAimed ? _session.GetWorld().GetTime().Delta() : 0);
    if (!isFound && (DistanceTo(middle) > 2 * kWithinReachMetres || _searchSeconds > 0.3))
        _trainee.StepTowards(middle, false);
    else
        _trainee.controls.Move(Vec2(0));
}

void Pupil::KeepUpWithCoach()
{
    // Only a step counts as having come near, so at the route's end it keeps walking.
    const Vec3 coach = _coach->CoachTransform()->Position();
    if (usesBothHands)
        _trainee.TurnTowards(FaceOf(*_coach));
    if (_coach->CoachIsAtLocation || DistanceTo(coach) > kBesideCoachMetres)
        _trainee.StepTowards(coach, false);
    else
        _trainee.controls.Move(Vec2(0));
}

// Does one piece of the conversation at a time; DoStage calls it again while the goals run. During
// a conversation without options it does nothing, which leaves the coach to speak.
Routine Pupil::Talk(Handle<TutorialStage> stage)
{
    if (_trainee.IsChoosing())
    {
        co_await Seconds(kReadingSeconds);
        _trainee.Moment.Raise(StageKey() + "-options");
        // A wish is dropped only when it was on offer. Otherwise the first option is chosen, and
        // the same wish is tried again next time.
        std::optional<std::size_t> option = _trainee.FindOption(wishes.empty() ? "tut_player_klaar" : wishes.front());
        if (option && !wishes.empty())
            wishes.pop_front();
        co_await _trainee.Choose(option.value_or(0));
        co_await NextFrame();
    }
    else if (DistanceTo(FaceOf(*_coach)) > kWithinReachMetres)
    {
        _trainee.StepTowards(_coach->CoachTransform()->Position(), true);
    }
    else if (!_coach->InConversation())
    {
        _trainee.controls.Move(Vec2(0));
        co_await _trainee.LookAt(FaceOf(*_coach));
        _trainee.controls.Interact();
        co_await Seconds(0.3);
        // Something stands between the two.
        if (!_trainee.IsChoosing() && stage->AreGoalsRunning())
            co_await _trainee.WalkTo(_coach->CoachTransform()->Position(), 1.2f);
    }
}

float Pupil::DistanceTo(Vec3 point) const
{
    return glm::length(Flattened(point - _trainee.Feet()));
}

} // namespace Playtest
