/*
 * Turns a door leaf to its open angle, either at once in OnStart when a user is logged in, or
 * gradually through Swing. The flag _isOpen is set before the leaf moves, so further calls of
 * OpenEntrance start no second swing.
 */
#include "game/lobby/doors/Entrance.h"

#include "stage/TrainingGlobals.h"

#include <cmath>

using namespace Engine;

namespace Area
{

/// The share of the remaining angle that the door covers in a second.
constexpr float kOpenSpeed = 4;
constexpr float kCloseEnoughDegrees = 0.01f;

void Entrance::OnStart()
{
    if (!OpenAtStart || !GetWorld().Get<StageFramework::TrainingGlobals>().UserSession())
        return;
    _isOpen = true;
    GetEntity().SetLocalRotation(AxisAngle(kUp, _openYRotation));
}

void Entrance::OpenEntrance()
{
    if (!std::exchange(_isOpen, true))
        StartRoutine(Swing());
}

Base::Routine Entrance::Swing()
{
    float yaw = ToEuler(GetEntity().Local().rotation).y;
    while (std::abs(yaw - _openYRotation) > kCloseEnoughDegrees)
    {
        // Blends plain numbers, not the shorter way round: from 0 to 270 the leaf passes 90 and
        // 180.
        yaw = Lerp(yaw, _openYRotation, GetTime().Delta() * kOpenSpeed);
        GetEntity().SetLocalRotation(AxisAngle(kUp, yaw));
        co_await Base::NextFrame();
    }
    GetEntity().SetLocalRotation(AxisAngle(kUp, _openYRotation));
}

} // namespace Area
