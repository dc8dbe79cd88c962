/*
 * Swings a hinged door about its up axis and drives its lock, its sounds and the colour of its
 * frame. DoorOpen and DoorClose raise their event and, when the door stands the other way, replace
 * the running routines with a Swing. Locked and the door state are kept side by side, and
 * SetDoorState is virtual so that a framed door repaints at each change.
 */
#include "game/lobby/doors/DynamicDoor.h"

#include "engine/scene/Tween.h"
#include "stage/TrainingGlobals.h"

#include <cmath>

using namespace Engine;
using StageFramework::TrainingGlobals;

namespace Area
{
namespace
{

// The length of each half of the handle's move, and also the wait in Swing, so the leaf starts to
// move when the handle is fully down.
constexpr float kHandleSeconds = 0.3f;
constexpr float kHandleDegrees = 40;
/// The share of the remaining angle that the door covers in a second.
constexpr float kOpenSpeed = 1.4f;
// The steps shrink with the angle that is left and would never quite end, so Swing jumps over the
// last bit.
constexpr float kCloseEnoughDegrees = 0.2f;

constexpr Color kWaitingColor{1, 0, 0, 0.65f};
constexpr Color kPulseFrom{1, 0.8f, 0, 1};
constexpr Color kPulseTo{1, 0.2f, 0, 1};
constexpr Color kDoneColor{0, 1, 0.215f, 0.65f};
constexpr double kColorChangeSeconds = 1;

} // namespace

void DoorHandle::Open()
{
    // A second press starts over from rest; two presses at once would both write the rotation.
    StopRoutines();
    StartRoutine(PressAndRelease());
}

Base::Routine DoorHandle::PressAndRelease()
{
    const auto turn = [this](float degrees) { GetEntity().SetLocalRotation(AxisAngle(kForward, degrees)); };
    co_await Tween(GetTime(), 0, kHandleDegrees, kHandleSeconds, Ease::Out, turn);
    co_await Tween(GetTime(), kHandleDegrees, 0, kHandleSeconds, Ease::InOut, turn);
}

void DynamicDoor::OnCreate()
{
    if (_parts.hinge)
        _parts.hinge->SetLocalRotation(kNoRotation);
    // Locked has to be set before this point to count as the starting state.
    SetDoorState(Locked ? DOORSTATE::IDLEWAIT : DOORSTATE::DONE);
}

// The toggle object follows Locked and not the state, so callers must change Locked first.
void DynamicDoor::SetDoorState(DOORSTATE doorState)
{
    _doorState = doorState;
    if (LockedToggleObject)
        LockedToggleObject->SetActive(Locked);
}

void DynamicDoor::ObjectSelected()
{
    if (CanOpen())
        DoorOpen();
    else
        DoorClose();
}

void DynamicDoor::OnRequestOpenDoor()
{
    // The unlocking comes first because an override of DoorOpen may turn down a locked door.
    OnRequestUnlockDoor();
    DoorOpen();
}

void DynamicDoor::OnRequestUnlockDoor()
{
    Locked = false;
    SetDoorState(DOORSTATE::DONE);
}

void DynamicDoor::OnRequestLockDoor()
{
    Locked = true;
    SetDoorState(DOORSTATE::IDLEWAIT);
    DoorClose();
}

void DynamicDoor::DoorOpen()
{
    OnDoorOpen.Raise();
    if (_doorIsOpen)
        return;
    if (_parts.handle && _parts.handle->IsLive())
        _parts.handle->Open();
    Play(_parts.openSound);
    StopRoutines();
    StartRoutine(Swing(true));
}

void DynamicDoor::DoorClose()
{
    OnDoorClose.Raise();
    if (!_doorIsOpen)
        return;
    StopRoutines();
    StartRoutine(Swing(false));
}

Base::Routine DynamicDoor::Swing(bool isOpening)
{
    if (_parts.handle)
        co_await Base::Seconds(kHandleSeconds);
    // Set as the leaf starts to move, so a request in mid-swing already sees the new direction and
    // can reverse it.
    _doorIsOpen = isOpening;

    if (_parts.hinge)
    {
        const float target = isOpening ? _parts.openYaw : 0;
        // Measured from where the hinge stands now, so a swing that was cut short goes on without
        // a jump.
        float left = AngleBetween(ToEuler(_parts.hinge->Local().rotation).y, target);
        while (std::abs(left) > kCloseEnoughDegrees)
        {
            // With 90 degrees left and a frame of 0.02 s, 2.8 percent goes: 87.48 are left and the
            // hinge turns to 2.52.
            left = Lerp(left, 0.0f, GetTime().Delta() * kOpenSpeed);
            _parts.hinge->SetLocalRotation(AxisAngle(kUp, target - left));
            co_await Base::NextFrame();
        }
        _parts.hinge->SetLocalRotation(AxisAngle(kUp, target));
    }
    if (!isOpening)
        Play(_parts.closeSound);
}

void DynamicDoor::Play(const AudioClipPtr& sound) const
{
    if (!_parts.audioSource)
        return;
    _parts.audioSource->SetClip(sound);
    _parts.audioSource->Play();
}

void DynamicDoorUI::SetDoorState(DOORSTATE doorState)
{
    // A pulse left running would paint over the new colour in the next frame.
    StopRoutine(_stateColorLerp);
    if (doorState == DOORSTATE::LOADING)
        _stateColorLerp = StartRoutine(Pulse());
    else
        Paint(doorState == DOORSTATE::DONE ? kDoneColor : kWaitingColor);
    DynamicDoor::SetDoorState(doorState);
}

Base::Routine DynamicDoorUI::Pulse()
{
    while (true)
    {
        // Runs from 0 to 1 and back in two seconds: 0.5 s gives 0.5, 1 s gives 1, and 1.5 s gives
        // a remainder of -0.5 and so 0.5 again.
        const double thereAndBack = std::abs(std::remainder(GetTime().GameSeconds() / kColorChangeSeconds, 2));
        Paint(Lerp(kPulseFrom, kPulseTo, static_cast<float>(thereAndBack)));
        co_await Base::NextFrame();
    }
}

void DynamicDoorUI::Paint(Color color) const
{
    for (const auto& border : _display.borders)
        border->SetColor(color);
}

void BackDoor::OnInsideDoorClicked()
{
    if (GetWorld().Get<TrainingGlobals>().UserSession())
        OnRequestOpenDoor();
}

Base::Routine BackDoor::WriteSign()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    while (!globals.Backend)
        co_await Base::Seconds(1);
    SetStateText(globals.Label(Kiv::Framework::FwLabel::StoreNoAccess));
}

} // namespace Area
