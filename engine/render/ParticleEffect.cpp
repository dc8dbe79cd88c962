/*
 * Works out every puff afresh from the time since `Play`, with no state for each particle.
 * `Scatter` depends only on the index, so a puff keeps its direction and speed from one call to
 * the next. Playing again restarts the whole effect.
 */
#include "engine/render/ParticleEffect.h"

#include <cmath>

namespace Engine
{
namespace
{

/// A number in 0..1 that looks random and fills the range evenly as `index` counts up. Each `step` gives its own
/// series.
float Scatter(int index, float step)
{
    return glm::fract(0.5f + float(index) * step);
}

} // namespace

void ParticleEffect::Play()
{
    _startSeconds = GetTime().GameSeconds();
    Report();
}

bool ParticleEffect::IsPlaying() const
{
    // The last puff is born just before `emitSeconds` and lives for `lifeSeconds`, hence the sum.
    return _startSeconds && GetTime().GameSeconds() - *_startSeconds < _settings.emitSeconds + _settings.lifeSeconds;
}

std::vector<Particle> ParticleEffect::Particles() const
{
    std::vector<Particle> alive;
    for (int i = 0; _startSeconds && i < _settings.count; ++i)
    {
        const float born = _settings.emitSeconds * float(i) / float(_settings.count);
        const float age = float(GetTime().GameSeconds() - *_startSeconds) - born;
        const float life = age / _settings.lifeSeconds;
        if (life < 0 || life >= 1)
            continue;

        // Read from the right: tilt away from +z, then roll around it. The square root keeps puffs
        // from crowding at the middle of the cone.
        const Quat aim = GetEntity().Rotation() * AxisAngle(kForward, 360 * Scatter(i, 0.8191725f)) *
                         AxisAngle(kUp, _settings.spreadDegrees * std::sqrt(Scatter(i, 0.6710436f)));
        const float speed = _settings.speed * Lerp(0.6f, 1.2f, Scatter(i, 0.5497005f));
        // This is the integral of a speed that decays by `drag`, so the way levels off at `speed /
        // drag`: 2 and 1.5 give about 1.33 metres.
        const float travelled = speed * (1 - std::exp(-_settings.drag * age)) / _settings.drag;
        alive.push_back({GetEntity().Position() + aim * kForward * travelled + _settings.acceleration * (age * age / 2),
                         Lerp(_settings.startSize, _settings.endSize, std::sqrt(life)), SmoothStep(1 - life)});
    }
    return alive;
}

void ParticleEffect::OnStart()
{
    if (_settings.playsAtStart)
        Play();
}

} // namespace Engine
