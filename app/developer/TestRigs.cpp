/*
 * Lets a developer switch a joystick between its own targets and a cube, and play a timeline on an
 * agent that must first come to a halt. TryPlayClip plays at once if the agent is stopped;
 * otherwise it asks for a pause, and a routine waits out the slowing down. Playing also schedules
 * the resume, which stops the timeline and sends the agent on.
 */
#include "app/developer/TestRigs.h"

#include "engine/scene/Scenes.h"
#include "game/guests/walking/AgentController.h"
#include "stage/navigation/Navigator.h"

namespace Helpers
{

using AgentState = Guest::AgentController::AgentState;

void PlayerTesting::OnCreate()
{
    if (!GetWorld().Get<StageFramework::NavigatorState>().IsInitializerLoaded)
        GetWorld().Get<Engine::Scenes>().Load(StageFramework::kFirstScene);
    // Kept before any switching, so that SetMoveCube(false) can give the stick its own targets
    // back.
    _directTransformX = _parts.joystick->horizontalTarget;
    _directTransformY = _parts.joystick->verticalTarget;
}

void PlayerTesting::OnStart()
{
    _parts.mousePlayerRoot->SetActive(false);
}

void PlayerTesting::SetMoveCube(bool isMoveCube)
{
    _isMoveCube = isMoveCube;
    _parts.joystick->horizontalTarget = isMoveCube ? _parts.cube : _directTransformX;
    _parts.joystick->verticalTarget = isMoveCube ? _parts.cube : _directTransformY;
}

bool PlayerTesting::IsWorldUIDeactivated() const
{
    return !_parts.worldUI->IsActiveSelf();
}

void PlayerTesting::SetWorldUIDeactivated(bool isDeactivated) const
{
    _parts.worldUI->SetActive(!isDeactivated);
}

void TimelineTestRunner::TryPlayClip()
{
    // A new request replaces a wait still under way, or both waits could end in playing the clip.
    StopRoutine(_waitToStopSequence);
    if (agentController->State() == AgentState::Stopped)
        return PlayClip();
    // The request takes effect in the next frame's routines. Made first, it comes before the wait's first look.
    agentController->SlowDownToPause(0, false, false);
    _waitToStopSequence = StartRoutine(WaitToStop());
}

Base::Routine TimelineTestRunner::WaitToStop()
{
    do
        co_await Base::NextFrame();
    while (agentController->State() == AgentState::SlowDown);

    if (agentController->State() == AgentState::Stopped)
        PlayClip();
    else
        GetLog().Warning("Other method of AgentController canceled out the TimeLine trigger.");
}

void TimelineTestRunner::PlayClip()
{
    if (timelineClip)
        timelinePlayer->timeline = timelineClip;
    timelinePlayer->Play();
    // A resume left over from an earlier play would cut this one short.
    StopRoutine(_resume);
    _resume = CallAfter(timelinePlayer->Duration(), [this] { ResumeNavAgent(); });
}

void TimelineTestRunner::ResumeNavAgent() const
{
    timelinePlayer->Stop();
    agentController->Resume();
}

} // namespace Helpers
