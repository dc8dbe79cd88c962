/*
 * Turns an assembly into an engine model with few textures, materials and draw calls. The
 * `Exporter` first sees all parts and packs their pictures into at most two sheets, one opaque and
 * one with clear pixels. Then `MeshOf` runs for each node: it asks `MaterialOf` for a shared
 * material per part, gathers the corners by material, moves their coordinates to the picture's
 * place on the sheet, and has `Weld` make an indexed surface of each group. `Coarsen` is a
 * separate step that alters the parts, so it belongs before the export.
 */
#include "tools/bake/kit/Exporter.h"

#include "engine/assets/Images.h"
#include "tools/bake/kit/Packing.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>
#include <meshoptimizer.h>

#include <algorithm>
#include <cstring>

namespace Bake::Kit
{
namespace
{

/// Each picture's edge is repeated this far, so that its neighbours do not bleed in from a distance.
constexpr int kMargin = 8;
constexpr int kJpegQuality = 93;

bool HasClearPixels(const Engine::Pixels& pixels)
{
    // Starts at the first alpha byte. Below half counts as clear; a picture that is merely a
    // little translucent is treated as opaque.
    for (size_t i = 3; i < pixels.rgba.size(); i += 4)
        if (pixels.rgba[i] < 128)
            return true;
    return false;
}

std::shared_ptr<const Engine::Image> Encode(std::string name, const Engine::Pixels& pixels, bool clear)
{
    // JPEG has no alpha, so what has clear pixels must be PNG.
    const std::string bytes = clear ? Engine::EncodePng(pixels) : Engine::EncodeJpeg(pixels, kJpegQuality);
    return std::make_shared<const Engine::Image>(Engine::Image{std::move(name), {bytes.begin(), bytes.end()}});
}

/// Gives clear pixels the picture's mean colour, or filtering would draw a dark fringe round what is cut out.
Engine::Pixels WithoutFringe(Engine::Pixels pixels)
{
    // The mean is weighted by alpha, so clear pixels do not darken it: a red of 255 at alpha 255
    // and one of 0 at alpha 85 give 65025 / 340 = 191. The tiny start value avoids dividing by 0
    // in a picture that is wholly clear.
    glm::dvec4 sum(0, 0, 0, 1e-9);
    for (size_t i = 0; i < pixels.rgba.size(); i += 4)
        sum += glm::dvec4(pixels.rgba[i], pixels.rgba[i + 1], pixels.rgba[i + 2], 1) * double(pixels.rgba[i + 3]);
    for (size_t i = 0; i < pixels.rgba.size(); i += 4)
        for (int channel = 0; channel < 3 && pixels.rgba[i + 3] == 0; ++channel)
            pixels.rgba[i + channel] = static_cast<uint8_t>(sum[channel] / sum.w);
    return pixels;
}

// `corner` is where the picture itself begins, so the caller must leave `kMargin` pixels free on
// every side of it. Clamping the source position is what repeats the edge.
void CopyWithMargin(const Engine::Pixels& picture, Engine::Pixels& sheet, glm::ivec2 corner)
{
    for (int y = -kMargin; y < picture.height + kMargin; ++y)
        for (int x = -kMargin; x < picture.width + kMargin; ++x)
        {
            const int from = std::clamp(y, 0, picture.height - 1) * picture.width + std::clamp(x, 0, picture.width - 1);
            std::memcpy(&sheet.rgba[size_t((corner.y + y) * sheet.width + corner.x + x) * 4],
                        &picture.rgba[size_t(from) * 4], 4);
        }
}

/// Whether sparing the plain parts their look at the sheet saves a software renderer more than a draw call costs.
bool HasMuchPlainColour(const std::vector<const Part*>& parts)
{
    constexpr float kWorthTriangles = 500, kWorthSquareMetres = 20;
    float worth = 0;
    // Either measure can tip the balance, or both together: 300 triangles with 10 square metres
    // make 0.6 + 0.5 = 1.1, which is enough.
    for (const Part* part : parts)
        for (size_t i = 0; !part->picture && i < part->mesh.size(); ++i)
            worth += 1 / kWorthTriangles + Area(part->mesh[i]) / kWorthSquareMetres;
    return worth > 1;
}

// Takes three corners per triangle and joins those that are equal byte for byte: two triangles
// with a common edge go from 6 corners to 4 if normals, colours and coordinates agree there.
Engine::Surface Weld(const std::vector<Corner>& corners, std::shared_ptr<const Engine::Material> material)
{
    Engine::Surface surface{.indices = std::vector<uint32_t>(corners.size()), .material = std::move(material)};
    std::vector<uint32_t>& indices = surface.indices;
    // With no index buffer passed in, the remap table has one entry per corner and so serves as
    // the index buffer itself.
    std::vector<Corner> shared(meshopt_generateVertexRemap(indices.data(), nullptr, corners.size(), corners.data(),
                                                           corners.size(), sizeof(Corner)));
    meshopt_remapVertexBuffer(shared.data(), corners.data(), corners.size(), sizeof(Corner), indices.data());
    // This reorders triangles, and blended ones look different when drawn in another order, so
    // theirs is kept.
    if (surface.material->alphaMode != Engine::AlphaMode::Blend)
        meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), shared.size());
    // Comes after the triangles have their final order, because it sorts the vertices by first
    // use.
    meshopt_optimizeVertexFetch(shared.data(), indices.data(), indices.size(), shared.data(), shared.size(),
                                sizeof(Corner));
    for (const Corner& corner : shared)
    {
        // Normals and coordinates are stored just where the material uses them; a filled stream
        // always has one entry per position.
        surface.positions.push_back(corner.position);
        surface.colors.push_back(corner.colour);
        if (surface.material->shading == Engine::Shading::Lit)
            surface.normals.push_back(corner.normal);
        if (surface.material->albedo)
            surface.uvs.push_back(corner.uv);
        if (surface.material->lightMap)
            surface.lightUvs.push_back(corner.lightUv);
    }
    return surface;
}

} // namespace

// Splits a matrix into translation, rotation and scale. The scale is the length of each axis, so
// none may be 0 long. Lengths are positive and a quaternion cannot mirror, which is why the x axis
// is rebuilt from the other two: a mirroring in x comes out as no rotation at all.
Engine::Transform ToTransform(const mat4& matrix)
{
    glm::mat3 axes(matrix);
    const vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    for (int i = 0; i < 3; ++i)
        axes[i] /= scale[i];
    // What is mirrored keeps its up and forward.
    axes[0] = glm::cross(axes[1], axes[2]);
    return {vec3(matrix[3]), glm::normalize(glm::quat_cast(axes)), scale};
}

void Coarsen(std::vector<Part>& parts, float tolerance)
{
    const auto area = [](const Part& part) {
        float sum = 0;
        for (const Triangle& triangle : part.mesh)
            sum += Area(triangle);
        return sum;
    };
    // However small a thing is, its main parts stay.
    float largest = 0;
    for (const Part& part : parts)
        largest = std::max(largest, area(part));
    // With a tolerance of 0.01 the limit is 0.01 square metres, but never more than a quarter of
    // the largest part, which therefore stays. Erasing moves the parts behind it, so pointers to
    // parts must be taken afterwards.
    const float least = std::min(tolerance * tolerance * 100, largest / 4);
    std::erase_if(parts, [&](const Part& part) {
        return area(part) < least && !part.style.Has("detail") && !part.style.Has("standIn");
    });
    for (Part& part : parts)
    {
        // Without a picture the coordinates mean nothing, and one value for all lets otherwise
        // equal corners be joined.
        if (!part.picture)
            for (Triangle& triangle : part.mesh)
                for (Corner& corner : triangle)
                    corner.uv = vec2(0);
        if (!part.style.Has("standIn"))
            Simplify(part.mesh, tolerance + part.style.Number("tolerance"));
    }
}

Exporter::Exporter(const std::vector<const Part*>& parts, Engine::Material base)
    : _base(std::move(base)), _white(std::make_shared<const Engine::Pixels>(Engine::Pixels{1, 1, {255, 255, 255, 255}}))
{
    // Index 0 holds opaque pictures and 1 those with clear pixels. `twins` leads from each picture
    // to the first one with the same content, so copies take up room once. Textures that tile stay
    // out, as they cannot repeat inside a sheet.
    std::array<std::vector<Picture>, 2> distinct;
    std::map<const Engine::Pixels*, const Engine::Pixels*> twins;
    for (const Part* part : parts)
    {
        if (!part->picture || part->repeats || twins.contains(part->picture.get()))
            continue;
        std::vector<Picture>& pictures = distinct[HasClearPixels(*part->picture)];
        auto twin = std::find_if(pictures.begin(), pictures.end(), [&](const Picture& other) {
            return other->width == part->picture->width && other->rgba == part->picture->rgba;
        });
        if (twin == pictures.end())
            twin = pictures.insert(twin, part->picture);
        twins[part->picture.get()] = twin->get();
    }
    // A white pixel lets parts without a picture use the opaque sheet, and thus the same material
    // as their neighbours. With no opaque picture there is no such sheet to share.
    if (!distinct[0].empty())
        distinct[0].push_back(_white);
    PackSheet(distinct[0], false);
    PackSheet(distinct[1], true);
    // Needs both sheets packed, since `PackSheet` enters just the first of each set of twins. The
    // keys are bare pointers, so the pictures must live as long as the exporter.
    for (const auto& [picture, twin] : twins)
        _slots[picture] = _slots.at(twin);
}

void Exporter::PackSheet(const std::vector<Picture>& pictures, bool clear)
{
    if (pictures.empty())
        return;
    std::vector<glm::ivec2> sizes;
    // Adds a margin on both sides and rounds up to a multiple of 8: 100 pixels become 116 and then
    // 120.
    for (const Picture& picture : pictures)
        sizes.push_back((glm::ivec2(picture->width, picture->height) + 2 * kMargin + 7) / 8 * 8);
    const Packing packing = Pack(sizes);

    Engine::Pixels sheet{packing.size.x, packing.size.y};
    sheet.rgba.assign(size_t(sheet.width) * size_t(sheet.height) * 4, clear ? 0 : 255);
    for (size_t i = 0; i < pictures.size(); ++i)
    {
        const Engine::Pixels& picture = *pictures[i];
        const glm::ivec2 corner = packing.corners[i] + kMargin;
        CopyWithMargin(clear ? WithoutFringe(picture) : picture, sheet, corner);
        // Kept as fractions of the sheet, so that a corner's coordinates need one multiplication
        // and one addition.
        _slots[&picture] = {vec2(corner) / vec2(packing.size), vec2(picture.width, picture.height) / vec2(packing.size),
                            clear};
    }
    _sheets[clear] = Encode(clear ? "cut-outs" : "pictures", sheet, clear);
}

// The part's mesh must not be empty, because its first corner is read; `MeshOf` skips empty ones.
// For a picture that does not tile, the constructor must have seen the part, or `at` throws.
std::shared_ptr<const Engine::Material> Exporter::MaterialOf(const Part& part, bool plainApart)
{
    Engine::Material material = _base;
    const bool clear = part.picture && (part.repeats ? HasClearPixels(*part.picture) : _slots.at(&*part.picture).clear);
    material.albedo = !part.picture && plainApart ? nullptr : _sheets[clear];
    // A first corner at exactly (0, 0) stands for a part without a place on the light map.
    if (part.mesh[0][0].lightUv == vec2(0))
        material.lightMap = nullptr;
    if (part.repeats)
    {
        // Refers to the entry in the map, so filling it here saves encoding the same picture for
        // the next part.
        std::shared_ptr<const Engine::Image>& texture = _textures[part.picture.get()];
        if (!texture)
            texture = Encode(part.style.Text("texture"), clear ? WithoutFringe(*part.picture) : *part.picture, clear);
        material.albedo = texture;
    }
    // Blending comes first: a see-through part stays blended even if its picture has clear pixels.
    if (part.style.Number("opacity", 1) < 1)
        material.alphaMode = Engine::AlphaMode::Blend;
    else if (clear)
        material.alphaMode = Engine::AlphaMode::Cutout;
    material.doubleSided = part.style.Get("twoSided").IsTrue();
    if (material.shading == Engine::Shading::Lit)
    {
        material.metalness = part.style.Number("metal", material.metalness);
        // Gloss is the reverse of roughness. The fallback undoes itself: a base roughness of 0.65
        // gives a gloss of 0.35 and again 0.65.
        material.roughness = 1 - part.style.Number("gloss", 1 - material.roughness);
        if (part.style.Get("glow").IsTrue())
            material.shading = Engine::Shading::Unlit;
    }

    // Whatever can differ between two parts' materials must be in this key, or parts would wrongly
    // share one. The opacity value is not set on the material, so 0.3 and 0.6 share an entry.
    std::shared_ptr<const Engine::Material>& shared =
        _materials[{material.albedo.get(), material.lightMap.get(), material.alphaMode, material.shading,
                    material.doubleSided, material.metalness, material.roughness}];
    if (!shared)
    {
        // The new entry is already counted, so numbering starts at 1.
        material.name = fmt::format("{}{}", _base.name, _materials.size());
        shared = std::make_shared<const Engine::Material>(std::move(material));
    }
    return shared;
}

std::shared_ptr<const Engine::Mesh> Exporter::MeshOf(const std::string& name, const std::vector<const Part*>& parts)
{
    const bool plainApart = _base.shading == Engine::Shading::Baked && HasMuchPlainColour(parts);
    std::vector<std::pair<std::shared_ptr<const Engine::Material>, std::vector<Corner>>> batches;
    for (const Part* part : parts)
    {
        if (part->mesh.empty())
            continue;
        const std::shared_ptr<const Engine::Material> material = MaterialOf(*part, plainApart);
        // Comparing pointers is enough, because `MaterialOf` returns the same object for equal
        // settings.
        auto batch = std::find_if(batches.begin(), batches.end(), [&](const auto& b) { return b.first == material; });
        if (batch == batches.end())
            batch = batches.insert(batch, {material, {}});

        // A tiling texture keeps its own coordinates, which may go beyond 1. A packed picture's
        // are squeezed into its slot: 0.5 in a slot at 0.25 of size 0.5 becomes 0.5. Plain parts
        // point at the white pixel, whose margin is white too.
        Slot slot{.size = vec2(1)};
        if (part->picture && !part->repeats)
            slot = _slots.at(part->picture.get());
        else if (!part->picture)
            slot = {.corner = _sheets[0] ? _slots.at(_white.get()).corner : vec2(0)};
        for (const Triangle& triangle : part->mesh)
            for (Corner corner : triangle)
            {
                corner.uv = slot.corner + corner.uv * slot.size;
                // Unused normals would still keep corners apart in `Weld`, so they are made equal.
                // The corner is a copy; the part stays as it was.
                if (material->shading != Engine::Shading::Lit)
                    corner.normal = vec3(0);
                batch->second.push_back(corner);
            }
    }
    // The node then remains in the model without a mesh.
    if (batches.empty())
        return nullptr;
    Engine::Mesh mesh{.name = name};
    for (const auto& [material, corners] : batches)
        mesh.surfaces.push_back(Weld(corners, material));
    return std::make_shared<const Engine::Mesh>(std::move(mesh));
}

Engine::Model ToModel(const Assembly& assembly)
{
    std::vector<const Part*> all;
    std::vector<std::vector<const Part*>> byNode(assembly.nodes.size());
    for (const Part& part : assembly.parts)
    {
        all.push_back(&part);
        byNode[part.node].push_back(&part);
    }
    // Gets the parts of all nodes at once, since the sheets are shared by the whole model. The
    // assembly needs at least its root node, which names the materials.
    Exporter exporter(all, {.name = assembly.nodes[0].name, .roughness = 0.65f});

    Engine::Model model;
    for (size_t i = 0; i < assembly.nodes.size(); ++i)
    {
        const Node& node = assembly.nodes[i];
        // Nodes keep their order, so the parent indices stay valid. The assembly's notes are not
        // part of the model.
        model.nodes.push_back({node.name, node.parent, ToTransform(node.local), exporter.MeshOf(node.name, byNode[i])});
        for (const auto& [key, value] : node.properties.named)
            model.nodes.back().properties[key] = value.Text();
    }
    return model;
}

} // namespace Bake::Kit
