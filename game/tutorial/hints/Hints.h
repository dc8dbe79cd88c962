#pragma once

#include "engine/scene/World.h"
#include "engine/ui/Widgets.h"

namespace Engine
{
class BoxCollider;
}

namespace Tutorial
{

/// Showing a hint that is shown, or hiding one that is hidden, does nothing.
class IHint
{
public:
    virtual ~IHint() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// A picture of a control, which fades in and out. It sits beside its widget, so its fades go on while the menu hides
/// that. It starts hidden.
class HintImage : public Engine::Component, public IHint
{
public:
    explicit HintImage(Engine::Widget& image);

    void Show() override;
    void Hide() override;
    /// Until its fade-out has ended.
    [[nodiscard]] bool IsShown() const { return _image->GetEntity().IsActiveSelf(); }

private:
    Base::Routine FadeTo(float alpha);

    Engine::Handle<Engine::Widget> _image;
    Engine::RoutineId _fade{};
};

/// The arrow that floats before the trainee. It turns to its target, and fills as the trainee comes nearer.
class Hint3D final : public HintImage
{
public:
    /// `pivot` turns about its own y axis, within a frame that follows the trainee's view. `arrow` lies below it.
    Hint3D(Engine::Entity& pivot, Engine::Picture& arrow) : HintImage(arrow), _arrowTransform(pivot), _arrow(arrow) {}

    float turningSpeed = 2;
    /// The fill begins this much farther away than where it is complete.
    float maxDistance = 8;

    /// Until this is called it points at the coach.
    void Set3DArrowTarget(Engine::Entity& target) { _lookAtTransform = target; }

    void Show() override;
    void Hide() override;
    void OnLateUpdate() override;

private:
    [[nodiscard]] Engine::Vec3 WayToTarget();

    Engine::Handle<Engine::Entity> _arrowTransform;
    Engine::Handle<Engine::Picture> _arrow;
    Engine::Handle<Engine::Entity> _lookAtTransform;
    float _yaw = 0; ///< In the world, so that the arrow holds its bearing when the trainee turns.
    bool _isTracking = false;
};

/// Makes a thing in the shop pulse for as long as this component's entity is active.
class LookHighlight final : public Engine::Component
{
public:
    explicit LookHighlight(Engine::Entity& thing) : _thing(thing) {}

    void OnUpdate() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::Entity> _thing;
};

/// Marks the corners of a box, so that the trainee sees where the crosshair must come.
void AddViewfinder(const Engine::BoxCollider& box);

} // namespace Tutorial
