#pragma once

#include "engine/scene/Entity.h"

namespace Player
{

class HighlightObject;

enum class PlayerState
{
    Alley,
    Office,
    Store
};

/// Shows an arrow over the next thing to use, some time after the trainee has entered an area.
class HighlightManager final : public Engine::Component
{
public:
    explicit HighlightManager(PlayerState state = PlayerState::Alley, float countdownSeconds = 2)
        : _state(state), _countdown(countdownSeconds)
    {
    }

    [[nodiscard]] PlayerState State() const { return _state; }
    void Subscribe(HighlightObject& highlightObject);
    void OnSettingsChanged();

    /// Shows the arrow of the first object of the area whose condition holds.
    void TriggerHighlight();
    void CancelHighlight();
    /// Changes the area, hides all arrows and counts down anew.
    void ResetTimer(PlayerState state);

    void OnEnterStore() { ResetTimer(PlayerState::Store); }
    void OnEnterOffice();
    void OnLevelSelected() { ResetTimer(PlayerState::Office); }
    void OnTVSelected() { ResetTimer(PlayerState::Office); }
    void OnEndRound() { ScheduleTrigger(); }

    void OnStart() override;

private:
    void ScheduleTrigger();

    PlayerState _state;
    float _countdown;
    std::vector<Engine::Handle<HighlightObject>> _highlightObjects;
    Engine::Handle<HighlightObject> _currentHightlight;
    bool _disableHighlights = false;
};

/// Something that an arrow can point at.
class HighlightObject : public Engine::Component
{
public:
    explicit HighlightObject(Engine::Entity& arrow) : HighlightArrow(arrow) {}

    Engine::Handle<Engine::Entity> HighlightArrow;

    /// The area in which it is a candidate.
    [[nodiscard]] virtual PlayerState State() const { return PlayerState::Alley; }
    [[nodiscard]] virtual bool Valid() const { return true; }

    void OnStart() override;
};

class LoginDoorHighlight final : public HighlightObject
{
public:
    using HighlightObject::HighlightObject;
};

class LoginPanelHighlight final : public HighlightObject
{
public:
    using HighlightObject::HighlightObject;

    void Login() { _loggedIn = true; }
    [[nodiscard]] bool Valid() const override { return !_loggedIn; }

private:
    bool _loggedIn = false;
};

class TvHighlight final : public HighlightObject
{
public:
    using HighlightObject::HighlightObject;

    [[nodiscard]] PlayerState State() const override { return PlayerState::Office; }
    [[nodiscard]] bool Valid() const override;
};

class StoreDoorHighlight final : public HighlightObject
{
public:
    using HighlightObject::HighlightObject;

    [[nodiscard]] PlayerState State() const override { return PlayerState::Office; }
    [[nodiscard]] bool Valid() const override;
};

class OfficeDoorHighlight final : public HighlightObject
{
public:
    using HighlightObject::HighlightObject;

    void OnEndRound() { _roundEnded = true; }
    [[nodiscard]] PlayerState State() const override { return PlayerState::Store; }
    [[nodiscard]] bool Valid() const override { return _roundEnded; }

private:
    bool _roundEnded = false;
};

/// Makes a bobbing arrow whose tip points down at `tip`, a point in the world.
Engine::Entity& AddGuidanceArrow(Engine::Entity& parent, Engine::Vec3 tip);

} // namespace Player
