/*
 * Turns pieces into pictures and measures how they shade and hide one another. `Paint` spreads a
 * piece's triangles over its `uv` layout, asks a brush for the colour of each covered pixel and
 * lets the colours bleed into the gaps. What a brush reads is blended from the vertices, so
 * `Repack` and `MeasureOpenness` must run before `Paint` if their results are to show in it. The
 * two measuring functions trace rays against the blockers and leave their answers in the vertices.
 * The rest are small tools for brushes: sampling, noise, ramps and materials.
 */
#include "tools/bake/people/Painting.h"

#include "engine/assets/Images.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/core/Sources.h"
#include "tools/bake/kit/Noise.h"
#include "tools/bake/kit/Packing.h"
#include "tools/bake/kit/Tracer.h"

#include <algorithm>
#include <map>
#include <set>

namespace Bake::People
{
namespace
{

using glm::ivec2;

// Twice the area of the triangle that a and b span, with a sign that tells their order.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Calls `visit` with each pixel that a triangle covers or grazes, and the weights of its corners there.
void Rasterize(const std::array<Vec2, 3>& corners, int size, const std::function<void(ivec2, Vec3, bool inside)>& visit)
{
    const float area = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (area == 0)
        return;
    const ivec2 low = glm::max(ivec2(glm::min(corners[0], glm::min(corners[1], corners[2]))) - 1, 0);
    const ivec2 high = glm::min(ivec2(glm::max(corners[0], glm::max(corners[1], corners[2]))) + 1, size - 1);
    // A corner's weight is the distance from the opposite edge times that edge's length over
    // `area`. This is the weight 0.7 pixels outside, about half a pixel's diagonal. For an area of
    // 100 and an edge of 10, it is -0.07.
    const Vec3 grazing = -0.7f / std::abs(area) *
                         Vec3(glm::distance(corners[1], corners[2]), glm::distance(corners[2], corners[0]),
                              glm::distance(corners[0], corners[1]));
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x)
        {
            const Vec2 at = Vec2(x, y) + 0.5f;
            // Dividing by the signed area makes the weights positive inside, whichever way the
            // triangle winds.
            const Vec3 weights = Vec3(Cross(corners[1] - at, corners[2] - at), Cross(corners[2] - at, corners[0] - at),
                                      Cross(corners[0] - at, corners[1] - at)) /
                                 area;
            // A pixel that is merely grazed takes its value from the triangle's rim instead of
            // reaching beyond it. The weights sum to 1 before clamping, so the sum to divide by
            // cannot be zero.
            const Vec3 clamped = glm::max(weights, 0.0f);
            if (glm::all(glm::greaterThanEqual(weights, grazing)))
                visit({x, y}, clamped / (clamped.x + clamped.y + clamped.z), clamped == weights);
        }
}

/// Fills the unpainted pixels from ever smaller copies of the picture. `size` is a power of two.
void Bleed(std::vector<Vec4>& colours, const std::vector<bool>& painted, int size)
{
    // The recursion ends at a single pixel. If nothing at all was painted, the colours stay as
    // they came.
    if (size == 1)
        return;
    const int half = size / 2;
    std::vector<Vec4> small(colours.size() / 4, Vec4(0));
    std::vector<float> counts(small.size());
    // Maps a pixel to the one that covers it at half the size. With size 8, pixel 29 is row 3,
    // column 5, and goes to row 1, column 2, which is index 6.
    const auto smallIndex = [&](std::size_t i) { return i / size / 2 * half + i % size / 2; };
    for (std::size_t i = 0; i < colours.size(); ++i)
        if (painted[i])
        {
            small[smallIndex(i)] += colours[i];
            ++counts[smallIndex(i)];
        }
    std::vector<bool> smallPainted;
    for (std::size_t i = 0; i < small.size(); ++i)
    {
        // The mean of the painted pixels alone, so that the gaps do not darken it.
        small[i] /= std::max(counts[i], 1.0f);
        smallPainted.push_back(counts[i] > 0);
    }
    // The smaller copy has to be filled first, since its own gaps are copied back below.
    Bleed(small, smallPainted, half);
    for (std::size_t i = 0; i < colours.size(); ++i)
        if (!painted[i])
            colours[i] = small[smallIndex(i)];
}

} // namespace

// `size` must be a power of two, for `Bleed`. Pixels are first gathered in `texels`, and the brush
// runs once for each afterwards, however many triangles touched it.
Engine::Pixels Paint(const Piece& piece, int size, const std::function<Vec4(const Texel&)>& brush)
{
    std::vector<Texel> texels(static_cast<std::size_t>(size) * size);
    std::vector<bool> painted(texels.size());
    for (const Piece::Triangle& triangle : piece.triangles)
    {
        const Vertex& a = piece.vertices[triangle[0]];
        const Vertex& b = piece.vertices[triangle[1]];
        const Vertex& c = piece.vertices[triangle[2]];
        const auto scale = static_cast<float>(size);
        Rasterize({a.uv * scale, b.uv * scale, c.uv * scale}, size, [&](ivec2 at, Vec3 weights, bool inside) {
            const auto blend = [&](auto member) {
                return a.*member * weights.x + b.*member * weights.y + c.*member * weights.z;
            };
            const std::size_t index = static_cast<std::size_t>(at.y) * size + at.x;
            // A triangle that truly covers a pixel wins over one that grazes it; a grazing one
            // takes only pixels that are still free. `part` cannot be blended, so it comes from
            // the first corner.
            if (inside || !painted[index])
                texels[index] = {blend(&Vertex::position), Engine::Normalized(blend(&Vertex::normal)),
                                 blend(&Vertex::sourceUv), blend(&Vertex::openness), a.part};
            painted[index] = true;
        });
    }

    std::vector<Vec4> colours(texels.size(), Vec4(0));
    // Rows are painted in parallel, so a brush must not change anything that its calls share.
    ParallelFor(size, [&](std::size_t row) {
        for (std::size_t i = row * size; i < (row + 1) * size; ++i)
            if (painted[i])
                colours[i] = glm::clamp(brush(texels[i]), 0.0f, 1.0f);
    });
    Bleed(colours, painted, size);

    Engine::Pixels picture{size, size};
    for (const Vec4 colour : colours)
        for (int channel = 0; channel < 4; ++channel)
            picture.rgba.push_back(static_cast<std::uint8_t>(std::lround(colour[channel] * 255)));
    return picture;
}

// Lays out the connected patches of the texture anew, each as large as its greatest magnification
// asks for. The piece needs at least one vertex. Only `uv` changes, so `sourceUv` still finds the
// source picture.
void Repack(Piece& piece, const std::function<float(const Vertex&)>& magnification)
{
    constexpr float kUnits = 512;
    // Pixels left free around a patch, so that neighbours do not run into each other.
    constexpr int kMargin = 6;
    struct Patch
    {
        // Starts inside out, so that the first vertex sets both ends, for uvs between 0 and 1.
        Vec2 low{1};
        Vec2 high{0};
        float scale = 0;
    };
    const std::vector<int> patchOf = Groups(piece.vertices.size(), piece.triangles);
    std::vector<Patch> patches(std::ranges::max(patchOf) + 1);
    for (std::size_t i = 0; i < piece.vertices.size(); ++i)
    {
        Patch& patch = patches[patchOf[i]];
        const Vertex& vertex = piece.vertices[i];
        patch = {glm::min(patch.low, vertex.uv), glm::max(patch.high, vertex.uv),
                 std::max(patch.scale, magnification(vertex) * kUnits)};
    }

    // A patch 0.25 wide at a magnification of 2 gets 0.25 * 2 * 512 = 256 pixels, and 268 with its
    // margins.
    std::vector<ivec2> sizes;
    for (const Patch& patch : patches)
        sizes.push_back(ivec2((patch.high - patch.low) * patch.scale) + 2 * kMargin);
    const Kit::Packing packing = Kit::Pack(sizes);
    for (std::size_t i = 0; i < piece.vertices.size(); ++i)
    {
        const Patch& patch = patches[patchOf[i]];
        Vec2& uv = piece.vertices[i].uv;
        uv = (Vec2(packing.corners[patchOf[i]] + kMargin) + (uv - patch.low) * patch.scale) / Vec2(packing.size);
    }
}

Engine::Pixels LoadPicture(const std::string& path)
{
    return Engine::DecodeImage(*Engine::MakeImage(path, ReadSource(path)));
}

// Blends 4 by 4 pixels along Catmull-Rom curves, which stay sharper than a linear blend.
Vec4 Sample(const Engine::Pixels& picture, Vec2 uv)
{
    const ivec2 size(picture.width, picture.height);
    // Pixel centres lie at halves, so this makes whole numbers fall on the centres.
    const Vec2 at = uv * Vec2(size) - 0.5f;
    const Vec2 t = glm::fract(at);
    // At t = 0 the weights are 0, 1, 0, 0, which gives the pixel itself. At 0.5 they are -0.0625,
    // 0.5625, 0.5625 and -0.0625; the negative ones can overshoot, hence the clamp at the end.
    const std::array<Vec2, 4> weights{t * (t * (1.0f - 0.5f * t) - 0.5f), 1.0f + t * t * (1.5f * t - 2.5f),
                                      t * (0.5f + t * (2.0f - 1.5f * t)), t * t * (0.5f * t - 0.5f)};
    Vec4 sum{0};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
        {
            // Beyond the border, the outermost pixels repeat.
            const ivec2 pixel = glm::clamp(ivec2(glm::floor(at)) + ivec2(x - 1, y - 1), ivec2(0), size - 1);
            const std::uint8_t* rgba = &picture.rgba[(static_cast<std::size_t>(pixel.y) * size.x + pixel.x) * 4];
            sum += Vec4(rgba[0], rgba[1], rgba[2], rgba[3]) * (weights[x].x * weights[y].y);
        }
    return glm::clamp(sum / 255.0f, 0.0f, 1.0f);
}

// Takes one sample at the middle of each triangle and weighs it by alpha and area. The tiny start
// value avoids a division by zero: a piece that is empty or fully transparent comes out white.
Vec3 MeanColour(const Engine::Pixels& picture, const Piece& piece)
{
    Vec4 sum{1e-9f};
    for (const Piece::Triangle& triangle : piece.triangles)
    {
        const Vertex& a = piece.vertices[triangle[0]];
        const Vertex& b = piece.vertices[triangle[1]];
        const Vertex& c = piece.vertices[triangle[2]];
        const Vec4 colour = Sample(picture, (a.sourceUv + b.sourceUv + c.sourceUv) / 3.0f);
        sum += Vec4(Vec3(colour), 1) * colour.a *
               glm::length(glm::cross(b.position - a.position, c.position - a.position));
    }
    return Vec3(sum) / sum.a;
}

float Brightness(Vec3 colour)
{
    return glm::dot(colour, Vec3(0.3f, 0.55f, 0.15f));
}

// Blends the hashes of the eight corners of the unit cell around `point`. The smoothed share
// levels off at the cell's walls, which hides the grid.
float Noise(Vec3 point)
{
    const glm::ivec3 cell(glm::floor(point));
    const Vec3 share = glm::smoothstep(Vec3(0), Vec3(1), glm::fract(point));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner)
    {
        // The three bits of `corner` are its steps along x, y and z: 5 is (1, 0, 1).
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 weight = glm::mix(1.0f - share, share, Vec3(step));
        sum += weight.x * weight.y * weight.z * Kit::Hash(cell.x + step.x, cell.y + step.y, cell.z + step.z);
    }
    return 2 * sum - 1;
}

// `from` may be the larger: `Ramp(0.3f, 0, x)` falls as x grows, and gives 0.5 at 0.15.
float Ramp(float from, float to, float value)
{
    return Engine::SmoothStep(Engine::InverseLerp(from, to, value));
}

// JPEG has no alpha, so anything but an opaque material gets a PNG.
std::shared_ptr<const Engine::Material> Textured(Engine::Material look, const Engine::Pixels& picture)
{
    const bool opaque = look.alphaMode == Engine::AlphaMode::Opaque;
    look.albedo = Engine::MakeImage(look.name, opaque ? Engine::EncodeJpeg(picture, 93) : Engine::EncodePng(picture));
    return std::make_shared<const Engine::Material>(std::move(look));
}

/// The pieces as a tracer takes them; it refers to the parts, which must outlive it.
std::vector<Kit::Part> PartsOf(const std::vector<const Piece*>& pieces)
{
    std::vector<Kit::Part> parts;
    for (const Piece* piece : pieces)
        parts.push_back(piece->ToPart());
    return parts;
}

// The pointers lead into `parts`, which must neither grow nor go away while they are in use.
std::vector<const Kit::Part*> PointersTo(const std::vector<Kit::Part>& parts)
{
    std::vector<const Kit::Part*> pointers;
    for (const Kit::Part& part : parts)
        pointers.push_back(&part);
    return pointers;
}

// Sends 64 rays from each vertex into the half of space its normal faces, and stores the mean of
// the light that gets through, 0 to 1. Only what lies within 16 cm counts.
void MeasureOpenness(const std::vector<Piece*>& pieces, const std::vector<const Piece*>& blockers)
{
    constexpr int kRays = 64;
    constexpr float kReachMetres = 0.16f;
    constexpr float kLiftMetres = 0.0008f;
    constexpr float kGoldenAngle = 2.39996f;

    const std::vector<Kit::Part> parts = PartsOf(blockers);
    const Kit::Tracer tracer(PointersTo(parts));

    // Follows a ray through one surface after another, as several thin layers of hair together may
    // stop it. It ends when nothing more is hit or hardly any light is left.
    const auto lightAlong = [&](Vec3 from, Vec3 direction) {
        float light = 1;
        for (float gone = 0; light > 0.05f;)
        {
            const auto hit = tracer.Trace(from + direction * gone, direction, kReachMetres - gone);
            if (!hit)
                break;
            // Steps a little past the surface, or the next trace would hit it again.
            gone += hit->distance + kLiftMetres;
            const Kit::Picture& cutOut = hit->part->picture;
            // A solid surface stops the light, but a cut-out one takes at most 70%: three close,
            // dense cards leave 0.3, 0.09 and then 0.027, which ends the loop.
            const float cover = cutOut ? 0.7f * Kit::ColourAt(*cutOut, hit->Blend(&Kit::Corner::uv)).a : 1;
            // Hits up to a third of the reach, about 5 cm, count in full, and then fade to nothing
            // at 16 cm, so there is no sudden edge.
            light *= 1 - cover * Ramp(kReachMetres, kReachMetres / 3, gone);
        }
        return light;
    };
    for (Piece* piece : pieces)
        ParallelFor(piece->vertices.size(), [&](std::size_t index) {
            Vertex& vertex = piece->vertices[index];
            const Engine::Quat frame = Engine::Facing(vertex.normal);
            vertex.openness = 0;
            for (int ray = 0; ray < kRays; ++ray)
            {
                const float spread = (static_cast<float>(ray) + 0.5f) / kRays;
                const float angle = static_cast<float>(ray) * kGoldenAngle;
                // Spreads points evenly over a disc and lifts them onto the half-ball. This puts
                // more rays near the normal, as light falling straight on counts for more, and so
                // a plain mean is enough.
                const Vec3 direction{Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(spread), std::sqrt(1 - spread)};
                vertex.openness += lightAlong(vertex.position + vertex.normal * kLiftMetres, frame * direction) / kRays;
            }
        });
}

// Marks the vertices whose back can be seen, in four steps: by tracing, near open edges, one
// triangle further, and across the seams of the texture.
void FindWhatShowsFromBehind(Piece& piece, const std::vector<const Piece*>& blockers)
{
    // Where the eyes of someone who stands by could be: a trainee, a guest or a camera of the gallery.
    constexpr float kEyeHeights[] = {0.9f, 1.1f, 1.25f, 1.4f, 1.55f, 1.7f, 1.85f, 2.0f};
    constexpr float kEyeMetres[] = {0.4f, 0.7f, 1, 1.6f, 2.5f, 4};
    constexpr int kHeadings = 72;
    constexpr float kLiftMetres = 0.0008f;
    constexpr float kHemMetres = 0.03f;

    const std::vector<Kit::Part> parts = PartsOf(blockers);
    const Kit::Tracer tracer(PointersTo(parts));
    // 8 heights, 6 distances and 72 headings make 3456 places, in circles around the upright axis
    // through the origin.
    std::vector<Vec3> eyes;
    for (const float height : kEyeHeights)
        for (const float metres : kEyeMetres)
            for (int heading = 0; heading < kHeadings; ++heading)
                eyes.push_back(Engine::AxisAngle(Engine::kUp, 360.0f * static_cast<float>(heading) / kHeadings) *
                                   Engine::kForward * metres +
                               Engine::kUp * height);

    // Chars and not bools, because `std::vector<bool>` packs its bits together, and threads that
    // write neighbouring ones would disturb each other.
    std::vector<char> seen(piece.vertices.size());
    ParallelFor(piece.vertices.size(), [&](std::size_t index) {
        const Vertex& vertex = piece.vertices[index];
        // Starts just behind the surface, so that the vertex's own cloth does not block the view.
        const Vec3 from = vertex.position - vertex.normal * kLiftMetres;
        for (std::size_t eye = 0; eye < eyes.size() && !seen[index]; ++eye)
        {
            const Vec3 towards = eyes[eye] - from;
            // The eye must be on the far side from the normal, with nothing in between. The loop
            // stops at the first eye that sees the vertex.
            seen[index] = glm::dot(towards, vertex.normal) < 0 &&
                          !tracer.IsBlocked(from, Engine::Normalized(towards), glm::length(towards));
        }
    });
    // A hem, a cuff or a collar turns its inside out as a limb bends.
    std::map<std::pair<int, int>, int> edges;
    for (const Piece::Triangle& triangle : piece.triangles)
        for (std::size_t corner = 0; corner < 3; ++corner)
        {
            const int a = piece.vertices[triangle[corner]].source;
            const int b = piece.vertices[triangle[(corner + 1) % 3]].source;
            // Counts the triangles at each edge. Sorting the ends makes both neighbours use the
            // same key, and going by `source` keeps a seam of the texture from looking like an
            // open edge.
            ++edges[std::minmax(a, b)];
        }
    std::set<int> onEdge;
    // An edge with a single triangle is where the cloth ends.
    for (const auto& [ends, triangles] : edges)
        if (triangles == 1)
            onEdge.insert({ends.first, ends.second});
    std::vector<Vec3> hem;
    for (const Vertex& vertex : piece.vertices)
        if (onEdge.contains(vertex.source))
            hem.push_back(vertex.position);
    ParallelFor(piece.vertices.size(), [&](std::size_t index) {
        const Vec3 position = piece.vertices[index].position;
        seen[index] |= std::ranges::any_of(hem, [&](Vec3 edge) { return glm::distance(edge, position) < kHemMetres; });
    });

    // Grows a copy while testing the old marks; growing in place would let the marks run on from
    // triangle to triangle.
    std::vector<char> grown = seen;
    for (const Piece::Triangle& triangle : piece.triangles)
        if (std::ranges::any_of(triangle, [&](std::uint32_t index) { return seen[index] != 0; }))
            for (const std::uint32_t index : triangle)
                grown[index] = 1;
    // Corners that a seam of the texture parts show together.
    std::set<int> sources;
    for (std::size_t i = 0; i < piece.vertices.size(); ++i)
        if (grown[i])
            sources.insert(piece.vertices[i].source);
    for (Vertex& vertex : piece.vertices)
        vertex.seenFromBehind = sources.contains(vertex.source);
}

} // namespace Bake::People
