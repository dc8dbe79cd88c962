#pragma once

#include "tools/bake/kit/Assembly.h"

#include <functional>
#include <optional>

namespace Bake::Kit
{

using glm::ivec2;

/// Finds what rays hit among parts that lie in world space. The parts must outlive it, and keep their triangles.
class Tracer
{
public:
    struct Hit
    {
        const Part* part;
        const Triangle* triangle;
        vec3 weights; ///< Of the triangle's corners.
        vec3 albedo;  ///< The part's mean colour when the tracer was made.
        float distance;
        bool fromBehind;

        template <typename T>
        [[nodiscard]] T Blend(T Corner::*member) const
        {
            const Triangle& t = *triangle;
            return t[0].*member * weights.x + t[1].*member * weights.y + t[2].*member * weights.z;
        }
    };

    /// A traced ray goes on through the back of a part for which `passesBehind` holds, as a rasteriser that culls backs
    /// does, and so still meets a face that lies on that back, as a garment's lining lies on its outside. `IsBlocked`
    /// stops at any side.
    explicit Tracer(const std::vector<const Part*>& parts,
                    const std::function<bool(const Part&)>& passesBehind = nullptr);
    Tracer(const Tracer&) = delete;
    Tracer& operator=(const Tracer&) = delete;
    ~Tracer();

    [[nodiscard]] std::optional<Hit> Trace(vec3 origin, vec3 direction, float reach = 1e9f) const;
    [[nodiscard]] bool IsBlocked(vec3 origin, vec3 direction, float reach) const;

private:
    struct Data;
    std::unique_ptr<Data> _data;
};

/// A picture's linear colour and opacity at `uv`, which wraps round.
[[nodiscard]] vec4 ColourAt(const Engine::Pixels& picture, vec2 uv);

} // namespace Bake::Kit
