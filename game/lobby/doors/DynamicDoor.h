#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Widgets.h"

namespace Area
{

/// Goes down and comes up again, about its own z axis.
class DoorHandle final : public Engine::Component
{
public:
    void Open();

private:
    Base::Routine PressAndRelease();
};

/// A hinged door that can be locked.
class DynamicDoor : public Engine::Component
{
public:
    enum class DOORSTATE
    {
        IDLEWAIT,
        LOADING,
        DONE
    };

    /// Any of these may be left out.
    struct Parts
    {
        Engine::Handle<Engine::Entity> hinge;
        float openYaw = 90;
        Engine::Handle<DoorHandle> handle;
        Engine::Handle<Engine::AudioSource> audioSource;
        Engine::AudioClipPtr openSound;
        Engine::AudioClipPtr closeSound;
        Engine::AudioClipPtr lockedSound;
    };

    explicit DynamicDoor(Parts parts) : _parts(std::move(parts)) {}

    bool Locked = false;
    /// Shown while the door is locked. May be null.
    Engine::Handle<Engine::Entity> LockedToggleObject;
    /// Raised at each request, also when the door already stands that way.
    Base::Event<> OnDoorOpen;
    Base::Event<> OnDoorClose;

    [[nodiscard]] DOORSTATE DoorState() const { return _doorState; }
    [[nodiscard]] bool IsOpen() const { return _doorIsOpen; }
    [[nodiscard]] bool CanOpen() const { return _doorState == DOORSTATE::DONE && !Locked; }

    virtual void SetDoorState(DOORSTATE doorState);
    /// Opening a closed door and closing an open one end all the door's routines.
    virtual void DoorOpen();
    virtual void DoorClose();

    /// Opens the door if it can be opened, and otherwise closes it.
    void ObjectSelected();
    void OnRequestOpenDoor();
    void OnRequestUnlockDoor();
    /// Locks and closes it.
    void OnRequestLockDoor();
    void PlayDoorLocked() const { Play(_parts.lockedSound); }

    void OnCreate() override;

private:
    Base::Routine Swing(bool isOpening);
    void Play(const Engine::AudioClipPtr& sound) const;

    Parts _parts;
    DOORSTATE _doorState = DOORSTATE::IDLEWAIT;
    bool _doorIsOpen = false;
};

/// A door with a sign, and a frame that is red, pulses orange or is green with its state.
class DynamicDoorUI : public DynamicDoor
{
public:
    struct Display
    {
        std::vector<Engine::Handle<Engine::MeshRenderer>> borders;
        Engine::Handle<Engine::Text> sign;
    };

    DynamicDoorUI(Parts parts, Display display) : DynamicDoor(std::move(parts)), _display(std::move(display)) {}

    void SetDoorState(DOORSTATE doorState) override;
    [[nodiscard]] const std::string& StateText() const { return _display.sign->GetText(); }
    void SetStateText(std::string stateText) const { _display.sign->SetText(std::move(stateText)); }

private:
    Base::Routine Pulse();
    void Paint(Engine::Color color) const;

    Display _display;
    Engine::RoutineId _stateColorLerp{};
};

/// The door between the alley and the staff room.
class BackDoor final : public DynamicDoorUI
{
public:
    using DynamicDoorUI::DynamicDoorUI;

    /// Opens for a trainee who is logged in, locked or not.
    void OnInsideDoorClicked();

    void OnStart() override { StartRoutine(WriteSign()); }

private:
    Base::Routine WriteSign();
};

} // namespace Area
