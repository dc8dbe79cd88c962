#pragma once

#include "tools/bake/kit/Assembly.h"

#include <tuple>

namespace Bake::Kit
{

/// Splits a matrix without shear or mirroring.
[[nodiscard]] Engine::Transform ToTransform(const mat4& matrix);

/// Drops the parts too small to see at `tolerance` metres, and thins out the others.
void Coarsen(std::vector<Part>& parts, float tolerance);

/// Turns parts into engine meshes with as few materials as it can, since each costs a draw call: plain colours go into
/// the vertices, and the pictures that do not repeat share one sheet.
class Exporter
{
public:
    /// `parts` are all that will be exported. Every material starts as a copy of `base`, whose light map goes only to
    /// the parts that have a place on it.
    Exporter(const std::vector<const Part*>& parts, Engine::Material base);

    [[nodiscard]] std::shared_ptr<const Engine::Mesh> MeshOf(const std::string& name,
                                                             const std::vector<const Part*>& parts);

private:
    /// Where a picture lies on its sheet, as shares of the sheet.
    struct Slot
    {
        vec2 corner{0};
        vec2 size{0};
        bool clear = false; ///< It has see-through pixels, and lies on the sheet that keeps them.
    };

    void PackSheet(const std::vector<Picture>& pictures, bool clear);
    [[nodiscard]] std::shared_ptr<const Engine::Material> MaterialOf(const Part& part, bool plainApart);

    Engine::Material _base;
    std::map<const Engine::Pixels*, Slot> _slots;
    Picture _white;
    std::array<std::shared_ptr<const Engine::Image>, 2> _sheets;
    std::map<const Engine::Pixels*, std::shared_ptr<const Engine::Image>> _textures;
    std::map<
        std::tuple<const Engine::Image*, const Engine::Image*, Engine::AlphaMode, Engine::Shading, bool, float, float>,
        std::shared_ptr<const Engine::Material>>
        _materials;
};

/// A model of the assembly's nodes, for things that the game lights, such as what a guest holds.
[[nodiscard]] Engine::Model ToModel(const Assembly& assembly);

} // namespace Bake::Kit
