/*
 * Measures, places, bends, splits, maps, smooths and thins out meshes of loose triangles. As
 * corners are not shared, the steps that need to know neighbours first round positions to a fine
 * grid and give equal ones the same number. The order of a triangle's corners decides which side
 * is its outside, apart from the normals stored for shading, so both have to be kept in step.
 */
#include "tools/bake/kit/Mesh.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <meshoptimizer.h>

#include <cmath>

namespace Bake::Kit
{
namespace
{

/// For each corner, a number that it shares with the corners in the same place.
std::vector<unsigned> NumberPlaces(const Mesh& mesh, size_t& count)
{
    // Whole steps of 1/50000 let corners match in spite of small rounding errors, and can be
    // compared byte by byte. Coordinates have to stay below about 42,900, or they overflow an
    // `int`.
    std::vector<glm::ivec3> places;
    for (const Triangle& triangle : mesh)
        for (const Corner& corner : triangle)
            places.emplace_back(glm::round(corner.position * 5e4f));
    std::vector<unsigned> numbers(places.size());
    // Without an index list, corners count in mesh order: number i belongs to corner i % 3 of
    // triangle i / 3.
    count = meshopt_generateVertexRemap(numbers.data(), nullptr, places.size(), places.data(), places.size(),
                                        sizeof(glm::ivec3));
    return numbers;
}

// The fallback keeps triangles without area, and normals that cancel out, from spreading NaN.
vec3 Unit(vec3 vector, vec3 fallback = {0, 1, 0})
{
    const float length = glm::length(vector);
    return length > 1e-20f ? vector / length : fallback;
}

// Its length is twice the area, and it points to where the corners run anticlockwise: (0,0,0),
// (1,0,0), (0,1,0) give (0,0,1), for an area of 0.5.
vec3 AreaNormal(const Triangle& t)
{
    return glm::cross(t[1].position - t[0].position, t[2].position - t[0].position);
}

Corner Between(const Corner& a, const Corner& b)
{
    return {(a.position + b.position) * 0.5f, Unit(a.normal + b.normal), (a.uv + b.uv) * 0.5f,
            (a.lightUv + b.lightUv) * 0.5f, (a.colour + b.colour) * 0.5f};
}

} // namespace

void Bounds::Add(vec3 point)
{
    // Empty bounds start inside out, so the first point sets both ends.
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Add(const Mesh& mesh)
{
    for (const Triangle& triangle : mesh)
        for (const Corner& corner : triangle)
            Add(corner.position);
}

Bounds BoundsOf(const Mesh& mesh)
{
    Bounds bounds;
    bounds.Add(mesh);
    return bounds;
}

vec3 FaceNormal(const Triangle& triangle)
{
    return Unit(AreaNormal(triangle));
}

float Area(const Triangle& triangle)
{
    return glm::length(AreaNormal(triangle)) * 0.5f;
}

int MainAxis(vec3 direction)
{
    // The bias settles exact diagonals, such as bevels, the same way whatever the rounding.
    const vec3 size = glm::abs(direction) * vec3(1.0f, 1.02f, 1.01f);
    // The diagonal (1, 1, 0) becomes (1, 1.02, 0) and counts as y, and (1, 0, 1) counts as z.
    if (size.y >= size.x && size.y >= size.z)
        return 1;
    return size.z >= size.x ? 2 : 0;
}

mat4 Placement(vec3 at, vec3 turn, vec3 scale)
{
    // Each call multiplies on the right, so what is written last acts first on a point.
    mat4 matrix = glm::translate(mat4(1), at);
    matrix = glm::rotate(matrix, glm::radians(turn.y), {0, 1, 0});
    matrix = glm::rotate(matrix, glm::radians(turn.x), {1, 0, 0});
    matrix = glm::rotate(matrix, glm::radians(turn.z), {0, 0, 1});
    return glm::scale(matrix, scale);
}

vec3 ToLinear(vec3 srgb)
{
    // The sRGB curve, with its straight piece near black: 0.5 becomes about 0.214. `ToSrgb` undoes
    // it.
    for (int i = 0; i < 3; ++i)
        srgb[i] = srgb[i] <= 0.04045f ? srgb[i] / 12.92f : std::pow((srgb[i] + 0.055f) / 1.055f, 2.4f);
    return srgb;
}

vec3 ToSrgb(vec3 linear)
{
    for (int i = 0; i < 3; ++i)
        linear[i] = linear[i] <= 0.0031308f ? linear[i] * 12.92f : 1.055f * std::pow(linear[i], 1 / 2.4f) - 0.055f;
    return linear;
}

void Transform(Mesh& mesh, const mat4& matrix)
{
    // Under uneven scaling, the plain matrix would tilt normals off their surface. The inverse
    // needs a scale without zeros.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
    for (Triangle& triangle : mesh)
    {
        for (Corner& corner : triangle)
        {
            corner.position = matrix * vec4(corner.position, 1);
            corner.normal = Unit(forNormals * corner.normal);
        }
        // Mirroring reverses the order of the corners as seen from outside, which would turn
        // `FaceNormal` inwards.
        if (mirrors)
            std::swap(triangle[1], triangle[2]);
    }
}

void Append(Mesh& mesh, const Mesh& more)
{
    // `more` must be another mesh, since a vector cannot insert a range of itself.
    mesh.insert(mesh.end(), more.begin(), more.end());
}

void TurnInsideOut(Mesh& mesh)
{
    for (Triangle& triangle : mesh)
    {
        std::swap(triangle[1], triangle[2]);
        for (Corner& corner : triangle)
            corner.normal = -corner.normal;
    }
}

void Deform(Mesh& mesh, const std::function<vec3(vec3)>& move)
{
    // The normal is found by moving two nearby points along the surface as well, and taking the
    // cross product of the moved steps. `move` therefore runs three times for each corner, and has
    // to give equal results for equal points, or cracks open.
    constexpr float kStep = 0.001f;
    for (Triangle& triangle : mesh)
        for (Corner& corner : triangle)
        {
            const vec3 n = corner.normal;
            // The helper axis changes when the normal is close to y, where the cross product would
            // shrink to nothing.
            const vec3 across = Unit(glm::cross(n, std::abs(n.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0)));
            const vec3 along = glm::cross(n, across);
            const vec3 moved = move(corner.position);
            corner.normal = Unit(glm::cross(move(corner.position + across * kStep) - moved,
                                            move(corner.position + along * kStep) - moved),
                                 n);
            corner.position = moved;
        }
}

void SmoothNormals(Mesh& mesh, float creaseDegrees)
{
    struct Meeting
    {
        vec3 normal;
        float angle;
    };
    // The first pass collects the faces that meet at each place, and the second adds up those that
    // are flat enough against the corner's own face. Weighing by angle makes a square count the
    // same however it is cut: 45 + 45 degrees is one corner of 90.
    size_t count = 0;
    const std::vector<unsigned> places = NumberPlaces(mesh, count);
    std::vector<std::vector<Meeting>> meetings(count);
    for (size_t i = 0; i < places.size(); ++i)
    {
        const Triangle& t = mesh[i / 3];
        const vec3 here = t[i % 3].position;
        const float cosine = glm::dot(Unit(t[(i + 1) % 3].position - here), Unit(t[(i + 2) % 3].position - here));
        meetings[places[i]].push_back({FaceNormal(t), std::acos(glm::clamp(cosine, -1.0f, 1.0f))});
    }
    // Cosines fall as angles grow, hence `>=` below. A crease of 70 degrees gives 0.34, so the 90
    // degree edge of a box, with 0, stays sharp.
    const float limit = std::cos(glm::radians(creaseDegrees));
    for (size_t i = 0; i < places.size(); ++i)
    {
        const vec3 own = FaceNormal(mesh[i / 3]);
        vec3 sum(0);
        for (const Meeting& meeting : meetings[places[i]])
            if (glm::dot(own, meeting.normal) >= limit)
                sum += meeting.normal * meeting.angle;
        mesh[i / 3][i % 3].normal = Unit(sum, own);
    }
}

void Subdivide(Mesh& mesh, float length)
{
    // `i` stays put until its triangle is small enough, and the other halves wait at the end.
    // `length` must be positive, as no edge gets shorter than zero.
    for (size_t i = 0; i < mesh.size();)
    {
        // A copy, because `mesh[i]` is overwritten and `push_back` may move the storage.
        const Triangle t = mesh[i];
        const auto edge = [&](int from) { return glm::distance(t[from].position, t[(from + 1) % 3].position); };
        int longest = edge(1) > edge(0) ? 1 : 0;
        longest = edge(2) > edge(longest) ? 2 : longest;
        if (edge(longest) <= length)
        {
            ++i;
            continue;
        }
        const Corner &a = t[longest], &b = t[(longest + 1) % 3], &c = t[(longest + 2) % 3];
        const Corner middle = Between(a, b);
        mesh[i] = {a, middle, c};
        mesh.push_back({middle, b, c});
    }
}

void MapFromFront(Mesh& mesh, const Bounds& bounds)
{
    for (Triangle& triangle : mesh)
        for (Corner& corner : triangle)
        {
            // The lower limit avoids dividing by zero where the bounds are flat.
            const vec3 share = (corner.position - bounds.min) / glm::max(bounds.Size(), 1e-6f);
            corner.uv = {share.x, 1 - share.y};
        }
}

void ProjectTexture(Mesh& mesh, vec2 tile)
{
    for (Triangle& triangle : mesh)
    {
        const int axis = MainAxis(FaceNormal(triangle));
        for (Corner& corner : triangle)
        {
            const vec3 p = corner.position;
            // Coordinates come from the position itself, so neighbours on the same axis join
            // without a seam: x = 1.25 with a tile of 0.5 gives 2.5.
            corner.uv = vec2(axis == 0 ? p.z : p.x, axis == 1 ? -p.z : -p.y) / tile;
        }
    }
}

void Simplify(Mesh& mesh, float tolerance)
{
    // A box has 12 triangles, the same floor as `kFewestIndices`.
    if (mesh.size() <= 12)
        return;

    // Corners that differ only in their normal are one, or every sharp edge would be kept.
    std::vector<Corner> corners;
    // Corners are compared byte by byte, so adding zero turns -0 into 0. Normals and light map
    // places are left out, so a light map has to be laid out afterwards.
    for (const Triangle& triangle : mesh)
        for (const Corner& corner : triangle)
            corners.push_back({glm::round(corner.position * 5e4f) / 5e4f + 0.0f, {}, corner.uv, {}, corner.colour});
    std::vector<unsigned> indices(corners.size());
    std::vector<Corner> shared(meshopt_generateVertexRemap(indices.data(), nullptr, corners.size(), corners.data(),
                                                           corners.size(), sizeof(Corner)));
    meshopt_remapVertexBuffer(shared.data(), corners.data(), corners.size(), sizeof(Corner), indices.data());

    const float* positions = &shared[0].position.x;
    // The library measures error as a share of the mesh's extent: 0.01 m on a scale of 2 is 0.005.
    const float error = tolerance / meshopt_simplifyScale(positions, shared.size(), sizeof(Corner));
    constexpr size_t kFewestIndices = 36;
    std::vector<unsigned> kept(indices.size());
    kept.resize(meshopt_simplify(kept.data(), indices.data(), indices.size(), positions, shared.size(), sizeof(Corner),
                                 kFewestIndices, error, 0, nullptr));
    // If nothing was dropped, the mesh keeps its own normals.
    if (kept.size() == indices.size())
        return;
    mesh.clear();
    for (size_t i = 0; i < kept.size(); i += 3)
        mesh.push_back({shared[kept[i]], shared[kept[i + 1]], shared[kept[i + 2]]});
    SmoothNormals(mesh, 70);
}

} // namespace Bake::Kit
