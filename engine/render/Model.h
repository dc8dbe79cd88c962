#pragma once

#include "engine/scene/Math.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// What a glTF file holds, as plain data in the engine's own left-handed space.
// The baker fills these and writes them out; the game reads them back and shares them, unchanged, between entities.
namespace Engine
{

/// A picture as it is stored, PNG or JPEG. Only whoever draws it decodes it.
struct Image
{
    std::string name;
    std::vector<std::uint8_t> encoded;
};

/// A decoded picture: four bytes to a pixel (red, green, blue, alpha), top row first. UV (0, 0) is the top left.
struct Pixels
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

enum class Shading
{
    Lit,   ///< By the scene's light for people and loose things.
    Baked, ///< By the light map, or without one by the vertex colours alone.
    Unlit
};

enum class AlphaMode
{
    Opaque,
    Cutout,
    Blend
};

struct Material
{
    std::string name;
    Shading shading = Shading::Lit;
    Color color;
    std::shared_ptr<const Image> albedo;   ///< sRGB, read at `uvs`.
    std::shared_ptr<const Image> lightMap; ///< sRGB, read at `lightUvs`.
    float lightScale = 1;                  ///< Multiplies the linear baked light, so that it can pass 1.
    Color glow{0, 0, 0, 1};
    float roughness = 0.8f;
    float metalness = 0;
    AlphaMode alphaMode = AlphaMode::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
    bool skin = false; ///< Light creeps warmly round the form.
};

/// A shape that a surface can blend towards, as an offset for each vertex.
struct Morph
{
    std::string name;
    std::vector<Vec3> positionOffsets;
    std::vector<Vec3> normalOffsets; ///< May be empty.
};

/// Triangles of one material. Every list of vertex data is either empty or as long as `positions`.
/// For a triangle a, b, c, `cross(b - a, c - a)` points out of its front.
struct Surface
{
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec2> lightUvs;
    std::vector<Vec4> colors; ///< Linear; they multiply the material's colour.
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<Vec4> weights;
    std::vector<std::uint32_t> indices;
    std::vector<Morph> morphs;
    std::shared_ptr<const Material> material;
};

struct Mesh
{
    std::string name;
    std::vector<Surface> surfaces;
};

struct Instance
{
    Transform place; ///< Relative to the node.
    Vec4 tint{1};    ///< Linear; multiplies the material's colour.
};

struct Skin
{
    std::vector<int> jointNodes;
    std::vector<Transform> bindPoses; ///< Each joint in model space, where the mesh was bound to it.
};

struct ModelNode
{
    std::string name;
    int parent = -1; ///< Parents come before their children.
    Transform local;
    std::shared_ptr<const Mesh> mesh;
    std::vector<Instance> instances; ///< Draws the mesh once for each, in place of once.
    int skin = -1;
    std::map<std::string, std::string> properties; ///< Whatever a marker tells the scene's set-up.
};

struct Model
{
    std::vector<ModelNode> nodes;
    std::vector<Skin> skins;
};

} // namespace Engine
