#pragma once

#include "tools/bake/kit/Canvas.h"
#include "tools/bake/kit/Value.h"

/// The commands of shape files that make a solid or a mark. `keys` are the named values that one takes.
namespace Bake::Kit
{

struct SolidCommand
{
    std::vector<std::string_view> keys;
    /// `tolerance` is how far, in metres, the facets may stray from the true surface.
    Mesh (*make)(const Arguments& arguments, float tolerance);
    bool flat = false;
};

struct PaintCommand
{
    std::vector<std::string_view> keys;
    void (*paint)(Canvas& canvas, const Arguments& arguments, Brush brush);
};

[[nodiscard]] const SolidCommand* FindSolidCommand(std::string_view name);
[[nodiscard]] const PaintCommand* FindPaintCommand(std::string_view name);

/// A point of two or three numbers.
[[nodiscard]] vec3 PointOf(const Value& value);

} // namespace Bake::Kit
