#include "tools/bake/people/PersonModel.h"

#include "engine/render/PlaceModel.h"
#include "tools/bake/kit/Tracer.h"
#include "tools/bake/people/Accessories.h"
#include "tools/bake/people/Clothes.h"
#include "tools/bake/people/Head.h"
#include "tools/bake/people/Painting.h"

#include <algorithm>

namespace Bake::People
{
namespace
{

using Engine::Bone;
using Engine::Landmark;

struct Pieces
{
    Piece skin, beard, eyes, eyeShadows, brows, mouth, hair, outfit, shoes;
    std::vector<Piece> accessories;
};

/// How far each kind of surface may stray, in metres. Triangles cost a software renderer more than pixels do, so a
/// level strays by about a pixel where it takes over: in 720 lines, a pixel spans 4.7 mm at 2.9 m, 7.3 mm at 4.5 m and
/// 10.4 mm at 6.5 m. A face, which is watched, strays by less; the nearest level keeps the look at one metre.
struct DetailLevel
{
    const char* fromMetres; ///< From the camera to the feet.
    const char* toMetres;
    float face, body, hair;
};
constexpr DetailLevel kLevels[] = {{"0", "2.9", 0.00025f, 0.001f, 0.0007f},
                                   {"2.9", "4.5", 0.0016f, 0.0055f, 0.006f},
                                   {"4.5", "6.5", 0.0025f, 0.0075f, 0.008f},
                                   {"6.5", "1000", 0.004f, 0.009f, 0.012f}};

/// What no light reaches lies deep under the clothes, and could only poke through them.
bool IsExposed(const Vertex& vertex)
{
    return vertex.openness > 0.03f;
}

/// Thighs that a skirt covers well above its hem are never seen, but would poke through its front in a stride.
void DropThighsUnderSkirt(Piece& skin, const Piece& outfit, const Figure& figure)
{
    constexpr float kAboveHemMetres = 0.02f;
    constexpr float kReachMetres = 0.08f;
    const Kit::Part cloth = outfit.ToPart();
    const Kit::Tracer tracer({&cloth});
    const float hip = figure.Joint(Bone::RightUpperLeg).y;
    const float knee = figure.Joint(Bone::RightLowerLeg).y;
    const auto covered = [&](const Vertex& vertex) {
        return vertex.position.y < hip && vertex.position.y > knee &&
               vertex.bones[Bone::LeftUpperLeg] + vertex.bones[Bone::RightUpperLeg] > 0.5f &&
               tracer.IsBlocked(vertex.position, vertex.normal, kReachMetres) &&
               tracer.IsBlocked(vertex.position - Engine::kUp * kAboveHemMetres, vertex.normal, kReachMetres);
    };
    skin = skin.Where([&](const Vertex& vertex) { return !covered(vertex); });
}

Pieces MakePieces(const std::string& name, const Description& description, const Figure& figure, Garment shoes)
{
    const Piece body = figure.Skin();
    Garment outfit{GarmentSource(description, "outfit")};
    outfit.piece = figure.Fit(outfit.source);
    TailorOutfit(outfit.piece, figure, description);
    shoes.piece = figure.Fit(shoes.source);

    Pieces made;
    made.skin = body.Where(
        [&](const Vertex& v) { return !outfit.source.hides.at(v.source) && !shoes.source.hides.at(v.source); }, true);
    TuckUnder(outfit.piece, made.skin);
    DropThighsUnderSkirt(made.skin, outfit.piece, figure);
    TuckUnder(outfit.piece, shoes.piece);
    made.hair = FitHair(figure, description);
    Piece dressed = made.skin;
    dressed.Append(outfit.piece);
    made.accessories = MakeAccessories(Description(name, MeasuresOf(figure, body)), figure, dressed);
    made.eyes = MakeEyes(figure, description);

    std::vector<Piece*> shaded{&made.skin, &made.hair, &outfit.piece, &shoes.piece};
    std::vector<const Piece*> blockers{&made.skin, &made.eyes, &made.hair, &outfit.piece, &shoes.piece};
    for (Piece& accessory : made.accessories)
        if (accessory.material->alphaMode != Engine::AlphaMode::Blend)
        {
            shaded.push_back(&accessory);
            blockers.push_back(&accessory);
        }
    MeasureOpenness(shaded, blockers);

    const float cuff = figure.Joint(Bone::RightHand).x - 0.03f;

    made.skin = made.skin.Where(
        [&](const Vertex& v) { return IsExposed(v) || v.bones[Bone::Head] > 0.3f || std::abs(v.position.x) > cuff; },
        true);
    PaintSkin(made.skin, made.hair, figure, description);
    ShadeHair(made.hair);
    PaintOutfit(outfit, figure, description);
    PaintShoes(shoes, figure, description);
    for (Piece& accessory : made.accessories)
        for (Vertex& vertex : accessory.vertices)
            vertex.colour *= Vec4(Vec3(Engine::Lerp(0.45f, 1.0f, vertex.openness)), 1);
    // Drawn single-sided, the outfit needs a back only where its inside shows, at a collar, a cuff or an open front.
    std::vector<const Piece*> cover{&made.skin, &made.eyes, &outfit.piece, &shoes.piece};
    for (const Piece& accessory : made.accessories)
        if (accessory.material->alphaMode == Engine::AlphaMode::Opaque)
            cover.push_back(&accessory);
    FindWhatShowsFromBehind(outfit.piece, cover);
    made.beard = GrowBeard(made.skin, figure, description);
    made.eyeShadows = MakeEyeShadows(figure, made.skin);
    made.brows = MakeBrowsAndLashes(figure, description);
    made.mouth = MakeTeethAndTongue(figure);
    made.outfit = std::move(outfit.piece);
    made.shoes = std::move(shoes.piece);
    return made;
}

Engine::Mesh MeshAt(std::size_t levelIndex, const Pieces& pieces)
{
    const DetailLevel& level = kLevels[levelIndex];
    const bool near = levelIndex == 0;
    const bool far = levelIndex + 1 == std::size(kLevels);
    Engine::Mesh mesh{"Detail" + std::to_string(levelIndex)};
    const auto add = [&](const Piece& piece) {
        if (!piece.triangles.empty())
            mesh.surfaces.push_back(piece.ToSurface(!far));
    };

    // The face is simplified apart from the body, and more finely, but both are drawn as one.
    if (far)
        add(pieces.skin.Simplified(level.face, false));
    else
    {
        Piece skin =
            pieces.skin.Where([](const Vertex& v) { return !v.morphs.empty(); }, true).Simplified(level.face, true);
        skin.Append(pieces.skin.Where([](const Vertex& v) { return v.morphs.empty(); }).Simplified(level.body, true));
        add(skin);
        add(pieces.mouth.Simplified(level.face * 2.5f, false));
    }
    add(pieces.eyes.Simplified(level.face / 2, false));
    // Close up, the inside of the outfit would be drawn behind most of its outside, at the cost of a large share of
    // the picture; further off, its back costs more triangles than it spares pixels.
    Piece outfit = (far ? pieces.outfit.Where(IsExposed, true) : pieces.outfit).Simplified(level.body, !far);
    if (near)
        outfit.Line();
    else
    {
        Engine::Material bothSides = *outfit.material;
        bothSides.doubleSided = true;
        outfit.material = std::make_shared<const Engine::Material>(bothSides);
    }
    add(outfit);
    add(pieces.shoes.Where(IsExposed, true).Simplified(level.body * (near ? 2 : 1.2f), false));
    // Coarser hair cuts corners, and would sink into the scalp.
    Piece hair = pieces.hair.Simplified(level.hair, false);
    for (Vertex& vertex : hair.vertices)
        vertex.position += vertex.normal * (level.hair * 0.6f);
    add(hair);
    for (const Piece& accessory : pieces.accessories)
        add(near ? accessory : accessory.Simplified(level.face, false));
    add(near ? pieces.eyeShadows : Piece());
    add(far ? Piece() : pieces.beard);
    add(pieces.brows.Simplified(level.face / 2, false));
    add(near ? WispsOf(hair) : Piece());
    return mesh;
}

Engine::Skeleton SkeletonOf(const Figure& figure, const Pieces& pieces)
{
    Engine::Skeleton skeleton;
    for (const Bone bone : Base::ValuesOf<Bone>())
        skeleton.joints[bone] = figure.Joint(bone);

    // The vertex that lies furthest in a direction, within a box around a point.
    const auto furthest = [](const Piece& piece, Vec3 centre, Vec3 reach, Vec3 direction) {
        Vec3 best = centre;
        for (const Vertex& vertex : piece.vertices)
            if (glm::all(glm::lessThan(glm::abs(vertex.position - centre), reach)) &&
                glm::dot(vertex.position - best, direction) > 0)
                best = vertex.position;
        return centre + direction * glm::dot(best - centre, direction);
    };
    const Vec3 hip = figure.Joint(Bone::RightUpperLeg);
    const Vec3 ankle = figure.Joint(Bone::RightFoot);
    const Vec3 knee = figure.Joint(Bone::RightLowerLeg);
    const float splay = (knee.x - hip.x) * 0.07f / (hip.y - knee.y);
    auto& marks = skeleton.landmarks;
    marks[Landmark::Mouth] = figure.Mouth();
    marks[Landmark::Breastbone] =
        furthest(pieces.outfit, figure.Joint(Bone::Neck) - Engine::kUp * 0.15f, {0.1f, 0.04f, 0.3f}, Engine::kForward);
    marks[Landmark::Waist] = furthest(pieces.outfit, hip + Engine::kUp * 0.11f, {0.16f, 0.03f, 0.2f}, Engine::kRight);
    marks[Landmark::Thigh] = furthest(pieces.outfit, hip - Engine::kUp * 0.07f, {0.16f, 0.06f, 0.2f}, Engine::kRight) -
                             Engine::kRight * splay;
    marks[Landmark::Heel] = furthest(pieces.shoes, Engine::Flattened(ankle), {0.1f, 0.02f, 0.2f}, -Engine::kForward) +
                            Engine::kForward * 0.015f;
    return skeleton;
}

} // namespace

Engine::Model MakePerson(const std::string& name)
{
    const Description description(name);
    const Garment shoes{GarmentSource(description, "shoes")};
    const Figure figure(description, shoes.source);
    const Pieces pieces = MakePieces(name, description, figure, shoes);
    const Engine::Skeleton skeleton = SkeletonOf(figure, pieces);

    // The bones are the first nodes, so a bone's number is its node's and its joint's.
    Engine::Model model{.skins = {{}}};
    for (const Bone bone : Base::ValuesOf<Bone>())
    {
        const bool isRoot = bone == Bone::Hips;
        const Vec3 local = skeleton.joints[bone] - (isRoot ? Vec3(0) : skeleton.joints[ParentOf(bone)]);
        model.nodes.push_back({Base::NameOf(bone), isRoot ? -1 : static_cast<int>(ParentOf(bone)), {local}});
        model.skins[0].jointNodes.push_back(static_cast<int>(bone));
        model.skins[0].bindPoses.push_back({skeleton.joints[bone]});
    }
    if (!description.Lines("staff").empty())
        model.nodes.front().properties["staff"] = "1";
    for (const Landmark landmark : Base::ValuesOf<Landmark>())
        model.nodes.push_back(
            {Base::NameOf(landmark), 0, {skeleton.landmarks[landmark] - skeleton.joints[Bone::Hips]}});
    for (std::size_t level = 0; level < std::size(kLevels); ++level)
    {
        const auto mesh = std::make_shared<const Engine::Mesh>(MeshAt(level, pieces));
        model.nodes.push_back({.name = mesh->name,
                               .mesh = mesh,
                               .skin = 0,
                               .properties = {{Engine::kDetailFromProperty, kLevels[level].fromMetres},
                                              {Engine::kDetailToProperty, kLevels[level].toMetres}}});
    }
    return model;
}

} // namespace Bake::People
