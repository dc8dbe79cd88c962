/*
 * Builds an engine model from the bytes of a binary glTF file. `ReadGlb` creates a `Reader`, whose
 * constructor has `Parse` check the container and run the library; `Read` then walks the nodes,
 * parents first, and pulls in meshes, materials and pictures as nodes refer to them. Maps keyed by
 * the file's indices make shared items one shared object. Skins come after the nodes, because
 * their joints are translated through the finished `_indexOf`. Positions, normals and transforms
 * pass through `Mirrored` on the way, and the whole model is validated at the end.
 */
#include "engine/assets/AssetError.h"
#include "engine/assets/Gltf.h"
#include "engine/assets/GltfAccessors.h"
#include "engine/assets/GltfShared.h"
#include "engine/assets/Images.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <numeric>

namespace Engine
{
namespace
{

using Gltf::At;
using Gltf::Mirrored;
using Gltf::ThrowMalformed;
using tinygltf::Value;
using Attributes = std::map<std::string, int>;

/// The library believes the lengths in the header, and descends once for each level of the JSON text.
void CheckContainer(std::string_view bytes)
{
    constexpr std::size_t kHeaderBytes = 20;
    constexpr std::size_t kChunkHeaderBytes = 8;
    constexpr int kDeepestJson = 64;
    // Throws when the four bytes do not fit. The result is widened to `size_t` so that adding
    // lengths from the file does not wrap at 32 bits.
    const auto numberAt = [&](std::size_t offset) {
        std::uint32_t number = 0;
        if (offset + sizeof number > bytes.size())
            ThrowMalformed("header");
        std::memcpy(&number, &bytes[offset], sizeof number);
        return std::size_t{number};
    };
    // The JSON text starts at byte 20. With a JSON length of 100 it ends at 120, so the file has
    // either exactly 120 bytes, or a second chunk: one of 40 bytes needs 120 + 8 + 40 = 168. A
    // JSON length that runs past the end already throws in `numberAt`, which keeps the loop below
    // within the bytes.
    const std::size_t jsonEnd = kHeaderBytes + numberAt(12);
    if (numberAt(8) != bytes.size() ||
        (jsonEnd != bytes.size() && jsonEnd + kChunkHeaderBytes + numberAt(jsonEnd) > bytes.size()))
        ThrowMalformed("header");

    // Counts open brackets outside quoted text, so that deep nesting is refused before the library
    // recurses into it. The 64th level passes and the 65th throws.
    int depth = 0;
    bool inText = false;
    for (std::size_t i = kHeaderBytes; i < jsonEnd; ++i)
    {
        const char letter = bytes[i];
        // Steps over the escaped character too, or else an escaped quote would seem to end the
        // text.
        if (letter == '\\')
            ++i;
        else if (letter == '"')
            inText = !inText;
        else if (!inText && (letter == ']' || letter == '}'))
            --depth;
        else if (!inText && (letter == '[' || letter == '{') && ++depth > kDeepestJson)
            ThrowMalformed("description");
    }
}

tinygltf::Model Parse(std::string_view bytes)
{
    CheckContainer(bytes);
    tinygltf::TinyGLTF library;
    // Accepts each picture without decoding it; `ImageOf` later takes the encoded bytes from the
    // buffer view.
    library.SetImageLoader([](auto...) { return true; }, nullptr);
    library.SetFsCallbacks({}); // A model must not be able to name a file on this machine.

    tinygltf::Model file;
    std::string error, warning;
    // Stays false when the library throws, so both ways of failing meet in the check below, which
    // reports only the first line of the error.
    bool isRead = false;
    try
    {
        isRead =
            library.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()));
    }
    catch (const std::exception& fault) // the library checks some indices only by throwing, e.g. for an empty buffer
    {
        error = fault.what();
    }
    if (!isRead)
        throw AssetError("The model is not valid glTF: " + error.substr(0, error.find('\n')));
    // Only required extensions are checked. One that is merely used, and that this reader does not
    // know, is ignored.
    for (const auto& extension : file.extensionsRequired)
        if (extension != Gltf::kInstancing && extension != Gltf::kUnlit)
            throw AssetError("The model needs the unsupported extension " + extension + ".");
    return file;
}

// Yields a shared null value when the member is missing or `object` is no object, so callers can
// chain without checks: a missing flag reads as false, and a missing list has length 0.
const Value& Member(const Value& object, const std::string& name)
{
    static const Value none;
    return object.Has(name) ? object.Get(name) : none;
}

// An empty list means that the file left the vector out, and gives `whenAbsent`. Otherwise the
// length must match exactly: two numbers for a `Vec3` throw.
template <typename Vector>
Vector VectorOf(const std::vector<double>& numbers, Vector whenAbsent)
{
    if (!numbers.empty() && std::ssize(numbers) != Vector::length())
        ThrowMalformed("vector");
    for (int i = 0; i < std::ssize(numbers); ++i)
        whenAbsent[i] = static_cast<float>(numbers[i]);
    return whenAbsent;
}

// The file stores x, y, z, w, while the quaternion's constructor takes w first.
Quat RotationOf(Vec4 stored)
{
    return {stored.w, stored.x, stored.y, stored.z};
}

// Splits a matrix into translation, rotation and scale, taking the lengths of the columns as the
// scale. A quaternion cannot express a reflection, so a negative determinant is moved into the x
// scale. For a diagonal of -2, 3, 4 the lengths are 2, 3, 4 and the determinant is -24: the scale
// becomes -2, 3, 4, and dividing by it leaves the identity as rotation.
Transform TransformOf(const glm::mat4& matrix)
{
    glm::mat3 axes(matrix);
    Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    if (glm::determinant(axes) < 0)
        scale.x = -scale.x;
    for (int axis = 0; axis < 3; ++axis)
        axes[axis] /= scale[axis];
    return {Vec3(matrix[3]), glm::quat_cast(axes), scale};
}

// A matrix, when present, takes precedence over separate translation, rotation and scale. Its 16
// numbers run column by column, so number 13 lands in `matrix[3][1]`, the y of the translation.
Transform TransformOf(const tinygltf::Node& node)
{
    if (node.matrix.empty())
        return {VectorOf(node.translation, Vec3(0)), RotationOf(VectorOf(node.rotation, Vec4(0, 0, 0, 1))),
                VectorOf(node.scale, Vec3(1))};
    if (node.matrix.size() != 16)
        ThrowMalformed("matrix");
    glm::mat4 matrix(1);
    for (int i = 0; i < 16; ++i)
        matrix[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
    return TransformOf(matrix);
}

// Holds the parsed file and what has been built from it so far. `Read` is good for one call per
// object, since `_indexOf` stays filled and a second call would find no node left to add.
class Reader
{
public:
    // `_indexOf` takes its size from `_file`, so `_file` must stay declared before it.
    explicit Reader(std::string_view bytes) : _file(Parse(bytes)), _indexOf(_file.nodes.size(), -1) {}

    Model Read()
    {
        Model model;
        const std::vector<int> parents = Parents();
        for (int node = 0; node < std::ssize(_file.nodes); ++node)
        {
            // The file may list a child before its parent.
            std::vector<int> unread;
            // Climbs from the node to the nearest ancestor that is already in the model, or to the
            // root. In a cycle the climb would never end, so collecting more nodes than the file
            // has is an error.
            for (int above = node; above >= 0 && _indexOf[above] < 0; above = parents[above])
                if (unread.push_back(above); unread.size() > _file.nodes.size())
                    ThrowMalformed("tree of nodes");
            // Added in reverse, so that a parent precedes its children and its index is known. If
            // node 0 has the root node 2 as parent, `unread` is 0, 2; node 2 gets index 0, then
            // node 0 gets index 1 and parent 0.
            for (auto next = unread.rbegin(); next != unread.rend(); ++next)
            {
                _indexOf[*next] = static_cast<int>(model.nodes.size());
                model.nodes.push_back(NodeOf(_file.nodes[*next]));
                model.nodes.back().parent = parents[*next] < 0 ? -1 : _indexOf[parents[*next]];
            }
        }
        // Kept in the file's order, because `ModelNode::skin` is copied as the file's index.
        for (const auto& skin : _file.skins)
            model.skins.push_back(SkinOf(skin));
        return model;
    }

private:
    // Turns the lists of children around into one parent per node, -1 for a root. A child listed
    // twice throws; cycles are left for `Read` to find.
    std::vector<int> Parents() const
    {
        std::vector<int> parents(_file.nodes.size(), -1);
        for (int node = 0; node < std::ssize(_file.nodes); ++node)
        {
            for (const int child : _file.nodes[node].children)
            {
                if (At(parents, child, "node") >= 0)
                    ThrowMalformed("tree of nodes");
                parents[child] = node;
            }
        }
        return parents;
    }

    // Copies the floats straight into the vectors, so `Vector` must consist of floats without
    // padding. This also serves `glm::mat4`, with a width of 16.
    template <typename Vector>
    std::vector<Vector> Vectors(int accessor) const
    {
        constexpr std::size_t kWidth = sizeof(Vector) / sizeof(float);
        const std::vector<float> numbers = Gltf::ReadFloats(_file, accessor, kWidth);
        std::vector<Vector> vectors(numbers.size() / kWidth);
        if (!numbers.empty())
            std::memcpy(static_cast<void*>(vectors.data()), numbers.data(), numbers.size() * sizeof(float));
        return vectors;
    }

    // An absent attribute gives an empty vector, whereas a present one with a bad index throws.
    template <typename Vector>
    std::vector<Vector> Vectors(const Attributes& attributes, const char* name) const
    {
        return attributes.contains(name) ? Vectors<Vector>(attributes.at(name)) : std::vector<Vector>();
    }

    // Colors may be stored without alpha; those get an alpha of 1. Any other type goes through the
    // four-wide read, which throws unless it fits.
    std::vector<Vec4> Colors(const Attributes& attributes, const char* name) const
    {
        if (!attributes.contains(name) ||
            At(_file.accessors, attributes.at(name), "accessor").type != TINYGLTF_TYPE_VEC3)
            return Vectors<Vec4>(attributes, name);
        std::vector<Vec4> colors;
        for (const Vec3& opaque : Vectors<Vec3>(attributes, name))
            colors.emplace_back(opaque, 1);
        return colors;
    }

    std::shared_ptr<const Image> ImageOf(int texture)
    {
        if (texture < 0)
            return nullptr;
        const int index = At(_file.textures, texture, "texture").source;
        // Keyed by picture rather than texture, so two textures that use the same picture share
        // one `Image`, which is checked once.
        auto& image = _images[index];
        if (!image)
        {
            const tinygltf::Image& stored = At(_file.images, index, "picture");
            const auto bytes = Gltf::ViewBytes(_file, stored.bufferView);
            image = std::make_shared<Image>(Image{stored.name, {bytes.begin(), bytes.end()}});
            CheckImage(*image);
        }
        return image;
    }

    std::shared_ptr<const Material> MaterialOf(int index)
    {
        // Index -1 means no material. Its map entry stays null and is returned as such.
        auto& known = _materials[index];
        if (known || index < 0)
            return known;
        const tinygltf::Material& stored = At(_file.materials, index, "material");
        const auto& surface = stored.pbrMetallicRoughness;
        const Vec4 color = VectorOf(surface.baseColorFactor, Vec4(1));
        Material material{.name = stored.name,
                          .shading = stored.extensions.contains(Gltf::kUnlit) ? Shading::Unlit : Shading::Lit,
                          .color = ColorOfLinear(color, color.a),
                          .albedo = ImageOf(surface.baseColorTexture.index),
                          .glow = ColorOfLinear(VectorOf(stored.emissiveFactor, Vec3(0))),
                          .roughness = static_cast<float>(surface.roughnessFactor),
                          .metalness = static_cast<float>(surface.metallicFactor),
                          .alphaMode = stored.alphaMode == "MASK"    ? AlphaMode::Cutout
                                       : stored.alphaMode == "BLEND" ? AlphaMode::Blend
                                                                     : AlphaMode::Opaque,
                          .alphaCutoff = static_cast<float>(stored.alphaCutoff),
                          .doubleSided = stored.doubleSided};
        // These settings have no field in the glTF material, so they come from the extras. `baked`
        // is applied after the initial shading and so wins over the unlit extension. `lightMap` is
        // an index of a texture, not of a picture: one that is no integer is ignored, one out of
        // range throws.
        material.skin = Member(stored.extras, "skin").Get<bool>();
        if (Member(stored.extras, "baked").Get<bool>())
            material.shading = Shading::Baked;
        if (const Value& lightMap = Member(stored.extras, "lightMap"); lightMap.IsInt())
            material.lightMap = ImageOf(lightMap.GetNumberAsInt());
        if (const Value& scale = Member(stored.extras, "lightScale"); scale.IsNumber())
            material.lightScale = static_cast<float>(scale.GetNumberAsDouble());
        return known = std::make_shared<Material>(std::move(material));
    }

    std::vector<Morph> MorphsOf(const tinygltf::Primitive& primitive, const Value& names) const
    {
        std::vector<Morph> morphs;
        for (std::size_t i = 0; i < primitive.targets.size(); ++i)
        {
            const Attributes& target = primitive.targets[i];
            if (!target.contains("POSITION"))
                continue;
            // A position accessor with neither a view nor sparse data is all zeros, so the target
            // moves nothing and is dropped.
            if (const auto& offsets = At(_file.accessors, target.at("POSITION"), "accessor");
                offsets.bufferView < 0 && !offsets.sparse.isSparse)
                continue;
            // Names are looked up by the target's place in the file, not by the size of `morphs`,
            // so they still fit after a skip: if target 1 of three is dropped, the others keep
            // names 0 and 2.
            morphs.push_back({i < names.ArrayLen() ? names.Get(static_cast<int>(i)).Get<std::string>() : "",
                              Mirrored(Vectors<Vec3>(target, "POSITION")), Mirrored(Vectors<Vec3>(target, "NORMAL"))});
        }
        return morphs;
    }

    Surface SurfaceOf(const tinygltf::Primitive& primitive, const Value& morphNames)
    {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            throw AssetError("The model holds something other than a list of triangles.");
        const Attributes& attributes = primitive.attributes;
        Surface surface{.positions = Mirrored(Vectors<Vec3>(attributes, "POSITION")),
                        .normals = Mirrored(Vectors<Vec3>(attributes, "NORMAL")),
                        .uvs = Vectors<Vec2>(attributes, "TEXCOORD_0"),
                        .lightUvs = Vectors<Vec2>(attributes, "TEXCOORD_1"),
                        .colors = Colors(attributes, "COLOR_0"),
                        .weights = Vectors<Vec4>(attributes, "WEIGHTS_0"),
                        .morphs = MorphsOf(primitive, morphNames),
                        .material = MaterialOf(primitive.material)};
        if (attributes.contains("JOINTS_0"))
        {
            // Four joints per vertex in one flat list: number 6 goes to `joints[1][2]`.
            const auto joints = Gltf::ReadIntegers(_file, attributes.at("JOINTS_0"), 4);
            surface.joints.resize(joints.size() / 4);
            for (std::size_t i = 0; i < joints.size(); ++i)
                surface.joints[i / 4][i % 4] = static_cast<std::uint16_t>(joints[i]);
        }
        // Without indices the vertices are used in order, 0, 1, 2 and so on, so the surface is
        // indexed either way. Mirroring x reverses the way a triangle's corners run, so both kinds
        // of indices pass through `Rewound`.
        if (primitive.indices >= 0)
            surface.indices = Gltf::ReadIntegers(_file, primitive.indices, 1);
        else
        {
            surface.indices.resize(surface.positions.size());
            std::iota(surface.indices.begin(), surface.indices.end(), 0u);
        }
        surface.indices = Gltf::Rewound(std::move(surface.indices));
        return surface;
    }

    std::shared_ptr<const Mesh> MeshOf(int index)
    {
        // Nodes with the same mesh index share one `Mesh`; index -1 stays null. The target names
        // belong to the mesh, so each of its primitives is given the same list.
        auto& known = _meshes[index];
        if (known || index < 0)
            return known;
        const tinygltf::Mesh& stored = At(_file.meshes, index, "mesh");
        Mesh mesh{.name = stored.name};
        for (const auto& primitive : stored.primitives)
            mesh.surfaces.push_back(SurfaceOf(primitive, Member(stored.extras, "targetNames")));
        return known = std::make_shared<Mesh>(std::move(mesh));
    }

    std::vector<Instance> InstancesOf(const Value& stored) const
    {
        Attributes attributes;
        // The extension reaches us as plain JSON values. An entry that is no integer becomes -1,
        // which throws once that attribute is read.
        for (const auto& name : stored.Keys())
            attributes[name] = stored.Get(name).IsInt() ? stored.Get(name).GetNumberAsInt() : -1;
        const auto positions = Vectors<Vec3>(attributes, "TRANSLATION");
        const auto rotations = Vectors<Vec4>(attributes, "ROTATION");
        const auto scales = Vectors<Vec3>(attributes, "SCALE");
        const auto tints = Colors(attributes, "_COLOR_0");

        // The longest of the three lists sets the count; tints do not add instances. With 5
        // positions and no rotations, all 5 get the identity rotation, but with only 3 scales
        // `pick` throws at the fourth instance, because a list must be empty or long enough.
        std::vector<Instance> instances(std::max({positions.size(), rotations.size(), scales.size()}));
        for (int i = 0; i < std::ssize(instances); ++i)
        {
            const auto pick = [i](const auto& values, auto whenAbsent) {
                return values.empty() ? whenAbsent : At(values, i, "instance");
            };
            const Transform place{pick(positions, Vec3(0)), RotationOf(pick(rotations, Vec4(0, 0, 0, 1))),
                                  pick(scales, Vec3(1))};
            instances[i] = {Mirrored(place), pick(tints, Vec4(1))};
        }
        return instances;
    }

    ModelNode NodeOf(const tinygltf::Node& stored)
    {
        ModelNode node{.name = stored.name,
                       .local = Mirrored(TransformOf(stored)),
                       .mesh = MeshOf(stored.mesh),
                       .skin = stored.skin};
        if (const auto instancing = stored.extensions.find(Gltf::kInstancing); instancing != stored.extensions.end())
            node.instances = InstancesOf(Member(instancing->second, "attributes"));
        // Only text becomes a property; extras of other types are left out.
        for (const auto& name : stored.extras.Keys())
            if (const Value& value = stored.extras.Get(name); value.IsString())
                node.properties[name] = value.Get<std::string>();
        return node;
    }

    // Must run after all nodes are read, since `_indexOf` turns the file's joint numbers into
    // indices in the model.
    Skin SkinOf(const tinygltf::Skin& stored) const
    {
        Skin skin;
        for (const int joint : stored.joints)
            skin.jointNodes.push_back(At(_indexOf, joint, "joint"));
        // Without matrices each joint gets a default transform. Otherwise the file holds inverse
        // matrices, which are inverted back into poses before they are split and mirrored.
        if (stored.inverseBindMatrices < 0)
            skin.bindPoses.resize(skin.jointNodes.size());
        else
            for (const glm::mat4& inverse : Vectors<glm::mat4>(stored.inverseBindMatrices))
                skin.bindPoses.push_back(Mirrored(TransformOf(glm::inverse(inverse))));
        return skin;
    }

    const tinygltf::Model _file;
    std::vector<int> _indexOf; ///< For each node of the file, its index in the model.
    // The maps use the file's indices as keys, and keep each object for the next reference to it.
    std::map<int, std::shared_ptr<const Image>> _images;
    std::map<int, std::shared_ptr<const Material>> _materials;
    std::map<int, std::shared_ptr<const Mesh>> _meshes;
};

} // namespace

// The reader is temporary; the shared meshes, materials and pictures live on through the model.
// Validation comes last because it takes the complete model.
Model ReadGlb(std::string_view bytes)
{
    Model model = Reader(bytes).Read();
    Gltf::Validate(model);
    return model;
}

} // namespace Engine
