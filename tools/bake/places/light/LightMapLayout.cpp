/*
 * Turns the meshes of parts into a light map layout: triangles are gathered into nearly flat
 * charts, each chart is flattened into a rectangle of texels, the rectangles are packed, and the
 * texels get the surface points that rays will start from. Until the packing is known, `lightUv`
 * counts texels within the chart; `PlaceSamples` measures in those units and then turns them into
 * fractions of the whole map, so it has to run last and once. `FillAndBlur` later works on
 * finished light, one chart at a time in a `Patch`. Charts share neither triangles nor texels,
 * which is why both parallel loops do without locks.
 */
#include "tools/bake/places/light/LightMapLayout.h"

#include "tools/bake/core/Parallel.h"
#include "tools/bake/kit/Packing.h"

#include <algorithm>
#include <numeric>

namespace Bake::Places
{
namespace
{

constexpr float kStandardDensity = 28;
// In texels along one side. A longer face is not split but gets coarser texels: at 28 to the
// metre, that begins at about 36 metres.
constexpr int kLongestChart = 1000;
// A border of texels round each chart that never gets a sample. `Fill` gives it the light beside
// it, so that filtering at a chart's edge does not mix in a neighbour's light.
constexpr int kMargin = 1;
/// Wide enough to take in a bevel, which then needs no chart of its own.
constexpr float kLeastFlatness = 0.55f;
/// Samples float above their surface and keep off its edge, so that rays start in the open.
constexpr float kLiftMetres = 0.0015f;

// Compares positions, as the triangles hold their own corners and no shared indices. Triangles
// that meet only in the middle of an edge, with no common corner, do not touch.
bool Touch(const Kit::Triangle& a, const Kit::Triangle& b)
{
    for (const Kit::Corner& p : a)
        for (const Kit::Corner& q : b)
            if (glm::distance(p.position, q.position) < 1e-5f)
                return true;
    return false;
}

/// Grows charts outwards from the largest triangles that are left.
std::vector<Chart> Cut(Kit::Part& part)
{
    const Kit::Mesh& mesh = part.mesh;
    std::vector<size_t> left(mesh.size());
    std::iota(left.begin(), left.end(), 0);
    // Smallest first, so that the largest triangle left is at the back, where it is cheap to take
    // off.
    std::stable_sort(left.begin(), left.end(), [&](size_t a, size_t b) { return Area(mesh[a]) < Area(mesh[b]); });

    std::vector<Chart> charts;
    while (!left.empty())
    {
        // The seed stays at index 0, where `Flatten` looks for it to find the chart's plane.
        Chart chart{&part, {left.back()}};
        left.pop_back();
        // Newcomers are measured against the seed and not against the neighbour they touch;
        // otherwise a chart could creep all the way round a cylinder. A bevel at 45 degrees (0.71)
        // joins, the next side of a box (0) does not.
        const vec3 normal = FaceNormal(mesh[chart.triangles[0]]);
        // The list grows while it is walked, so the loop goes by index: iterators would not
        // survive the `push_back`. It ends when no triangle left touches a member.
        for (size_t grown = 0; grown < chart.triangles.size(); ++grown)
            std::erase_if(left, [&](size_t i) {
                const bool joins = glm::dot(FaceNormal(mesh[i]), normal) > kLeastFlatness &&
                                   Touch(mesh[i], mesh[chart.triangles[grown]]);
                // A triangle enters the chart in the same step that takes it out of `left`, so it
                // belongs to exactly one chart.
                if (joins)
                    chart.triangles.push_back(i);
                return joins;
            });
        charts.push_back(std::move(chart));
    }
    return charts;
}

/// Flattens a chart into `lightUv`, in texels, with its outermost corners on the centres of texels.
void Flatten(Chart& chart, float density)
{
    Kit::Mesh& mesh = chart.part->mesh;
    const Kit::Triangle& seed = mesh[chart.triangles[0]];
    glm::mat3 best(1);
    Kit::Bounds extent{vec3(0), vec3(1e9f)};
    // Tries each edge of the seed as the horizontal axis and keeps the one with the smallest
    // rectangle, which wastes the fewest texels on a face that lies askew.
    for (int edge = 0; edge < 3; ++edge)
    {
        const vec3 along = glm::normalize(seed[(edge + 1) % 3].position - seed[edge].position);
        const glm::mat3 axes(along, glm::cross(FaceNormal(seed), along), vec3(0));
        Kit::Bounds bounds;
        // With the vector on the left, the product is the dot product with each column: the
        // distance along the edge, the distance across it, and zero for the height.
        for (const size_t i : chart.triangles)
            for (const Kit::Corner& corner : mesh[i])
                bounds.Add(corner.position * axes);
        if (bounds.Size().x * bounds.Size().y < extent.Size().x * extent.Size().y)
        {
            extent = bounds;
            best = axes;
        }
    }
    const vec2 metres = glm::max(vec2(extent.Size()), 1e-6f);
    // At least one step, so that a sliver still has two texel centres to lie between. A face of 2
    // by 0.5 metres at density 28 gets 56 by 14 steps and a chart of 59 by 17 texels; its
    // `lightUv` runs from 1.5 to 57.5 across.
    const ivec2 steps = glm::clamp(ivec2(glm::round(metres * density)), 1, kLongestChart);
    chart.size = steps + 1 + 2 * kMargin;
    for (const size_t i : chart.triangles)
        for (Kit::Corner& corner : mesh[i])
            corner.lightUv = vec2(corner.position * best - extent.min) / metres * vec2(steps) + (kMargin + 0.5f);
}

/// The corner weights of the point of a flattened triangle that is nearest to `point`.
vec3 NearestWeights(const Kit::Triangle& t, vec2 point)
{
    const auto cross = [&](int a, int b) {
        const vec2 p = t[a].lightUv - point, q = t[b].lightUv - point;
        return p.x * q.y - p.y * q.x;
    };
    const vec3 areas(cross(1, 2), cross(2, 0), cross(0, 1));
    // Dividing by the sum cancels the winding, so either orientation works. For a triangle that is
    // flattened to a line the sum is zero, the comparisons fail, and the edges below give the
    // answer.
    if (const vec3 inside = areas / (areas.x + areas.y + areas.z); inside.x >= 0 && inside.y >= 0 && inside.z >= 0)
        return inside;

    vec3 weights(1, 0, 0);
    float nearest = 1e30f;
    for (int a = 0; a < 3; ++a)
    {
        const int b = (a + 1) % 3;
        const vec2 edge = t[b].lightUv - t[a].lightUv;
        // How far along the edge the nearest point lies, held between its two ends. The corner
        // opposite keeps the weight 0.
        const float share = glm::clamp(glm::dot(point - t[a].lightUv, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        if (const float distance = glm::distance(point, t[a].lightUv + edge * share); distance < nearest)
        {
            nearest = distance;
            weights = vec3(0);
            weights[a] = 1 - share;
            weights[b] = share;
        }
    }
    return weights;
}

// Gives each texel the closest point of the chart, if one lies within reach of its centre. The
// others keep a zero normal.
void PlaceSamples(const Chart& chart, LightMapLayout& layout)
{
    constexpr float kReachTexels = 0.75f;
    std::vector<float> nearest(static_cast<size_t>(chart.size.x * chart.size.y), kReachTexels);
    for (const size_t index : chart.triangles)
    {
        Kit::Triangle& t = chart.part->mesh[index];
        const vec3 normal = FaceNormal(t), middle = (t[0].position + t[1].position + t[2].position) / 3.0f;
        const ivec2 from(glm::min(t[0].lightUv, glm::min(t[1].lightUv, t[2].lightUv)) - 0.5f);
        const ivec2 to(glm::max(t[0].lightUv, glm::max(t[1].lightUv, t[2].lightUv)) + 0.5f);
        for (int y = std::max(from.y, kMargin); y <= std::min(to.y, chart.size.y - 1 - kMargin); ++y)
            for (int x = std::max(from.x, kMargin); x <= std::min(to.x, chart.size.x - 1 - kMargin); ++x)
            {
                const vec2 centre = vec2(x, y) + 0.5f;
                const vec3 w = NearestWeights(t, centre);
                const float distance =
                    glm::distance(centre, t[0].lightUv * w.x + t[1].lightUv * w.y + t[2].lightUv * w.z);
                float& best = nearest[static_cast<size_t>(y * chart.size.x + x)];
                // The slack lets the first triangle keep a texel on a shared edge, where rounding
                // alone would decide between two distances near zero.
                if (distance >= best - 1e-4f)
                    continue;
                best = distance;
                const vec3 position = t[0].position * w.x + t[1].position * w.y + t[2].position * w.z;
                layout.samples[layout.IndexOf(chart.corner + ivec2(x, y))] = {
                    Engine::MoveTowards(position, middle, 2 * kLiftMetres) + normal * kLiftMetres, normal};
            }
        // Only now that this triangle's texels are measured may its corners leave the chart's own
        // units.
        for (Kit::Corner& corner : t)
            corner.lightUv = (corner.lightUv + vec2(chart.corner)) / vec2(layout.size);
    }
}

/// One chart's texels, with the weight of each in the fourth component.
class Patch
{
public:
    explicit Patch(ivec2 size) : _size(size), _texels(static_cast<size_t>(size.x * size.y), vec4(0)) {}

    vec4& operator[](ivec2 at) { return _texels[static_cast<size_t>(at.y * _size.x + at.x)]; }
    [[nodiscard]] bool Holds(ivec2 at) const { return at.x >= 0 && at.y >= 0 && at.x < _size.x && at.y < _size.y; }

    template <typename Visit>
    void ForEach(Visit visit)
    {
        for (int y = 0; y < _size.y; ++y)
            for (int x = 0; x < _size.x; ++x)
                visit(ivec2(x, y));
    }

    /// Stops at unknown texels, which may lie under a wall with other light beyond it.
    void Blur(ivec2 step, int radius)
    {
        // Reads from a copy, as texels that are already blurred would otherwise smear onwards in
        // the direction of the loop.
        Patch source = *this;
        ForEach([&](ivec2 at) {
            // The weights fall off evenly and are summed in `w`: radius 2 gives 1 2 3 2 1, divided
            // by 9. With an unknown texel just to the left it is 3 2 1, divided by 6, so edges do
            // not darken.
            vec4 sum = source[at] * static_cast<float>(radius + 1);
            if (sum.w == 0)
                return;
            for (const int sign : {-1, 1})
                for (int i = 1; i <= radius && Holds(at + step * sign * i) && source[at + step * sign * i].w > 0; ++i)
                    sum += source[at + step * sign * i] * static_cast<float>(radius + 1 - i);
            (*this)[at] = sum / sum.w;
        });
    }

    // Spreads outwards from all known texels at once, one step a round, so each gap takes the
    // light of a texel the fewest steps away. A chart without known texels stays black.
    void Fill()
    {
        std::vector<ivec2> front;
        ForEach([&](ivec2 at) {
            if ((*this)[at].w > 0)
                front.push_back(at);
        });
        for (size_t i = 0; i < front.size(); ++i)
            for (const ivec2 step : {ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1)})
                if (const ivec2 next = front[i] + step; Holds(next) && (*this)[next].w == 0)
                {
                    (*this)[next] = (*this)[front[i]];
                    front.push_back(next);
                }
    }

private:
    ivec2 _size;
    std::vector<vec4> _texels;
};

} // namespace

LightMapLayout::LightMapLayout(const std::vector<Kit::Part*>& parts, float densityScale)
{
    std::vector<ivec2> sizes;
    for (Kit::Part* part : parts)
        for (Chart& chart : Cut(*part))
        {
            Flatten(chart, part->style.Number("density", kStandardDensity) * densityScale);
            sizes.push_back(chart.size);
            charts.push_back(std::move(chart));
        }

    const Kit::Packing packing = Kit::Pack(sizes);
    size = packing.size;
    // The index of the first texel past the last row is the number of texels. `size` has to be set
    // before, as `IndexOf` multiplies by its width.
    samples.resize(IndexOf({0, size.y}));
    ParallelFor(charts.size(), [&](size_t i) {
        charts[i].corner = packing.corners[i];
        PlaceSamples(charts[i], *this);
    });
}

void FillAndBlur(const LightMapLayout& layout, std::vector<vec3>& light, const std::vector<uint8_t>& known, int radius)
{
    ParallelFor(layout.charts.size(), [&](size_t i) {
        const Chart& chart = layout.charts[i];
        Patch patch(chart.size);
        patch.ForEach([&](ivec2 at) {
            if (const size_t index = layout.IndexOf(chart.corner + at); known[index])
                patch[at] = vec4(light[index], 1);
        });
        // Blurring comes before filling, so that only measured light is averaged; filled texels
        // would count as known and carry the blur across gaps.
        patch.Blur({1, 0}, radius);
        patch.Blur({0, 1}, radius);
        patch.Fill();
        patch.ForEach([&](ivec2 at) { light[layout.IndexOf(chart.corner + at)] = patch[at]; });
    });
}

} // namespace Bake::Places
