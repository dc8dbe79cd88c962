#pragma once

#include "engine/animation/Skeleton.h"
#include "tools/bake/kit/Assembly.h"
#include "tools/bake/people/Package.h"

#include <functional>

namespace Bake::People
{

using BoneWeights = Engine::PerBone<float>;

struct Vertex
{
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    Vec2 sourceUv{0}; ///< On the package's texture.
    Vec4 colour{1};
    float openness = 1; ///< The share of the surroundings that it sees.
    int source = 0;     ///< Vertices that only a seam of the texture parts have the same.
    int part = 0;       ///< Numbers the loose parts of its mesh, from the one with the most vertices down.
    BoneWeights bones{};
    std::vector<Vec3> morphs;    ///< An offset for each `FaceShape`, or none.
    bool seenFromBehind = false; ///< Its back shows through an opening, as the inside of a collar does.
};

/// A part of a person in the making: the skin, the hair, a pair of shoes.
struct Piece
{
    using Triangle = std::array<std::uint32_t, 3>;

    /// The triangles whose corners all pass the test, or with `any`, of which one does.
    [[nodiscard]] Piece Where(const std::function<bool(const Vertex&)>& test, bool any = false) const;
    void Append(const Piece& other);
    void SmoothNormals();
    /// For the ray tracer.
    [[nodiscard]] Kit::Part ToPart() const;
    [[nodiscard]] const Vertex& Nearest(Vec3 point) const;

    /// Drops what can go without moving the surface by more than `metres`. Open edges stay if `keepsEdges`.
    [[nodiscard]] Piece Simplified(float metres, bool keepsEdges) const;
    /// Joins the vertices that a seam parts, for a piece that needs no texture.
    void Weld();
    /// Adds a back, facing the other way, to each triangle with a corner `seenFromBehind`, so that a single-sided
    /// material draws the inside of a garment where it shows, and spares the rasteriser the inside elsewhere.
    void Line();
    [[nodiscard]] Engine::Surface ToSurface(bool withMorphs) const;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::shared_ptr<const Engine::Material> material;
    Kit::Picture cutOut; ///< Its alpha lets light through.
};

/// For each of `count` things, the number of the group that links join it to. The largest group is 0.
[[nodiscard]] std::vector<int> Groups(std::size_t count, const std::vector<Piece::Triangle>& links);

} // namespace Bake::People
