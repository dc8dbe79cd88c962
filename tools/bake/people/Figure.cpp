/*
 * Shapes a human body from a description and fits meshes to it. The constructor blends targets
 * into _body, copies the result for the face shapes and blends their units into the copies, then
 * scales and moves all of them alike, so that they stay comparable. Fit turns a mesh into a piece:
 * it places the vertices by their ties to the body, merges the package's bones into ours and
 * stores each expression as offsets from rest. Joints are averages of body vertices, so they
 * follow the shape and the scale.
 */
#include "tools/bake/people/Figure.h"

#include "engine/animation/Controls.h"

#include <algorithm>

namespace Bake::People
{
namespace
{

using Engine::Bone;
using Engine::FaceShape;
using Shares = std::vector<std::pair<std::string, float>>;

/// Where each of our bones begins in the package's rig. It takes over the bones below that begin no other.
/// A name that ends in a dot gets the side's letter.
constexpr std::pair<Bone, std::string_view> kSourceBones[] = {
    {Bone::Hips, "spine05"},
    {Bone::Spine, "spine04"},
    {Bone::Ribs, "spine02"},
    {Bone::Chest, "spine01"},
    {Bone::Neck, "neck01"},
    {Bone::Head, "head"},
    {Bone::LeftEye, "eye."},
    {Bone::LeftUpperLeg, "upperleg01."},
    {Bone::LeftLowerLeg, "lowerleg01."},
    {Bone::LeftFoot, "foot."},
    {Bone::LeftToes, "toe3-1."},
    {Bone::LeftCollar, "clavicle."},
    {Bone::LeftShoulder, "shoulder01."},
    {Bone::LeftUpperArm, "upperarm01."},
    {Bone::LeftUpperArmTwist, "upperarm02."},
    {Bone::LeftLowerArm, "lowerarm01."},
    {Bone::LeftLowerArmTwist, "lowerarm02."},
    {Bone::LeftHand, "wrist."},
};

// The right side's bones must follow the order of the left's, as a right bone is looked up by its
// left twin. The table is indexed by the bone's value, so its rows must keep the enum's order up
// to the first finger bone. Fingers have three bones each: the one 4 after LeftThumb1 gives 4 / 3
// + 1 and 4 % 3 + 1, which is "finger2-2.L".
std::string SourceNameOf(Bone bone)
{
    const bool right = bone >= Bone::RightEye;
    const int left =
        static_cast<int>(bone) - (right ? static_cast<int>(Bone::RightEye) - static_cast<int>(Bone::LeftEye) : 0);
    const int finger = left - static_cast<int>(Bone::LeftThumb1);
    const std::string name =
        finger >= 0 ? "finger" + std::to_string(finger / 3 + 1) + "-" + std::to_string(finger % 3 + 1) + "."
                    : std::string(kSourceBones[left].second);
    return name.ends_with('.') ? name + (right ? "R" : "L") : name;
}

struct Expression
{
    FaceShape shape;
    Shares units;
    // Not part of the blended positions: Fit turns the vertices about the jaw's joint, as far as
    // they hang on the jaw.
    float jawDegrees = 0;
};

// Fit adds a vertex's morphs in the order of this table, whatever the values of the shapes are. A
// weight above 1 exaggerates a unit, and one below 0 pushes it the other way.
const Expression kExpressions[] = {
    {FaceShape::Blink, {{"eye-?-closure", 1}}},
    {FaceShape::EyesWide, {{"eye-?-opened-up", 1}}},
    {FaceShape::Squint, {{"eye-?-slit", 1}, {"eye-?-opened-up", 0.7f}}},
    {FaceShape::BrowsDown, {{"eyebrows-?-down", 1.4f}, {"eyebrows-?-inner-up", -0.4f}}},
    {FaceShape::BrowsInnerUp, {{"eyebrows-?-inner-up", 1.05f}, {"eyebrows-?-extern-up", -0.4f}}},
    {FaceShape::BrowsOuterUp,
     {{"eyebrows-?-up", 0.9f}, {"eyebrows-?-inner-up", 0.2f}, {"eyebrows/eyebrows-trans-vert-more", 0.3f}}},
    {FaceShape::BrowCocked, {{"eyebrows-left-up", 1.2f}, {"eyebrows-right-down", 0.9f}, {"eye-right-slit", 0.4f}}},
    {FaceShape::Smile,
     {{"mouth-corner-puller", 0.72f},
      {"mouth-retraction", 0.3f},
      {"mouth/mouth-scale-horiz-incr", 0.25f},
      {"cheek/?-cheek-trans-vert-up", 0.5f},
      {"cheek/?-cheek-inner-inflate", 0.5f},
      {"mouth/mouth-laugh-lines-in", 0.6f}}},
    {FaceShape::Frown, {{"mouth-depression", 1}}},
    {FaceShape::JawOpen, {}, 15},
    {FaceShape::Pucker, {{"mouth-pursing", 1}}},
    {FaceShape::Funnel, {{"mouth-protusion", 1}}},
    {FaceShape::Press, {{"mouth-compression", 0.9f}, {"mouth-depression", 0.3f}}},
    {FaceShape::Stretch, {{"mouth-retraction", 0.7f}}},
    {FaceShape::UpperLipUp, {{"mouth-upward-retraction", 0.45f}, {"mouth-depression-retraction", 0.36f}}},
    {FaceShape::LowerLipDown, {{"mouth-depression-retraction", 1}}},
    {FaceShape::Sneer, {{"nose-?-elevation", 1}}},
};

/// Applied to everybody. The package's faces frown a little at rest, with parted lips, and its necks are long.
const Shares kAtEase{{"eyebrows-?-inner-up", 0.3f},
                     {"eyebrows-?-extern-up", -0.25f},
                     {"mouth-compression", 0.08f},
                     {"mouth-open", -0.06f},
                     {"measure/measure-neckheight-decrease", 0.3f},
                     {"breast/nipple-size-min", 1},
                     {"breast/nipple-point-in", 1},
                     {"breast/breast-point-min", 1}};

/// Splits a number from 0 to 1 over the targets "min", "average" and "max" of a trait.
Shares ThreeWays(const std::string& trait, float value)
{
    // The two shares add up to 1. A value of 0.5 is all "average", 0.75 is half "max" and half
    // "average", and 0.2 is 0.6 "min" and 0.4 "average".
    const float off = 2 * value - 1;
    return {{(off < 0 ? "min" : "max") + trait, std::abs(off)}, {"average" + trait, 1 - std::abs(off)}};
}

Shares OriginsOf(const Description& description)
{
    // Without an origin the three count equally. Only the proportions matter, so (2, 1, 1) gives
    // 0.5, 0.25 and 0.25, but their sum must not be 0.
    const Vec3 origin = description.Line("body").arguments.Get("origin", 1.0f).Vec3();
    const Vec3 shares = origin / (origin.x + origin.y + origin.z);
    return {{"african", shares.x}, {"asian", shares.y}, {"caucasian", shares.z}};
}

/// A name with no folder is a unit of expression, which comes in a form for each origin.
void ApplyAll(const Shares& shares, const Description& description, Targets& targets, std::vector<Vec3>& body)
{
    for (const auto& [name, weight] : shares)
    {
        if (name.find('/') != std::string::npos)
            targets.Apply(name, weight, body);
        else
            for (const auto& [origin, share] : OriginsOf(description))
                targets.Apply("expression/units/" + origin + "/" + name, share * weight, body);
    }
}

} // namespace

Figure::Figure(const Description& description, const SourceMesh& shoes)
    : _source(SourceMesh::Body()), _body(_source.positions)
{
    Targets targets;
    Shape(description, targets);
    AddExpressions(description, targets);

    // The height is measured in shoes, from the soles to the top of the skin. A figure that comes
    // out 1.6 high and should be 1.75 is scaled by about 1.094.
    const float soles = std::ranges::min(Positions(shoes, _body), {}, &Vec3::y).y;
    const float crown = std::ranges::max(Skin().vertices, {}, [](const Vertex& v) { return v.position.y; }).position.y;
    const float scale = description.Line("body").arguments.Number("height", 1.75f) / (crown - soles);
    // The body and its expressions must change together, or the difference in scale or place would
    // show up in the morphs.
    const auto resize = [&](const std::function<Vec3(Vec3)>& change) {
        std::ranges::transform(_body, _body.begin(), change);
        for (std::vector<Vec3>& expression : _expressions)
            std::ranges::transform(expression, expression.begin(), change);
    };
    resize([&](Vec3 point) { return point * scale; });
    // The soles are measured again, because the offsets in the shoes' ties don't grow with the
    // body. Afterwards the shoes stand at y 0 and the hip joints are at z 0.
    const Vec3 origin{0, std::ranges::min(Positions(shoes, _body), {}, &Vec3::y).y, Joint(Bone::LeftUpperLeg).z};
    resize([&](Vec3 point) { return point - origin; });
}

void Figure::Shape(const Description& description, Targets& targets)
{
    constexpr float kChildYears = 11, kYoungYears = 25, kOldYears = 85;
    const Kit::Arguments& body = description.Line("body").arguments;
    const std::string sex = body[0].Text() == "Woman" ? "female" : "male";
    const float years = body.Number("age", kYoungYears);
    // Blends "young" with one neighbour: 18 years are half "child" and half "young", and 55 years
    // are half "young" and half "old".
    const float notYoung = Engine::InverseLerp(kYoungYears, years < kYoungYears ? kChildYears : kOldYears, years);

    for (const auto& [age, ageShare] :
         Shares{{"young", 1 - notYoung}, {years < kYoungYears ? "child" : "old", notYoung}})
    {
        const std::string kind = sex + "-" + age;
        for (const auto& [origin, share] : OriginsOf(description))
            targets.Apply("macrodetails/" + origin + "-" + kind, ageShare * share, _body);
        // The shares of age, muscle and weight are multiplied, so that over all the builds they
        // add up to 1. At 25 years, a muscle of 0.75 and a weight of 0.5 give half
        // "maxmuscle-averageweight" and half "averagemuscle-averageweight".
        for (const auto& [muscle, muscleShare] : ThreeWays("muscle", body.Number("muscle", 0.5f)))
            for (const auto& [weight, weightShare] : ThreeWays("weight", body.Number("weight", 0.5f)))
            {
                const std::string build = kind + "-" + muscle + "-" + weight;
                const float share = ageShare * muscleShare * weightShare;
                targets.Apply("macrodetails/universal-" + build, share, _body);
                targets.Apply("macrodetails/proportions/" + build + "-idealproportions", share / 2, _body);
            }
    }
    ApplyAll(kAtEase, description, targets, _body);
    // The arguments of a `sculpt` line come in pairs, a target and its weight.
    for (const Kit::Note* sculpt : description.Lines("sculpt"))
        for (std::size_t i = 0; i < sculpt->arguments.plain.size(); i += 2)
            targets.Apply(sculpt->arguments[i].Text(), sculpt->arguments[i + 1].Number(), _body);
}

void Figure::AddExpressions(const Description& description, Targets& targets)
{
    // Each face shape starts as a copy of the finished body, so Shape must have run before. A
    // shape that kExpressions leaves out stays at rest.
    _expressions.assign(Engine::Face().size(), _body);
    for (const Expression& expression : kExpressions)
        ApplyAll(expression.units, description, targets, _expressions[static_cast<std::size_t>(expression.shape)]);
}

std::vector<Vec3> Figure::Positions(const SourceMesh& mesh, const std::vector<Vec3>& body) const
{
    // A mesh without ties is the body itself, and its vertices are the body's own.
    if (mesh.ties.empty())
        return body;
    std::vector<Vec3> positions;
    for (const SourceMesh::Tie& tie : mesh.ties)
        positions.push_back(body.at(tie.vertices[0]) * tie.weights.x + body.at(tie.vertices[1]) * tie.weights.y +
                            body.at(tie.vertices[2]) * tie.weights.z + tie.offset);
    return positions;
}

Piece Figure::Fit(const SourceMesh& mesh) const
{
    std::vector<Bone> boneFor;
    for (std::size_t bone = 0; bone < _source.bones.size(); ++bone)
        boneFor.push_back(BoneFor(static_cast<int>(bone)));
    const std::vector<Vec3> positions = Positions(mesh, _body);
    std::vector<std::vector<Vec3>> expressions;
    for (const std::vector<Vec3>& body : _expressions)
        expressions.push_back(Positions(mesh, body));
    const Vec3 hinge = SourceJoint("jaw");

    const auto vertexAt = [&](SourceMesh::Corner corner) {
        Vertex vertex{.position = positions[corner.vertex],
                      .uv = mesh.uvs[corner.uv],
                      .sourceUv = mesh.uvs[corner.uv],
                      .source = corner.vertex};
        // The part of the vertex's weight on the jaw and the bones below it. It is gathered here
        // because our skeleton has no jaw, and its weight goes to another bone.
        float onJaw = 0;
        for (const SourceMesh::Influence& influence : mesh.influences[corner.vertex])
        {
            vertex.bones[boneFor.at(influence.bone)] += influence.weight;
            onJaw += IsAtOrBelow(influence.bone, "jaw") ? influence.weight : 0;
        }
        for (const Expression& expression : kExpressions)
        {
            const Vec3 shaped = expressions.at(static_cast<std::size_t>(expression.shape))[corner.vertex];
            // Half a jaw's weight gives half the way from the unturned to the turned place, so the
            // cheeks stretch instead of tearing. With 0 degrees both places are the same and only
            // the units count.
            const Vec3 turned = Engine::AxisAngle(Engine::kRight, expression.jawDegrees) * (shaped - hinge) + hinge;
            const Vec3 offset = Engine::Lerp(shaped, turned, onJaw) - vertex.position;
            // Offsets under 0.05 mm become exactly 0, so that the test below can find vertices
            // that no expression moves. A vertex ends up with one offset for each expression or
            // with none at all.
            vertex.morphs.push_back(glm::length(offset) < 0.00005f ? Vec3(0) : offset);
        }
        if (std::ranges::all_of(vertex.morphs, [](Vec3 offset) { return offset == Vec3(0); }))
            vertex.morphs.clear();
        return vertex;
    };

    Piece piece;
    // A vertex with two places in the texture becomes two vertices of the piece, which share their
    // `source`.
    std::map<std::pair<int, int>, std::uint32_t> known;
    // The same triangles by the mesh's own vertices. Groups needs them, as the piece's triangles
    // come apart at texture seams and one garment part would count as several.
    std::vector<Piece::Triangle> links;
    for (const auto& corners : mesh.triangles)
    {
        piece.triangles.emplace_back();
        links.emplace_back();
        for (std::size_t i = 0; i < 3; ++i)
        {
            // The size before the push is the index the new vertex will get.
            const auto entry = known.try_emplace({corners[i].vertex, corners[i].uv}, piece.vertices.size());
            if (entry.second)
                piece.vertices.push_back(vertexAt(corners[i]));
            piece.triangles.back()[i] = entry.first->second;
            links.back()[i] = corners[i].vertex;
        }
    }
    const std::vector<int> parts = Groups(positions.size(), links);
    for (Vertex& vertex : piece.vertices)
        vertex.part = parts[vertex.source];
    piece.SmoothNormals();
    return piece;
}

Vec3 Figure::Joint(Bone bone) const
{
    return SourceJoint(SourceNameOf(bone));
}

Vec3 Figure::Mouth() const
{
    return (SourceJoint("oris01") + SourceJoint("oris05")) / 2.0f;
}

Vec3 Figure::SourceJoint(std::string_view name) const
{
    const auto bone = std::ranges::find(_source.bones, name, &SourceMesh::Bone::name);
    if (bone == _source.bones.end())
        throw Base::MissingItemError("The human package has no bone " + std::string(name) + ".");
    // Taken from the body at rest as it is now, so a joint asked for before the constructor's
    // resizing differs from one asked for after it.
    Vec3 sum{0};
    for (const int vertex : bone->vertices)
        sum += _body.at(vertex);
    return sum / static_cast<float>(bone->vertices.size());
}

bool Figure::IsAtOrBelow(int bone, std::string_view name) const
{
    // Climbs from parent to parent, and a negative index ends the search above the root.
    return bone >= 0 && (_source.bones[bone].name == name || IsAtOrBelow(_source.bones[bone].parent, name));
}

Bone Figure::BoneFor(int sourceBone) const
{
    if (sourceBone < 0)
        return Bone::Hips;
    const std::string& name = _source.bones[sourceBone].name;
    if (name.starts_with("toe"))
        return name.ends_with('L') ? Bone::LeftToes : Bone::RightToes;
    // Only eyeballs turn with the eyes, and they are bound by hand.
    for (const Bone bone : Base::ValuesOf<Bone>())
        if (SourceNameOf(bone) == name && !name.starts_with("eye."))
            return bone;
    // A bone with no match takes that of its nearest matched ancestor: "spine03" is not in
    // kSourceBones, so its parent decides. Past the root the hips take what is left.
    return BoneFor(_source.bones[sourceBone].parent);
}

} // namespace Bake::People
