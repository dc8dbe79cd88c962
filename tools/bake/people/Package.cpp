/*
 * Reads the human package's JSON and binary files and turns them into the engine's space. The body
 * and its fittings go through the same `ReadMesh`; then the body gains its bones, and a fitting
 * its picture, its ties to the body and the vertices it hides. Ties, joints and targets all refer
 * to the body's vertices by index, so their order must stay that of the package.
 */
#include "tools/bake/people/Package.h"

#include "base/Json.h"
#include "base/Text.h"
#include "tools/bake/core/Sources.h"

#include <algorithm>

namespace Bake::People
{
namespace
{

using Base::Json;

std::string InData(const std::string& path)
{
    return std::string(kPackage) + "/public/data/" + path;
}

/// The package is right-handed and in decimetres.
Vec3 ToEngine(Vec3 point)
{
    // Metres, with x mirrored: (1, 2, 3) becomes (-0.1, 0.2, 0.3). There is no shift, so it serves
    // for offsets as well as for points.
    return point * Vec3(-0.1f, 0.1f, 0.1f);
}

Vec3 Triple(const std::vector<Json>& numbers, std::size_t first = 0)
{
    return {numbers.at(first).AsFloat(), numbers.at(first + 1).AsFloat(), numbers.at(first + 2).AsFloat()};
}

/// Only the faces of material 0: in the body, the others are scaffolding.
void ReadFaces(const std::vector<Json>& list, SourceMesh& mesh)
{
    // Faces lie end to end in one list of numbers: the type, the vertices, perhaps a material, the
    // uvs, perhaps normals. Type 43 (1 + 2 + 8 + 32) is a quad of 1 + 4 + 1 + 4 + 4 = 14 numbers.
    // Faces of other materials must still be read through, or the next one would start in the
    // wrong place.
    constexpr int kQuad = 1, kHasMaterial = 2, kHasNormals = 32;
    for (std::size_t next = 0; next < list.size();)
    {
        const auto take = [&] { return list.at(next++).AsInt(); };
        const int type = take();
        std::vector<SourceMesh::Corner> corners(type & kQuad ? 4 : 3);
        for (auto& corner : corners)
            corner.vertex = take();
        const int material = type & kHasMaterial ? take() : 0;
        for (auto& corner : corners)
            corner.uv = take();
        next += type & kHasNormals ? corners.size() : 0;

        // The mirroring into left-handed space reverses the winding.
        for (std::size_t i = 2; i < corners.size() && material == 0; ++i)
            mesh.triangles.push_back({corners[0], corners[i], corners[i - 1]});
    }
}

SourceMesh ReadMesh(const Json& file)
{
    SourceMesh mesh;
    const auto& vertices = file["vertices"].Items();
    for (std::size_t i = 0; i < vertices.size(); i += 3)
        mesh.positions.push_back(ToEngine(Triple(vertices, i)));
    const auto& uvs = file["uvs"].Items().at(0).Items();
    // Turns v over, so that it counts from the other edge of the picture.
    for (std::size_t i = 0; i + 1 < uvs.size(); i += 2)
        mesh.uvs.emplace_back(uvs[i].AsFloat(), 1 - uvs[i + 1].AsFloat());
    ReadFaces(file["faces"].Items(), mesh);

    const auto& bones = file["skinIndices"].Items();
    const auto& weights = file["skinWeights"].Items();
    const auto perVertex = static_cast<std::size_t>(file["influencesPerVertex"].AsInt());
    mesh.influences.resize(mesh.positions.size());
    // The influences are one flat list with a fixed number for each vertex: at 4 apiece, entry 9
    // belongs to vertex 2. Weights of zero are left out, so a vertex may have fewer, or none.
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (const float weight = weights.at(i).AsFloat(); weight > 0)
            mesh.influences.at(i / perVertex).push_back({bones[i].AsInt(), weight});
    return mesh;
}

} // namespace

SourceMesh SourceMesh::Body()
{
    const Json file = Json::Parse(ReadSource(InData("models/human_full_size.json")));
    SourceMesh mesh = ReadMesh(file);
    // Each bone is listed twice, for its head and for its tail. Skins and joints both go by the heads.
    for (const Json& entry : file["bones"].Items())
    {
        const std::string& name = entry["name"].AsString();
        // Cuts the name at the four underscores, or keeps it whole if there are none. No entry is
        // skipped, which keeps parents and skin indices pointing at the right bones.
        Bone& bone = mesh.bones.emplace_back(Bone{name.substr(0, name.find("____")), entry["parent"].AsInt()});
        for (const Json& vertex : file["metadata"]["joint_pos_idxs"][bone.name + "____head"].Items())
            bone.vertices.push_back(vertex.AsInt());
    }
    return mesh;
}

// The file is named after its folder: "hair/bob01" leads to "hair/bob01/bob01.json". A `folder`
// without a slash makes `substr` throw.
SourceMesh SourceMesh::Fitting(const std::string& folder)
{
    const std::string path = InData("proxies/" + folder);
    const Json file = Json::Parse(ReadSource(path + folder.substr(folder.rfind('/')) + ".json"));
    SourceMesh mesh = ReadMesh(file);
    mesh.picture = path + "/" + file["materials"].Items().at(0)["mapDiffuse"].AsString();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
    {
        const auto& vertices = file["ref_vIdxs"].Items().at(i).Items();
        mesh.ties.push_back({{vertices.at(0).AsInt(), vertices.at(1).AsInt(), vertices.at(2).AsInt()},
                             Triple(file["weights"].Items().at(i).Items()),
                             ToEngine(Triple(file["offsets"].Items().at(i).Items()))});
    }
    // The list may hold either booleans or numbers.
    for (const Json& hidden : file["metadata"]["deleteVerts"].Items())
        mesh.hides.push_back(hidden.IsBool() ? hidden.AsBool() : hidden.AsInt() != 0);
    return mesh;
}

std::string SkinPicture(const std::string& name)
{
    const std::string folder = InData("skins/" + name + "/");
    return folder + Json::Parse(ReadSource(folder + name + ".json"))["mapDiffuse"].AsString();
}

Targets::Targets() : _file(SourcePath(InData("targets/targets.bin")), std::ios::binary)
{
    const Json list = Json::Parse(ReadSource(std::string(kPackage) + "/src/json/targets/target-list.json"));
    for (const auto& member : list["targets"].Members())
        _names.push_back(member.first);
    // The blocks in the binary file have no names of their own; a name's place in this sorted list
    // is what finds its block.
    std::ranges::sort(_names);
}

// Adds one target, scaled by `weight`, to the positions in `body`, so that several calls add up.
// With a "?" it calls itself once for each side, at full weight; as every "?" is replaced, it goes
// no deeper.
void Targets::Apply(const std::string& name, float weight, std::vector<Vec3>& body)
{
    if (name.find('?') != std::string::npos)
    {
        const bool spelledOut = name.starts_with("expression/");
        Apply(Base::ReplaceAll(name, "?", spelledOut ? "left" : "l"), weight, body);
        Apply(Base::ReplaceAll(name, "?", spelledOut ? "right" : "r"), weight, body);
        return;
    }
    // Nothing to add, so neither the name nor the file is looked at.
    if (weight == 0)
        return;
    const auto found = std::ranges::find(_names, "data/targets/" + name + ".target");
    if (found == _names.end())
        throw Base::MissingItemError("There is no way to reshape a body called \"" + name + "\".");

    // A block holds three 16-bit numbers for each vertex of the body. `body` must therefore have
    // the package's full count, or the seek lands in the wrong block: with 1000 vertices, the
    // third name's block starts at byte 12000.
    std::vector<std::array<std::int16_t, 3>> offsets(body.size());
    const auto bytes = static_cast<std::streamsize>(offsets.size() * sizeof(offsets[0]));
    if (!_file.seekg((found - _names.begin()) * bytes).read(reinterpret_cast<char*>(offsets.data()), bytes))
        throw Base::Error("The targets of the human package cannot be read.");
    // The numbers are thousandths of a decimetre: 500 at weight 1 moves a vertex by 5 cm.
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] += ToEngine(Vec3(offsets[i][0], offsets[i][1], offsets[i][2])) * (weight * 0.001f);
}

} // namespace Bake::People
