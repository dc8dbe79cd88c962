#pragma once

#include "engine/scene/Entity.h"

namespace ObjectInteraction
{

enum class SELECTTYPE
{
    SINGLE, ///< Acts as soon as it is selected.
    HOLD    ///< Acts when the selection has lasted `HOLDTIME`.
};

/// What the look controller tells that the crosshair rests on it.
class IHover
{
public:
    virtual ~IHover() = default;

    /// Null until it has been enabled.
    [[nodiscard]] virtual Engine::Entity* SceneObject() const = 0;
    [[nodiscard]] virtual Engine::Collider* Collider() const = 0;
    virtual void OnHover() = 0;
    virtual void OnUnHover() = 0;
};

/// What the look controller tells that the interaction input is held on it.
class ISelectable
{
public:
    virtual ~ISelectable() = default;

    [[nodiscard]] virtual Engine::Entity* SceneObject() const = 0;
    [[nodiscard]] virtual SELECTTYPE SelectionType() const = 0;
    /// How far a hold has come, from 0 to 1.
    [[nodiscard]] virtual float HoldNormalizedTime() const = 0;
    virtual void OnSelected() = 0;
    virtual void OnDeSelected() = 0;
};

/// Anything that can be pointed at. It needs a collider on its own entity.
class BaseObject : public Engine::Component, public IHover
{
public:
    [[nodiscard]] Engine::Entity* SceneObject() const override { return _sceneObject; }
    [[nodiscard]] Engine::Collider* Collider() const override;
    void OnHover() override;
    void OnUnHover() override;
    /// Switches its collider, and with that whether the crosshair can find it.
    virtual void ToggleInteractable(bool enable);

    [[nodiscard]] bool IsInteractable() const { return _isInteractable; }
    [[nodiscard]] bool IsHovered() const { return _isHovered; }

    void OnEnable() override { _sceneObject = &GetEntity(); }

protected:
    virtual void ObjectHovered() = 0;
    virtual void ObjectUnHovered() = 0;

private:
    Engine::Entity* _sceneObject = nullptr;
    bool _isInteractable = false;
    bool _isHovered = false;
};

/// Answers the crosshair with a glow over its meshes, and with events.
class InteractObject : public BaseObject
{
public:
    struct InteractionEvents
    {
        Base::Event<bool> OnValueChanged;
        Base::Event<> OnActivated;
        Base::Event<> OnDeactivated;

        void Raise(bool value) const;
    };

    static constexpr float FadeSpeedSeconds = 0.5f;
    /// The `HoverColor` of everything in the shop and the staff room.
    static constexpr Engine::Color kHouseHoverColor = Engine::Color::Hex(0xffb547);

    Engine::Color HoverColor{0, 0, 1, 1};
    InteractionEvents hoverEvents;

    void OnCreate() override { InitMaterial(); }

protected:
    void ObjectHovered() override { ShowHover(true); }
    void ObjectUnHovered() override { ShowHover(false); }
    virtual void InitMaterial();
    /// Shows the glow. Those that have none override it.
    virtual void SetOverlay(Engine::Color color, float alpha);

    [[nodiscard]] bool Reacts() const { return SceneObject() && IsEnabled(); }
    void FadeColorTo(Engine::Color target);

private:
    void ShowHover(bool hovered);
    void FadeAlphaTo(float target);
    Base::Routine ColorFade(Engine::Color target);
    Base::Routine AlphaFade(float target);

    Engine::Color _currentColor;
    float _currentAlpha = 0;
    Engine::RoutineId _colorFade{};
    Engine::RoutineId _alphaFade{};
};

/// Can also be used: clicked, tapped or held.
class BaseObjectSelectable : public InteractObject, public ISelectable
{
public:
    static constexpr float HOLDTIME = 2.5f;

    explicit BaseObjectSelectable(SELECTTYPE selectionType = SELECTTYPE::SINGLE) : _selectionType(selectionType) {}

    /// In spite of its name, this turns interaction on at creation.
    bool disabledAtWake = false;
    /// The glow while a hold runs.
    Engine::Color selectColor{1, 0, 0, 1};
    /// Activated when the action runs, deactivated when the selection ends.
    InteractionEvents selectEvents;

    [[nodiscard]] Engine::Entity* SceneObject() const override { return BaseObject::SceneObject(); }
    [[nodiscard]] SELECTTYPE SelectionType() const override { return _selectionType; }
    [[nodiscard]] float HoldNormalizedTime() const override;
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    void OnSelected() override;
    void OnDeSelected() override;
    void ToggleInteractable(bool enable) override;

    void OnCreate() override;

protected:
    virtual void ObjectSelected();
    virtual void ObjectDeSelected();
    virtual void OnAction() = 0;

private:
    void PreOnAction();
    void EndSelection();

    SELECTTYPE _selectionType;
    bool _isSelected = false;
    double _selectTime = 0;
    Engine::RoutineId _pendingAction{};
};

/// Does nothing itself when used: the scene listens to its `selectEvents`.
class ObjectSimple : public BaseObjectSelectable
{
public:
    using BaseObjectSelectable::BaseObjectSelectable;

protected:
    void OnAction() override {}
};

} // namespace ObjectInteraction
