/*
 * Answers ray queries against a set of parts by means of Embree. The constructor joins the
 * triangles of all parts into one geometry, and the triangle number that Embree reports leads back
 * through `sourceOfTriangle` to a part, and by `firstTriangle` to a triangle in its mesh. That
 * holds while sources, triangle numbers and vertices keep the same order and the meshes stay
 * unchanged. Trace returns the nearest hit, while IsBlocked just tells whether there is one.
 */
#include "tools/bake/kit/Tracer.h"

#include "base/Errors.h"

#include <embree3/rtcore.h>

#include <numeric>

namespace Bake::Kit
{
namespace
{

// Averages a grid of 5 by 5 samples, from 0.074 to 0.874 each way, and tints it with the colour of
// the mesh's first corner. The mesh must not be empty; the constructor skips such parts before it
// calls this.
vec3 MeanAlbedo(const Part& part)
{
    constexpr int kGrid = 5;
    vec3 picture(part.picture ? 0 : 1);
    for (int i = 0; part.picture && i < kGrid * kGrid; ++i)
        picture += vec3(ColourAt(*part.picture, (vec2(ivec2(i % kGrid, i / kGrid)) + 0.37f) / float(kGrid))) /
                   float(kGrid * kGrid);
    return picture * vec3(part.mesh[0][0].colour);
}

RTCRay RayOf(vec3 origin, vec3 direction, float reach)
{
    // The fields in Embree's order: origin, near limit, direction, time, far limit, mask, id and
    // flags. The full mask excludes no geometry.
    return {origin.x, origin.y, origin.z, 0, direction.x, direction.y, direction.z, 0, reach, ~0u, 0, 0};
}

} // namespace

struct Tracer::Data
{
    struct Source
    {
        const Part* part;
        vec3 albedo;
        bool twoSided;
        bool passesBehind;
        size_t firstTriangle;
    };

    /// Drops a hit on the back of a triangle that rays pass behind, so that the search goes on to the next one, even
    /// one at the same distance. Stepping past the hit afterwards would miss that.
    static void PassBehind(const RTCFilterFunctionNArguments* arguments)
    {
        const auto& data = *static_cast<const Data*>(arguments->geometryUserPtr);
        const unsigned n = arguments->N;
        // Embree may pass several rays at once. Entries already marked 0 are skipped before their
        // triangle number is used, and setting 0 rejects a hit.
        for (unsigned i = 0; i < n; ++i)
        {
            const vec3 normal(RTCHitN_Ng_x(arguments->hit, n, i), RTCHitN_Ng_y(arguments->hit, n, i),
                              RTCHitN_Ng_z(arguments->hit, n, i));
            const vec3 direction(RTCRayN_dir_x(arguments->ray, n, i), RTCRayN_dir_y(arguments->ray, n, i),
                                 RTCRayN_dir_z(arguments->ray, n, i));
            if (arguments->valid[i] != 0 &&
                data.sources[data.sourceOfTriangle[RTCHitN_primID(arguments->hit, n, i)]].passesBehind &&
                glm::dot(normal, direction) > 0)
                arguments->valid[i] = 0;
        }
    }

    // The baker shares out the cores itself, and one thread builds the same tree every time.
    RTCDevice device = rtcNewDevice("threads=1");
    RTCScene scene = nullptr;
    // Parts without triangles have no entry, so an index here is not an index into the
    // constructor's `parts`.
    std::vector<Source> sources;
    std::vector<uint32_t> sourceOfTriangle;
};

Tracer::Tracer(const std::vector<const Part*>& parts, const std::function<bool(const Part&)>& passesBehind)
    : _data(std::make_unique<Data>())
{
    if (!_data->device)
        throw Base::Error("The ray tracer does not run on this processor.");
    for (const Part* part : parts)
    {
        if (part->mesh.empty())
            continue;
        // The present size of `sourceOfTriangle` is the number of the part's first triangle, so
        // this must come before the insertion below. That in turn counts on the new source being
        // the last.
        _data->sources.push_back({part, MeanAlbedo(*part), part->style.Get("twoSided").IsTrue(),
                                  passesBehind && passesBehind(*part), _data->sourceOfTriangle.size()});
        _data->sourceOfTriangle.insert(_data->sourceOfTriangle.end(), part->mesh.size(),
                                       static_cast<uint32_t>(_data->sources.size() - 1));
    }

    _data->scene = rtcNewScene(_data->device);
    // Robust mode keeps rays from slipping through the edge between two neighbouring triangles.
    rtcSetSceneFlags(_data->scene, RTC_SCENE_FLAG_ROBUST);
    if (const size_t count = _data->sourceOfTriangle.size(); count > 0)
    {
        RTCGeometry geometry = rtcNewGeometry(_data->device, RTC_GEOMETRY_TYPE_TRIANGLE);
        auto* position = static_cast<vec3*>(
            rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(vec3), count * 3));
        auto* indices = static_cast<uint32_t*>(
            rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(uint32_t), count));
        // No vertices are shared: triangle k uses 3k, 3k + 1 and 3k + 2, so the corners can be
        // written below in plain mesh order.
        std::iota(indices, indices + count * 3, 0u);
        for (const Data::Source& source : _data->sources)
            for (const Triangle& triangle : source.part->mesh)
                for (const Corner& corner : triangle)
                    *position++ = corner.position;
        // The filter is set for intersection queries alone, so the occlusion query in IsBlocked
        // does not run it. The pointer stays good because `_data` lives on the heap as long as the
        // scene.
        if (passesBehind)
        {
            rtcSetGeometryUserData(geometry, _data.get());
            rtcSetGeometryIntersectFilterFunction(geometry, Data::PassBehind);
        }
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(_data->scene, geometry);
        // The scene holds its own reference once the geometry is attached.
        rtcReleaseGeometry(geometry);
    }
    // An empty scene is committed too, so that queries work and find nothing.
    rtcCommitScene(_data->scene);
}

Tracer::~Tracer()
{
    rtcReleaseScene(_data->scene);
    rtcReleaseDevice(_data->device);
}

std::optional<Tracer::Hit> Tracer::Trace(vec3 origin, vec3 direction, float reach) const
{
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    // A miss leaves the geometry id as it is set here, which is how it is recognised below.
    RTCRayHit query{.ray = RayOf(origin, direction, reach), .hit = {.geomID = RTC_INVALID_GEOMETRY_ID}};
    rtcIntersect1(_data->scene, &context, &query);
    const RTCHit& hit = query.hit;
    if (hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return std::nullopt;
    const Data::Source& source = _data->sources[_data->sourceOfTriangle[hit.primID]];
    // Embree's u and v weigh the second and third corners, and the first gets the rest. `tfar` has
    // shrunk to the hit, counted in lengths of `direction`, so it is a true distance for a unit
    // direction.
    return Hit{.part = source.part,
               .triangle = &source.part->mesh[hit.primID - source.firstTriangle],
               .weights = {1 - hit.u - hit.v, hit.u, hit.v},
               .albedo = source.albedo,
               .distance = query.ray.tfar,
               .fromBehind = !source.twoSided && glm::dot(vec3(hit.Ng_x, hit.Ng_y, hit.Ng_z), direction) > 0};
}

bool Tracer::IsBlocked(vec3 origin, vec3 direction, float reach) const
{
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray = RayOf(origin, direction, reach);
    rtcOccluded1(_data->scene, &context, &ray);
    // Embree marks a blocked ray by setting `tfar` to minus infinity.
    return ray.tfar < 0;
}

vec4 ColourAt(const Engine::Pixels& picture, vec2 uv)
{
    const ivec2 size(picture.width, picture.height);
    // Takes the nearest pixel without blending: at width 4, u = 1.3 wraps to 0.3 and reads column
    // 1. The limit matters when rounding brings the wrapped value up to 1.
    const ivec2 at = glm::min(ivec2(glm::fract(uv) * vec2(size)), size - 1);
    const uint8_t* pixel = &picture.rgba[static_cast<size_t>(at.y * size.x + at.x) * 4];
    return {ToLinear(vec3(pixel[0], pixel[1], pixel[2]) / 255.0f), static_cast<float>(pixel[3]) / 255};
}

} // namespace Bake::Kit
