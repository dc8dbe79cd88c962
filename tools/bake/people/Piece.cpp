/*
 * Edits the indexed triangle meshes that people are made of, and turns them into surfaces for the
 * engine. Operations that drop or replace triangles pass the new list to Compacted, which copies
 * just the vertices still in use. Vertices with the same `source` are copies of one point, split
 * at a seam: normals are summed over them, Weld joins them, and Append renumbers them to keep two
 * pieces apart. ToSurface comes last, since a surface keeps four bones a vertex and no `source`.
 */
#include "tools/bake/people/Piece.h"

#include "engine/animation/Controls.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <numeric>

namespace Bake::People
{
namespace
{

/// Keeps only the vertices that the triangles use, in the order of first use.
Piece Compacted(const Piece& whole, std::vector<Piece::Triangle> triangles)
{
    Piece piece{.material = whole.material, .cutOut = whole.cutOut};
    // Here -1 marks a vertex not yet copied. Triangles {7, 2, 9} and {9, 2, 4} become {0, 1, 2}
    // and {2, 1, 3}, with vertices 7, 2, 9 and 4 copied in that order.
    std::vector<int> renumbered(whole.vertices.size(), -1);
    for (Piece::Triangle& triangle : triangles)
        for (std::uint32_t& index : triangle)
        {
            if (renumbered[index] < 0)
            {
                renumbered[index] = static_cast<int>(piece.vertices.size());
                piece.vertices.push_back(whole.vertices[index]);
            }
            index = renumbered[index];
        }
    piece.triangles = std::move(triangles);
    return piece;
}

/// One for each vertex, shared across seams.
std::vector<Vec3> NormalsOf(const Piece& piece, const std::function<Vec3(const Vertex&)>& position)
{
    // A cross product is as long as twice the triangle's area, so larger triangles count for more.
    // Edges of a millimetre give about 1e-6, which the factor lifts to about 1 before normalizing.
    std::map<int, Vec3> sums;
    for (const Piece::Triangle& triangle : piece.triangles)
    {
        const Vec3 a = position(piece.vertices[triangle[0]]);
        const Vec3 normal =
            glm::cross(position(piece.vertices[triangle[1]]) - a, position(piece.vertices[triangle[2]]) - a) * 1e6f;
        for (const std::uint32_t index : triangle)
            sums.try_emplace(piece.vertices[index].source, 0).first->second += normal;
    }
    std::vector<Vec3> normals;
    for (const Vertex& vertex : piece.vertices)
        normals.push_back(Engine::Normalized(sums.try_emplace(vertex.source, 0).first->second));
    return normals;
}

// The sort is stable, so equal weights favour the lower bone number. Dividing by the sum makes the
// four add up to 1 again: 0.4, 0.3, 0.1, 0.1 and a dropped 0.1 become 0.44, 0.33, 0.11 and 0.11.
// At least one weight must be above zero.
void AddHeaviestBones(const BoneWeights& weights, Engine::Surface& surface)
{
    std::array<std::uint16_t, BoneWeights().size()> order{};
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::uint16_t bone) { return weights.at(bone); });
    const Vec4 heaviest(weights.at(order[0]), weights.at(order[1]), weights.at(order[2]), weights.at(order[3]));
    surface.joints.push_back({order[0], order[1], order[2], order[3]});
    surface.weights.push_back(heaviest / glm::dot(heaviest, Vec4(1)));
}

} // namespace

// With `any`, one passing corner keeps a triangle; otherwise all three must pass. So a test with
// `any` and its opposite without it split a piece with no triangle lost or doubled, which is how
// MeshAt parts face from body.
Piece Piece::Where(const std::function<bool(const Vertex&)>& test, bool any) const
{
    std::vector<Triangle> kept;
    for (const Triangle& triangle : triangles)
        if (std::ranges::count_if(triangle, [&](std::uint32_t index) { return test(vertices[index]); }) >=
            (any ? 1 : 3))
            kept.push_back(triangle);
    return Compacted(*this, std::move(kept));
}

// Shifts both numberings. After 100 vertices whose highest source is 79, an appended vertex 5 with
// source 5 becomes vertex 105 with source 85. The material and cut-out stay those of this piece.
void Piece::Append(const Piece& other)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const int firstSource = vertices.empty() ? 0 : std::ranges::max(vertices, {}, &Vertex::source).source + 1;
    for (const Vertex& vertex : other.vertices)
        vertices.emplace_back(vertex).source += firstSource;
    for (const Triangle& triangle : other.triangles)
        triangles.push_back({triangle[0] + first, triangle[1] + first, triangle[2] + first});
}

void Piece::SmoothNormals()
{
    const std::vector<Vec3> normals = NormalsOf(*this, &Vertex::position);
    // A normal may come out as zero, as where no triangle uses the vertex; up stands in for it.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].normal = normals[i] == Vec3(0) ? Engine::kUp : normals[i];
}

Kit::Part Piece::ToPart() const
{
    Kit::Part part{.picture = cutOut};
    for (const Triangle& triangle : triangles)
    {
        Kit::Triangle& corners = part.mesh.emplace_back();
        for (std::size_t i = 0; i < 3; ++i)
        {
            const Vertex& vertex = vertices[triangle[i]];
            corners[i] = {.position = vertex.position, .normal = vertex.normal, .uv = vertex.uv};
        }
    }
    return part;
}

const Vertex& Piece::Nearest(Vec3 point) const
{
    // The piece must have vertices. Squared distances order them as distances would, and the first
    // wins a tie.
    return *std::ranges::min_element(
        vertices, {}, [&](const Vertex& vertex) { return glm::dot(vertex.position - point, vertex.position - point); });
}

Piece Piece::Simplified(float metres, bool keepsEdges) const
{
    if (triangles.empty())
        return *this;
    // A face is judged in mid-expression, so that lids and lips keep what they need to move.
    using enum Engine::FaceShape;
    // These positions only guide the choice of triangles; Compacted copies the vertices
    // themselves, still at rest.
    std::vector<Vec3> positions;
    for (const Vertex& vertex : vertices)
    {
        Vec3& position = positions.emplace_back(vertex.position);
        if (!vertex.morphs.empty())
            for (const Engine::FaceShape shape : {Blink, JawOpen, Smile})
                position += vertex.morphs[static_cast<std::size_t>(shape)] * 0.5f;
    }

    // The library measures error relative to the mesh's extent, so metres are divided by it: 0.001
    // m on a mesh of 0.5 m is 0.002. The target of 0 indices leaves that error to decide where it
    // stops. Locked borders stay put, so that pieces cut apart still meet.
    const float scale = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
    std::vector<Triangle> fewer(triangles.size());
    const std::size_t indices =
        meshopt_simplify(fewer[0].data(), triangles[0].data(), triangles.size() * 3, &positions[0].x, positions.size(),
                         sizeof(Vec3), 0, metres / scale, keepsEdges ? meshopt_SimplifyLockBorder : 0, nullptr);
    meshopt_optimizeVertexCache(fewer[0].data(), fewer[0].data(), indices, positions.size());
    fewer.resize(indices / 3);
    return Compacted(*this, std::move(fewer));
}

void Piece::Weld()
{
    // The first vertex met of each source replaces its copies, whose own values, such as their uv,
    // are lost.
    std::map<int, std::uint32_t> firstOfSource;
    for (Triangle& triangle : triangles)
        for (std::uint32_t& index : triangle)
            index = firstOfSource.try_emplace(vertices[index].source, index).first->second;
    *this = Compacted(*this, triangles);
}

void Piece::Line()
{
    // Swapping two corners reverses the winding, so that a single-sided material shows the lining
    // from within. The copies stay marked as seen from behind, so a second call would line them
    // again.
    std::vector<Triangle> seen;
    for (const Triangle& triangle : triangles)
        if (std::ranges::any_of(triangle, [&](std::uint32_t index) { return vertices[index].seenFromBehind; }))
            seen.push_back({triangle[0], triangle[2], triangle[1]});
    Piece lining = Compacted(*this, std::move(seen));
    for (Vertex& vertex : lining.vertices)
        vertex.normal = -vertex.normal;
    // Append gives the lining sources of its own. If it shared those of the outside, NormalsOf
    // would add opposite normals that cancel out.
    Append(lining);
}

Engine::Surface Piece::ToSurface(bool withMorphs) const
{
    Engine::Surface surface{.material = material};
    const bool coloured = std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.colour != Vec4(1); });
    for (const Vertex& vertex : vertices)
    {
        surface.positions.push_back(vertex.position);
        surface.normals.push_back(vertex.normal);
        surface.uvs.push_back(vertex.uv);
        if (coloured)
            surface.colors.push_back(vertex.colour);
        AddHeaviestBones(vertex.bones, surface);
    }
    for (const Triangle& triangle : triangles)
        surface.indices.insert(surface.indices.end(), triangle.begin(), triangle.end());
    if (!withMorphs)
        return surface;

    // Offsets are taken between two results of NormalsOf, not from the stored normals, so a vertex
    // whose surroundings keep still gets none.
    const std::vector<Vec3> normals = NormalsOf(*this, &Vertex::position);
    for (const auto& shape : Base::MembersOf<Engine::FaceShape>().All())
    {
        const auto offset = [&](const Vertex& vertex) {
            return vertex.morphs.empty() ? Vec3(0) : vertex.morphs[shape.value];
        };
        // Shapes that move nothing here are left out, so a morph's index may differ from its
        // FaceShape number; its name identifies it.
        if (std::ranges::all_of(vertices, [&](const Vertex& vertex) { return offset(vertex) == Vec3(0); }))
            continue;
        Engine::Morph& morph = surface.morphs.emplace_back(Engine::Morph{std::string(shape.name)});
        const auto morphed = NormalsOf(*this, [&](const Vertex& vertex) { return vertex.position + offset(vertex); });
        for (std::size_t i = 0; i < vertices.size(); ++i)
        {
            morph.positionOffsets.push_back(offset(vertices[i]));
            morph.normalOffsets.push_back(morphed[i] - normals[i]);
        }
    }
    return surface;
}

// Joins members that share a link, then numbers the groups by size, the largest being 0. Five
// members with the link {1, 2, 4} give {1, 0, 0, 2, 0}.
std::vector<int> Groups(std::size_t count, const std::vector<Piece::Triangle>& links)
{
    std::vector<std::uint32_t> leader(count);
    std::iota(leader.begin(), leader.end(), 0);
    const auto find = [&](std::uint32_t member) {
        // Each step points a member at its leader's leader, which shortens later walks.
        while (leader[member] != member)
            member = leader[member] = leader[leader[member]];
        return member;
    };
    for (const Piece::Triangle& link : links)
        for (const std::uint32_t member : link)
            leader[find(member)] = find(link[0]);

    // Only leaders get a size above zero, so they sort ahead of the rest and the group numbers
    // have no gaps.
    std::vector<int> sizes(count);
    for (std::uint32_t member = 0; member < count; ++member)
        ++sizes[find(member)];
    std::vector<std::uint32_t> bySize(count);
    std::iota(bySize.begin(), bySize.end(), 0);
    std::ranges::stable_sort(bySize, std::greater(), [&](std::uint32_t member) { return sizes[member]; });
    std::vector<int> ranks(count);
    for (std::size_t rank = 0; rank < count; ++rank)
        ranks[bySize[rank]] = static_cast<int>(rank);
    std::vector<int> groups;
    for (std::uint32_t member = 0; member < count; ++member)
        groups.push_back(ranks[find(member)]);
    return groups;
}

} // namespace Bake::People
