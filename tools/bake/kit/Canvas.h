#pragma once

#include "engine/render/Model.h"
#include "tools/bake/kit/Mesh.h"

#include <string>

namespace Bake::Kit
{

/// How a mark is made. Colours are sRGB.
struct Brush
{
    vec3 colour{1};
    vec3 fade{1}; ///< The colour at the mark's bottom edge.
    float opacity = 1;
    float line = 0; ///< Above 0, the mark is an outline of this width.
    mat4 placement{1};
    bool yUp = false; ///< `placement` turns the picture over, which letters and fades must not follow.
    float dash = 0;   ///< Above 0, an outline is broken into dashes and gaps of this length.
};

struct Lettering
{
    float size = 24;
    int weight = 600;
    float align = 0.5f; ///< 0 starts at the point, 0.5 is centred on it, 1 ends there.
    float maxWidth = 0; ///< Above 0, longer lines shrink to fit.
    float spacing = 0;
    bool italic = false;
};

/// A picture being painted, in pixels from its top left. It starts out clear. Text needs a `QGuiApplication`.
class Canvas
{
public:
    Canvas(int width, int height);
    ~Canvas();

    [[nodiscard]] vec2 Size() const;

    void Rectangle(vec2 corner, vec2 size, float rounding, const Brush& brush);
    void Ellipse(vec2 centre, vec2 radii, const Brush& brush);
    void Polygon(const std::vector<vec3>& points, bool closed, const Brush& brush);
    /// `at` is halfway up the first line's capitals.
    void Text(const std::string& text, vec2 at, const Lettering& lettering, const Brush& brush);
    /// An icon of the icon package, by name.
    void Icon(const std::string& name, vec2 centre, float size, const Brush& brush);
    /// Lightens and darkens a rectangle by up to `amount`, in a pattern that repeats over the picture.
    void Mottle(vec2 corner, vec2 size, float amount, glm::ivec2 cells, int octaves, int seed);

    [[nodiscard]] Engine::Pixels Finish();

private:
    struct Surface;
    std::unique_ptr<Surface> _surface;
};

} // namespace Bake::Kit
