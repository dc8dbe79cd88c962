#pragma once

#include "engine/scene/Entity.h"

namespace Area
{

/// Answers a tap on the collider of its own entity, for as long as it is enabled.
class InteractionButtonBase : public Engine::Component
{
public:
    virtual void ObjectSelected() {}

    void OnEnable() override;
    void OnDisable() override { _onTap.Reset(); }

private:
    void OnTap(Engine::Vec2 screenPoint);

    Base::Subscription _onTap;
};

/// Asks for a level when it is tapped, and preloads two fixed bundles. No scene has one at present.
class LevelSelector final : public InteractionButtonBase
{
public:
    /// The effect is hidden until the tap.
    explicit LevelSelector(Engine::Entity& effect) : _effect(effect) {}

    void ObjectSelected() override;

    Base::Event<> LevelRequested;

    void OnEnable() override;

private:
    Engine::Handle<Engine::Entity> _effect;
};

} // namespace Area
