/*
 * Takes measures from a figure for use as shape values, and turns a description of accessories
 * into pieces weighted to the figure's bones. `MakeAccessories` builds the description, lets nodes
 * land on the dressed body, draws `band` notes along it, and exports the parts, merging those of
 * one material. `Torso` answers what this needs to know of the body: where a thing touches, which
 * way is outward and which bones move a point. Nodes have to be landed first, because both the
 * bone weights and the final place of the meshes come from their world matrices.
 */
#include "tools/bake/people/Accessories.h"

#include "tools/bake/kit/Exporter.h"
#include "tools/bake/kit/Solids.h"
#include "tools/bake/kit/Tracer.h"
#include "tools/bake/people/Painting.h"

#include <algorithm>

namespace Bake::People
{
namespace
{

using Engine::Bone;
using Engine::Normalized;

constexpr float kToleranceMetres = 0.0005f;

/// The outside of the trunk and legs, without the arms and head that would be in a strap's way.
class Torso
{
public:
    Torso(const Piece& dressed, const Figure& figure)
        : _piece(dressed.Where([](const Vertex& vertex) {
              // A vertex stays if less than half of its weight is on the head and arms. The loop
              // relies on the bones from the upper arm to the last finger standing in one row in
              // the enum.
              float elsewhere = vertex.bones[Bone::Head];
              for (const Engine::Side side : Engine::kSides)
                  for (int bone = int(Bone::LeftUpperArmTwist); bone <= int(Bone::LeftLittle3); ++bone)
                      elsewhere += vertex.bones[OnSide(Bone(bone), side)];
              return elsewhere < 0.5f;
          })),
          _part(_piece.ToPart()), _tracer({&_part}), _neck(figure.Joint(Bone::Neck))
    {
    }

    /// Where a thing that comes in along `-outward` towards `point` first touches. A miss leaves the point as it is.
    [[nodiscard]] Vec3 Landing(Vec3 point, Vec3 outward) const
    {
        // Starts 0.3 outside the point and looks 0.6 far, so it finds a surface up to 0.3 to
        // either side. A hit after 0.25 moves the point 0.05 outwards, one after 0.35 moves it
        // 0.05 inwards. `outward` must have length 1 for this to hold.
        constexpr float kFromMetres = 0.3f;
        const auto hit = _tracer.Trace(point + outward * kFromMetres, -outward, 2 * kFromMetres);
        return hit ? point + outward * (kFromMetres - hit->distance) : point;
    }

    /// Away from the spine, and upwards too on the shoulders.
    [[nodiscard]] Vec3 Outward(Vec3 point, bool level) const
    {
        // Measured from a point on the spine at the same height, which gives a level direction.
        // Unless `level` is set, that height stops 0.12 below the neck: a point 0.02 below the
        // neck gets an upward part of 0.10 before normalizing.
        return Normalized(point - Vec3(0, level ? point.y : std::min(point.y, _neck.y - 0.12f), _neck.z));
    }

    /// Smoothed, so that a strap lies flat without following every crease.
    [[nodiscard]] Vec3 NormalAt(Vec3 point) const
    {
        // The outward direction gives a start, so there is a normal even with no vertex near.
        // Vertices that face inwards are left out, or the two sides of a thin layer would cancel
        // out.
        Vec3 normal = Outward(point, false) * 0.3f;
        for (const Vertex& vertex : _piece.vertices)
            if (glm::dot(vertex.normal, Outward(point, false)) > 0)
                normal += vertex.normal * Ramp(0.06f, 0, glm::distance(vertex.position, point));
        return Normalized(normal);
    }

    /// Smoothed over a hand's breadth, so that a strap bends gently.
    [[nodiscard]] BoneWeights BonesAt(Vec3 point) const
    {
        // Measured from the nearest place on the body, because the point itself may hang too far
        // above it to have any vertex in reach.
        const Vec3 centre = _piece.Nearest(point).position;
        BoneWeights bones{};
        for (const Vertex& vertex : _piece.vertices)
            if (const float weight = Ramp(0.035f, 0, glm::distance(vertex.position, centre)); weight > 0)
                for (std::size_t bone = 0; bone < bones.size(); ++bone)
                    bones.at(bone) += weight * vertex.bones.at(bone);
        return bones;
    }

private:
    // The order of these members matters: `_part` is made from `_piece`, and `_tracer` from the
    // address of `_part`.
    Piece _piece;
    Kit::Part _part;
    Kit::Tracer _tracer;
    Vec3 _neck;
};

/// A line through a band's points that lies on the body, and is pulled taut across its hollows.
std::vector<Vec3> LayOn(const Torso& torso, const Kit::Arguments& band, float gap)
{
    const bool closed = band.Get("closed").IsTrue();
    const bool level = band.Get("level").IsTrue();
    std::vector<Vec3> path;
    // The first plain value is the band's size, so its points start at 1.
    for (std::size_t i = 1; i < band.plain.size(); ++i)
        path.push_back(band[i].Vec3());
    path = Kit::Spline(path, band.Get("steps", 5.0f).Whole(), closed);
    // The line wraps round from its last point to its first, so a repeated end point would make a
    // step without length.
    if (closed && glm::distance(path.front(), path.back()) < kToleranceMetres)
        path.pop_back();

    const auto resting = [&](Vec3 point) {
        const Vec3 outward = torso.Outward(point, level);
        return torso.Landing(point, outward) + outward * gap;
    };
    std::ranges::transform(path, path.begin(), resting);
    const std::size_t count = path.size();
    // Each pass pulls a point towards the middle of its neighbours, which shortens the line. Where
    // that would sink below the resting place, the resting place is taken instead, so hollows are
    // bridged and bulges are followed. The ends of an open band stay where they landed.
    for (int pass = 0; pass < 6; ++pass)
        for (std::size_t i = closed ? 0 : 1; i < (closed ? count : count - 1); ++i)
        {
            const Vec3 taut = (path[(i + count - 1) % count] + 2.0f * path[i] + path[(i + 1) % count]) / 4.0f;
            const Vec3 lowest = resting(taut);
            path[i] = glm::dot(taut - lowest, torso.Outward(taut, level)) > 0 ? taut : lowest;
        }
    return path;
}

/// A strap, a chain or a turn of a scarf: an oval section, drawn along the body.
Kit::Part MakeBand(const Torso& torso, const Kit::Note& note)
{
    const Kit::Arguments& band = note.arguments;
    const Vec2 radii = band[0].Vec2() / 2.0f;
    const bool closed = band.Get("closed").IsTrue();
    const bool level = band.Get("level").IsTrue();
    const float folds = band.Number("folds");
    const int sides = folds > 0 ? 15 : 4;
    // Raised by half the thickness, so that the underside and not the middle of the band keeps the
    // gap.
    const std::vector<Vec3> path = LayOn(torso, band, radii.y + band.Number("gap", 0.003f));
    const std::size_t count = path.size();
    const Vec3 colour = Kit::ToLinear(ColourOf(note));
    const Vec3 accent = Kit::ToLinear(band.Get("accent", ColourOf(note)).Vec3());

    Kit::Part part{.style = note.style};
    std::vector<std::vector<Kit::Corner>> rings;
    for (std::size_t i = 0; i < count; ++i)
    {
        // The direction runs from the previous point to the next. At an open end the point itself
        // stands in for the missing neighbour.
        const Vec3 before = path[closed || i > 0 ? (i + count - 1) % count : i];
        const Vec3 along = path[closed || i + 1 < count ? (i + 1) % count : i] - before;
        const Engine::Quat frame =
            Engine::Facing(along, level ? torso.Outward(path[i], true) : torso.NormalAt(path[i]));
        // The strip has no caps, so an open band's ends are squeezed to a twentieth of their
        // thickness.
        const float pinch = closed || (i > 0 && i + 1 < count) ? 1 : 0.05f;
        std::vector<Kit::Corner>& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
        {
            const float angle = 2 * Engine::kPi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
            // With four sides the corners lie at 45 degrees, where the cosine is 0.707. The factor
            // brings them to 1, so that the strap has its full width and thickness.
            const Vec2 round = Vec2(std::cos(angle), std::sin(angle)) * (sides == 4 ? std::sqrt(2.0f) : 1);
            const float fold = 1 + folds * Noise(Vec3(round * 3.5f, 0) + path[i] * 18.0f);
            ring.push_back({.position = path[i] + frame * Vec3(round * radii * Vec2(1, fold * pinch), 0)});
        }
        if (const float bead = band.Number("beads"); bead > 0 && along != Vec3(0))
            for (const float share : {0.0f, 0.5f})
            {
                // The middle points of the profile lie about on the bead's radius, as 0.87² + 0.5²
                // is close to 1.
                Kit::Mesh ball =
                    Kit::Lathe({{0, -bead}, {bead * 0.87f, -bead / 2}, {bead * 0.87f, bead / 2}, {0, bead}}, 7);
                Kit::Transform(ball, Kit::Placement(Engine::Lerp(path[i], path[(i + 1) % count], share) +
                                                    frame * Engine::kUp * bead * 0.6f));
                Kit::SmoothNormals(ball, 90);
                for (Kit::Triangle& triangle : ball)
                    for (Kit::Corner& corner : triangle)
                        corner.colour = Vec4(share == 0 ? accent : colour, 1);
                Kit::Append(part.mesh, ball);
            }
    }

    Kit::Mesh strip;
    for (std::size_t i = 0; i < (closed ? count : count - 1); ++i)
        for (int side = 0; side < sides; ++side)
        {
            const auto& from = rings[i];
            const auto& to = rings[(i + 1) % count];
            const int next = (side + 1) % sides;
            for (Kit::Triangle triangle :
                 {Kit::Triangle{from[side], from[next], to[next]}, {from[side], to[next], to[side]}})
            {
                // Of 15 sides, 3, 8 and 13 get the accent as stripes. Of 4, only side 3 does,
                // which is one edge of the strap.
                for (Kit::Corner& corner : triangle)
                    corner.colour = Vec4(side % 5 == 3 ? accent : colour, 1);
                strip.push_back(triangle);
            }
        }
    // The quarter turns between the sides of a plain strap stay sharp at 50 degrees, while folds
    // are smoothed over.
    Kit::SmoothNormals(strip, folds > 0 ? 120 : 50);
    Kit::Append(part.mesh, strip);
    return part;
}

Piece PieceOf(const Engine::Surface& surface, const std::function<BoneWeights(Vec3)>& bonesAt)
{
    Piece piece{.material = surface.material};
    // A surface may come without texture coordinates or colours, which then become zero and white.
    for (std::size_t i = 0; i < surface.positions.size(); ++i)
        piece.vertices.push_back({.position = surface.positions[i],
                                  .normal = surface.normals[i],
                                  .uv = surface.uvs.empty() ? Vec2(0) : surface.uvs[i],
                                  .colour = surface.colors.empty() ? Vec4(1) : surface.colors[i],
                                  .source = static_cast<int>(i),
                                  .bones = bonesAt(surface.positions[i])});
    for (std::size_t i = 0; i < surface.indices.size(); i += 3)
        piece.triangles.push_back({surface.indices[i], surface.indices[i + 1], surface.indices[i + 2]});
    return piece;
}

} // namespace

Kit::Values MeasuresOf(const Figure& figure, const Piece& skin)
{
    const Vec3 eye = figure.Joint(Bone::RightEye);
    const Vec3 head = figure.Joint(Bone::Head);
    const Vec3 hand = figure.Joint(Bone::LeftHand);
    const Vec3 forearm = Normalized(hand - figure.Joint(Bone::LeftLowerArm));
    const Vec3 wrist = hand - forearm * 0.025f;
    const Vec3 thumbward = figure.Joint(Bone::LeftIndex1) - figure.Joint(Bone::LeftLittle1);
    const Engine::Quat wristFrame = Engine::Facing(forearm, thumbward);

    Kit::Bounds aroundWrist;
    // Starts on the middle plane. The loop below moves it out to the widest skin vertex behind
    // this z and between eye height and 0.02 above it.
    Vec3 ear{0, eye.y, head.z + 0.02f};
    for (const Vertex& vertex : skin.vertices)
    {
        // The conjugate undoes the wrist's turn, so z runs along the forearm here. The vertices
        // kept form a slice 0.024 thick, and the limit of 0.06 shuts out other skin that the same
        // plane cuts.
        if (const Vec3 at = glm::conjugate(wristFrame) * (vertex.position - wrist);
            std::abs(at.z) < 0.012f && glm::length(at) < 0.06f)
            aroundWrist.Add(at);
        if (std::abs(vertex.position.y - eye.y - 0.01f) < 0.01f && vertex.position.z > ear.z)
            ear.x = std::max(ear.x, vertex.position.x);
    }
    return {{"hips", figure.Joint(Bone::Hips)},
            {"chest", figure.Joint(Bone::Chest)},
            {"neck", figure.Joint(Bone::Neck)},
            {"eye", eye},
            {"ear", ear},
            {"wrist", wrist + wristFrame * aroundWrist.Centre()},
            {"wristTurn", Engine::ToEuler(wristFrame)},
            {"wristSize", aroundWrist.Size() / 2.0f}};
}

std::vector<Piece> MakeAccessories(const Description& description, const Figure& figure, const Piece& dressed)
{
    const Torso torso(dressed, figure);
    Kit::Assembly assembly = description.Build(kToleranceMetres);

    // Node 0 stands for the bands, which bend with the body. Every other node is rigid.
    std::vector<BoneWeights> nodeBones(assembly.nodes.size());
    for (std::size_t index = 1; index < assembly.nodes.size(); ++index)
    {
        Kit::Node& node = assembly.nodes[index];
        // `lands` points away from the body. Only the node's position changes; its turn and scale
        // stay.
        if (node.properties.Has("lands"))
            node.world[3] = Vec4(torso.Landing(node.world[3], Normalized(node.properties.Get("lands").Vec3())), 1);
        // A named bone carries the node alone. Otherwise the weights at the node's origin serve
        // for all of it, so that it moves without bending.
        if (const auto bone = Base::EnumNamed<Bone>(node.properties.Text("bone")))
            nodeBones[index][*bone] = 1;
        else
            nodeBones[index] = torso.BonesAt(node.world[3]);
    }
    for (Kit::Part& part : assembly.parts)
        Kit::Transform(part.mesh, assembly.nodes[part.node].world);
    // Added after the loop above because bands are drawn on the body itself and need no node's
    // matrix.
    for (const Kit::Note& note : assembly.notes)
        if (note.command == "band")
            assembly.parts.push_back(MakeBand(torso, note));

    // Pointers are taken only now, since adding a part could move the others in memory.
    std::vector<const Kit::Part*> all;
    for (const Kit::Part& part : assembly.parts)
        all.push_back(&part);
    Kit::Exporter exporter(all, {.name = "Accessories"});
    std::vector<Piece> pieces;
    for (const Kit::Part* part : all)
    {
        // The exporter knows all the parts, but each is exported by itself because its bone
        // weights depend on its node.
        const auto mesh = exporter.MeshOf("", {part});
        for (const Engine::Surface& surface : mesh->surfaces)
        {
            const Piece piece = PieceOf(
                surface, [&](Vec3 point) { return part->node == 0 ? torso.BonesAt(point) : nodeBones[part->node]; });
            const auto alike = std::ranges::find(pieces, piece.material, &Piece::material);
            if (alike == pieces.end())
                pieces.push_back(piece);
            else
                alike->Append(piece);
        }
    }
    return pieces;
}

} // namespace Bake::People
