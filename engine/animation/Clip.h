#pragma once

#include "engine/animation/Controls.h"

#include <optional>

namespace Engine
{

/// A smooth line through keys, which never overshoots them.
class KeyCurve
{
public:
    struct Key
    {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// Takes at least one key, in order of time, and works out the slopes. A `cyclic` curve ends as it begins.
    KeyCurve(std::vector<Key> keys, bool cyclic);

    /// Holds the first and the last value outside the keys.
    [[nodiscard]] float At(float time) const;

private:
    std::vector<Key> _keys;
};

template <typename Control>
struct Track
{
    Control control;
    KeyCurve curve;
};

/// One motion. It adds to the motions below it, except in the arms that it takes for itself.
struct Clip
{
    /// Where the clip stands after playing for so long.
    [[nodiscard]] float TimeAfter(float seconds) const;

    std::string name;
    float length = 0;
    std::optional<float> loopsFrom;
    PerSide<bool> takesArm{};
    std::vector<Track<TrunkControl>> trunk;
    PerSide<std::vector<Track<ArmControl>>> arms;
    std::vector<Track<FaceShape>> face;
};

struct ClipSample
{
    float time = 0;
    float weight = 1;
    bool mirrored = false;
};

void BlendBody(const Clip& clip, const ClipSample& sample, Controls& controls);
void BlendFace(const Clip& clip, const ClipSample& sample, Face& face);

} // namespace Engine
