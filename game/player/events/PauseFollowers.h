#pragma once

#include "engine/scene/Entity.h"

namespace Pause
{

/// Makes something on its entity follow the pause, for as long as it is enabled.
class PauseFollower : public Engine::Component
{
public:
    void OnEnable() override;
    void OnDisable() override { _onPauseChange.Reset(); }

private:
    virtual void Follow(bool isPaused) = 0;

    Base::Subscription _onPauseChange;
};

class PauseAudioSource final : public PauseFollower
{
    void Follow(bool isPaused) override;

    bool _wasPlaying = false;
};

class PauseRigidbody final : public PauseFollower
{
    void Follow(bool isPaused) override;

    Engine::Vec3 _velocity{0};
    Engine::Vec3 _angularVelocity{0};
};

} // namespace Pause
