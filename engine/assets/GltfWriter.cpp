/*
 * Turns a model into the bytes of a binary glTF file. WriteGlb validates the model, the
 * constructor of Writer builds the whole document, and Bytes only serialises it. Nodes are stored
 * in the model's order, and storing one pulls in its mesh, materials and pictures on first use;
 * later uses find their index in _written. Vertex data, indices, matrices and encoded pictures all
 * go into one buffer, through AddView. Positions, normals and transforms are mirrored on the way,
 * and triangles rewound to match.
 */
#include "engine/assets/AssetError.h"
#include "engine/assets/Gltf.h"
#include "engine/assets/GltfShared.h"
#include "engine/assets/Images.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>

namespace Engine
{
namespace
{

using Gltf::Mirrored;
using tinygltf::Value;

// The index returned is how other parts of the document refer to the item.
template <typename T>
int Append(std::vector<T>& list, T item)
{
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

std::vector<double> Numbers(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

// Scaling the columns of the rotation makes the scale act before the rotation, and the last column
// moves the result into place.
glm::mat4 MatrixOf(const Transform& place)
{
    glm::mat4 matrix = glm::mat4_cast(place.rotation);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= place.scale[axis];
    matrix[3] = Vec4(place.position, 1);
    return matrix;
}

class Writer
{
public:
    // The buffer must exist before the first AddView, and the scene before the first node without
    // a parent.
    explicit Writer(const Model& model)
    {
        _file.asset.version = "2.0";
        _file.asset.generator = "kestrow-bake";
        _file.buffers.emplace_back();
        _file.defaultScene = Append(_file.scenes, {});
        for (const ModelNode& node : model.nodes)
        {
            // Validate has shown that a parent comes before its children, so it is already in the
            // list. Nodes keep their numbers from the model, which is why parents and joints need
            // no translation.
            const int index = Append(_file.nodes, NodeOf(node));
            (node.parent < 0 ? _file.scenes[0].nodes : _file.nodes[node.parent].children).push_back(index);
        }
        // Skins keep their order too, so the skin numbers that the nodes already hold fit the list
        // made here.
        for (const Skin& skin : model.skins)
            AddSkin(skin);
        // Without any data no view refers to the buffer, so it can go without leaving a dangling
        // index.
        if (_file.buffers[0].data.empty())
            _file.buffers.clear();
    }

    std::string Bytes() const
    {
        std::ostringstream bytes;
        tinygltf::TinyGLTF library;
        // The pictures already lie in the buffer in encoded form, so the library needs no callback
        // to write them.
        library.SetImageWriter(nullptr, nullptr);
        // The last two arguments turn indented text off and the binary container on.
        if (!library.WriteGltfSceneToStream(&_file, bytes, false, true))
            throw AssetError("The model cannot be written.");
        return std::move(bytes).str();
    }

private:
    // An extension is listed once, however many materials or nodes use it.
    void Use(const char* extension)
    {
        if (std::ranges::find(_file.extensionsUsed, extension) == _file.extensionsUsed.end())
            _file.extensionsUsed.emplace_back(extension);
    }

    int AddView(const void* data, std::size_t size)
    {
        auto& buffer = _file.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        // The offset is taken before the bytes are added.
        view.byteOffset = buffer.size();
        view.byteLength = size;
        const auto* bytes = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size);
        // Padding to a multiple of 4 keeps the next view aligned for floats, and is not part of
        // this view's length. After 6 bytes at offset 0 the buffer holds 8, and the next view
        // starts at 8.
        buffer.resize((buffer.size() + 3) / 4 * 4);
        return Append(_file.bufferViews, std::move(view));
    }

    // The values are copied as raw bytes, tightly packed, so the layout of T must be just what the
    // type and component type describe: three floats for a VEC3 of floats, for example.
    template <typename T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT)
    {
        tinygltf::Accessor accessor;
        accessor.bufferView = AddView(values.data(), values.size() * sizeof(T));
        accessor.count = values.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return Append(_file.accessors, std::move(accessor));
    }

    /// The format asks for the bounds of every list of positions.
    int AddPositions(const std::vector<Vec3>& positions)
    {
        const int index = AddAccessor(Mirrored(positions), TINYGLTF_TYPE_VEC3);
        // The list must not be empty. PrimitiveOf is called only for surfaces with indices, and
        // Validate has matched those to existing positions. The bounds are taken after mirroring,
        // since that swaps the ends of x: 1 to 3 becomes -3 to -1.
        Vec3 low = Mirrored(positions.front());
        Vec3 high = low;
        for (const Vec3& position : positions)
        {
            low = glm::min(low, Mirrored(position));
            high = glm::max(high, Mirrored(position));
        }
        _file.accessors[index].minValues = Numbers(low);
        _file.accessors[index].maxValues = Numbers(high);
        return index;
    }

    /// An accessor with no data reads as zeros.
    int AddZeros(std::size_t count)
    {
        tinygltf::Accessor accessor;
        accessor.count = count;
        accessor.type = TINYGLTF_TYPE_VEC3;
        accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.minValues = accessor.maxValues = {0, 0, 0};
        return Append(_file.accessors, std::move(accessor));
    }

    // Stores a picture as it is, without encoding it again, and returns the index of the texture
    // that wraps it, not that of the image.
    int TextureOf(const Image& image)
    {
        if (const auto known = _written.find(&image); known != _written.end())
            return known->second;
        CheckImage(image);
        tinygltf::Image stored;
        stored.name = image.name;
        // CheckImage has let through only PNG and JPEG, so there is a first byte, and it tells the
        // two apart.
        stored.mimeType = image.encoded.front() == 0xFF ? "image/jpeg" : "image/png";
        stored.bufferView = AddView(image.encoded.data(), image.encoded.size());
        tinygltf::Texture texture;
        texture.source = Append(_file.images, std::move(stored));
        return _written[&image] = Append(_file.textures, std::move(texture));
    }

    // Returns the index of the stored material. Its textures are stored on the way, so they come
    // before it in the buffer.
    int MaterialOf(const Material& material)
    {
        if (const auto known = _written.find(&material); known != _written.end())
            return known->second;
        tinygltf::Material stored;
        stored.name = material.name;
        auto& surface = stored.pbrMetallicRoughness;
        // The file wants factors in linear light. Alpha is no colour and goes in unchanged.
        surface.baseColorFactor = Numbers(LinearOf(material.color));
        surface.baseColorFactor.push_back(material.color.a);
        surface.baseColorTexture.index = material.albedo ? TextureOf(*material.albedo) : -1;
        surface.roughnessFactor = material.roughness;
        surface.metallicFactor = material.metalness;
        stored.emissiveFactor = Numbers(LinearOf(material.glow));
        // The number of the mode picks its name, so this order must follow that of the
        // enumeration.
        stored.alphaMode = std::array{"OPAQUE", "MASK", "BLEND"}[static_cast<std::size_t>(material.alphaMode)];
        stored.alphaCutoff = material.alphaCutoff;
        stored.doubleSided = material.doubleSided;

        // These have no field of their own in a glTF material, so they travel as extras. That
        // includes the light map, as a texture index.
        Value::Object extras{{"baked", Value(material.shading == Shading::Baked)},
                             {"skin", Value(material.skin)},
                             {"lightScale", Value(double{material.lightScale})}};
        if (material.lightMap)
            extras["lightMap"] = Value(TextureOf(*material.lightMap));
        stored.extras = Value(std::move(extras));
        // Whatever is not lit gets the same extension, and only the extra "baked" tells baked
        // shading from the rest.
        if (material.shading != Shading::Lit)
        {
            stored.extensions[Gltf::kUnlit] = Value(Value::Object{});
            Use(Gltf::kUnlit);
        }
        return _written[&material] = Append(_file.materials, std::move(stored));
    }

    // The surface needs at least one position. The morph names are those of the whole mesh, and
    // their order sets the order of the targets.
    tinygltf::Primitive PrimitiveOf(const Surface& surface, const std::vector<std::string>& morphNames)
    {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = surface.material ? MaterialOf(*surface.material) : -1;
        primitive.indices =
            AddAccessor(Gltf::Rewound(surface.indices), TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);

        primitive.attributes["POSITION"] = AddPositions(surface.positions);
        // An absent attribute is left out, because an accessor must have at least one element. The
        // format is the type, with a component type where it is not float.
        const auto add = [&](const char* name, const auto& values, auto... format) {
            if (!values.empty())
                primitive.attributes[name] = AddAccessor(values, format...);
        };
        add("NORMAL", Mirrored(surface.normals), TINYGLTF_TYPE_VEC3);
        add("TEXCOORD_0", surface.uvs, TINYGLTF_TYPE_VEC2);
        add("TEXCOORD_1", surface.lightUvs, TINYGLTF_TYPE_VEC2);
        add("COLOR_0", surface.colors, TINYGLTF_TYPE_VEC4);
        add("JOINTS_0", surface.joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        add("WEIGHTS_0", surface.weights, TINYGLTF_TYPE_VEC4);

        // In the file, all surfaces of a mesh have the same morphs.
        for (const auto& name : morphNames)
        {
            auto& target = primitive.targets.emplace_back();
            // Morphs are matched by name, not by place. If one surface has "smile" and another
            // "smile" and "blink", the first gets a "blink" target of zeros, so that target 1
            // means the same in both.
            const auto morph = std::ranges::find(surface.morphs, name, &Morph::name);
            const bool isOwn = morph != surface.morphs.end();
            target["POSITION"] = isOwn ? AddPositions(morph->positionOffsets) : AddZeros(surface.positions.size());
            if (isOwn && !morph->normalOffsets.empty())
                target["NORMAL"] = AddAccessor(Mirrored(morph->normalOffsets), TINYGLTF_TYPE_VEC3);
        }
        return primitive;
    }

    // Returns -1, which a node reads as no mesh, when no surface has triangles. That answer is
    // remembered like any other.
    int MeshOf(const Mesh& mesh)
    {
        if (const auto known = _written.find(&mesh); known != _written.end())
            return known->second;
        // Each name is kept once, in the order in which it is first met. PrimitiveOf makes its
        // targets in this order.
        std::vector<std::string> morphNames;
        for (const Surface& surface : mesh.surfaces)
            for (const Morph& morph : surface.morphs)
                if (std::ranges::find(morphNames, morph.name) == morphNames.end())
                    morphNames.push_back(morph.name);

        tinygltf::Mesh stored;
        stored.name = mesh.name;
        for (const Surface& surface : mesh.surfaces)
            if (!surface.indices.empty())
                stored.primitives.push_back(PrimitiveOf(surface, morphNames));
        // The targets themselves have no names, so these go into the extras, in the same order.
        if (!morphNames.empty())
            stored.extras =
                Value(Value::Object{{"targetNames", Value(Value::Array(morphNames.begin(), morphNames.end()))}});
        return _written[&mesh] = stored.primitives.empty() ? -1 : Append(_file.meshes, std::move(stored));
    }

    // Splits the instances into four parallel lists, one accessor each. Entry i of every list
    // belongs to instance i, so all four have the same length.
    Value InstancesOf(const std::vector<Instance>& instances)
    {
        std::vector<Vec3> positions, scales;
        std::vector<Vec4> rotations, tints;
        for (const Instance& instance : instances)
        {
            const Transform place = Mirrored(instance.place);
            positions.push_back(place.position);
            // The file keeps w last, though the constructor of the quaternion takes it first.
            rotations.emplace_back(place.rotation.x, place.rotation.y, place.rotation.z, place.rotation.w);
            scales.push_back(place.scale);
            tints.push_back(instance.tint);
        }
        Use(Gltf::kInstancing);
        // The underscore marks the tint as an attribute of our own, which the extension does not
        // define.
        const Value::Object attributes{{"TRANSLATION", Value(AddAccessor(positions, TINYGLTF_TYPE_VEC3))},
                                       {"ROTATION", Value(AddAccessor(rotations, TINYGLTF_TYPE_VEC4))},
                                       {"SCALE", Value(AddAccessor(scales, TINYGLTF_TYPE_VEC3))},
                                       {"_COLOR_0", Value(AddAccessor(tints, TINYGLTF_TYPE_VEC4))}};
        return Value(Value::Object{{"attributes", Value(attributes)}});
    }

    tinygltf::Node NodeOf(const ModelNode& node)
    {
        tinygltf::Node stored;
        stored.name = node.name;
        const Transform local = Mirrored(node.local);
        stored.translation = Numbers(local.position);
        stored.rotation = {local.rotation.x, local.rotation.y, local.rotation.z, local.rotation.w};
        stored.scale = Numbers(local.scale);
        // This may store the mesh and all that it uses, before the node itself is in the list.
        stored.mesh = node.mesh ? MeshOf(*node.mesh) : -1;
        stored.skin = node.skin;
        if (!node.instances.empty())
            stored.extensions[Gltf::kInstancing] = InstancesOf(node.instances);
        Value::Object extras;
        // Properties become extras under their own names. A node without any gets no extras at
        // all.
        for (const auto& [name, value] : node.properties)
            extras[name] = Value(value);
        if (!extras.empty())
            stored.extras = Value(std::move(extras));
        return stored;
    }

    // The file wants the inverse of each bind pose. Mirroring comes before inverting, so that the
    // matrices live in the same space as the mirrored nodes and vertices. Validate has made sure
    // that there is one for each joint, in the same order.
    void AddSkin(const Skin& skin)
    {
        std::vector<glm::mat4> inverses;
        for (const Transform& pose : skin.bindPoses)
            inverses.push_back(glm::inverse(MatrixOf(Mirrored(pose))));
        tinygltf::Skin stored;
        stored.joints = skin.jointNodes;
        stored.inverseBindMatrices = AddAccessor(inverses, TINYGLTF_TYPE_MAT4);
        _file.skins.push_back(std::move(stored));
    }

    tinygltf::Model _file;
    // The keys are addresses, so equal pictures in two objects are stored twice, and the model
    // must stay in place while it is written. A picture maps to its texture.
    std::map<const void*, int> _written; ///< The index in the file of each mesh, material and picture.
};

} // namespace

std::string WriteGlb(const Model& model)
{
    // The writer relies on these checks for its parent indices, its joints and its bounds, so they
    // must come first.
    Gltf::Validate(model);
    return Writer(model).Bytes();
}

} // namespace Engine
