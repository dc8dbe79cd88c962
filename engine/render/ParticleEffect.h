#pragma once

#include "engine/render/Drawable.h"

#include <optional>

namespace Engine
{

/// Soft round puffs that leave an entity along its +z, slow down, grow or shrink, and fade.
struct ParticleSettings
{
    int count = 60;
    float emitSeconds = 1; ///< 0 sends them all at once.
    float lifeSeconds = 1.5f;
    float speed = 2;
    float spreadDegrees = 15; ///< 180 is every direction.
    float drag = 1.5f;        ///< Per second; above 0.
    Vec3 acceleration{0};
    float startSize = 0.05f;
    float endSize = 0.6f;
    Color color{1, 1, 1, 0.5f};
    bool playsAtStart = false;
};

struct Particle
{
    Vec3 position{0};
    float size = 0;
    float opacity = 0;
};

/// Each particle's path is a formula of time, so an effect that nobody draws costs nothing.
class ParticleEffect final : public Drawable
{
public:
    explicit ParticleEffect(ParticleSettings settings = {}) : _settings(settings) {}

    void Play();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] const ParticleSettings& Settings() const { return _settings; }
    /// Those alive now, in the world.
    [[nodiscard]] std::vector<Particle> Particles() const;

    void OnStart() override;

private:
    ParticleSettings _settings;
    std::optional<double> _startSeconds;
};

} // namespace Engine
