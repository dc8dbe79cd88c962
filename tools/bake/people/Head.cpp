/*
 * Makes what sits in or on a person's head: eyeballs, the film that shades them, brows and lashes,
 * teeth and tongue, and hair. Meshes are fitted to the `Figure`, then their vertices are moved,
 * bound or tinted. Where a picture is needed, a brush looks up the source texture through
 * `sourceUv`, and the result is laid out by `uv`. The film, the mouth and the shading of hair keep
 * their colour in the vertices instead. `FitHair` must come before `WispsOf`, which needs its
 * material and `cutOut`, and `ShadeHair` reads an `openness` that has to be measured first.
 */
#include "tools/bake/people/Head.h"

#include "engine/animation/Controls.h"
#include "tools/bake/people/Painting.h"

#include <algorithm>

namespace Bake::People
{
namespace
{

using Engine::AlphaMode;
using Engine::Bone;
using Engine::Lerp;

Vec3 Linear(Vec3 colour)
{
    return Kit::ToLinear(colour);
}

// Clears the weights that came with the fit before giving the full weight to one bone; otherwise
// the vertex would still be pulled by its former bones.
void BindTo(Bone bone, Vertex& vertex)
{
    vertex.bones = {};
    vertex.bones[bone] = 1;
}

/// The fronts of both eyeballs, with the texture laid on flat from ahead and `swell` metres to spare.
Piece Eyeballs(const Figure& figure, float swell)
{
    constexpr int kSides = 16;
    // Angles away from straight ahead. Ring 0 is a single point held by 16 vertices, and 105
    // reaches past the widest part of the ball, so that its rim lies behind the lids.
    constexpr float kRingDegrees[] = {0, 12, 24, 36, 50, 66, 84, 105};

    // The package's eyes tell how large a ball fills the lids.
    const Piece fitted = figure.Fit(SourceMesh::Fitting("eyes/Low-Poly"));
    // The radius is the distance from the eye's joint to the foremost point of the fitted eyes. It
    // is measured at the right eye and used for both.
    const Vec3 right = figure.Joint(Bone::RightEye);
    const float radius =
        std::ranges::max(fitted.vertices, {}, [](const Vertex& v) { return v.position.z; }).position.z - right.z;

    Piece eyes;
    for (const Bone bone : {Bone::LeftEye, Bone::RightEye})
        for (const float ring : kRingDegrees)
            for (int side = 0; side < kSides; ++side)
            {
                const auto index = static_cast<std::uint32_t>(eyes.vertices.size());
                // Tilts the forward axis by `ring` and then spins it round to this side, which
                // gives the direction from the ball's centre.
                const Engine::Quat round =
                    Engine::AxisAngle(Engine::kForward, 360.0f * static_cast<float>(side) / kSides);
                const Vec3 outward = round * Engine::AxisAngle(Engine::kUp, ring) * Engine::kForward;
                // The distance from the middle of the texture grows evenly with the angle: ring
                // 105 lies 105 / 220 = 0.48 from the middle, just inside the picture. `MakeEyes`
                // multiplies by the same 220 to get degrees back, so the two must change together.
                // Both eyes share one layout and hence one picture.
                const Vec2 uv = 0.5f + Vec2(round * Engine::kRight) * (ring / 220);
                Vertex& vertex =
                    eyes.vertices.emplace_back(Vertex{figure.Joint(bone) + outward * (radius + swell), outward, uv, uv,
                                                      Vec4(1), 1, static_cast<int>(index)});
                BindTo(bone, vertex);
                // Wraps at the end of a ring: for side 15 this is index - 15, the first vertex of
                // the same ring.
                const std::uint32_t next = index - side + (side + 1) % kSides;
                // Ring 0 has no ring before it to join. Without the test the second eye would be
                // tied to the last ring of the first.
                if (ring > 0)
                    eyes.triangles.push_back({index - kSides, index, next});
                // Between ring 0 and ring 12 one triangle per side is enough, since the second
                // would have two corners at the same point.
                if (ring > kRingDegrees[1])
                    eyes.triangles.push_back({index - kSides, next, next - kSides});
            }
    return eyes;
}

/// Keeps a fringe out of the eyes: swings it round to the person's right by `degrees`, and shortens it by `metres`.
void CombAside(Piece& hair, const Figure& figure, float degrees, float metres)
{
    // The hair is swung about an upright axis through the head, with heights counted from the
    // level of the eyes.
    const Vec3 centre{0, figure.Joint(Bone::RightEye).y, figure.Joint(Bone::Head).z + 0.01f};
    for (Vertex& vertex : hair.vertices)
    {
        Vec3 at = vertex.position - centre;
        const float yaw = Engine::YawOf(at);
        // How much of the sweep a vertex takes. It fades out between yaw -8 and -30 on one side
        // and from 15 to 125 on the other, and with height, to nothing 11 cm above the eyes, so
        // that the roots stay put. At eye level and yaw 70 the share is 0.5, and a sweep of 40
        // degrees turns the vertex by 20.
        const float share = Ramp(-30, -8, yaw) * Engine::InverseLerp(125, 15, yaw) * Ramp(0.11f, 0, at.y);
        at = Engine::AxisAngle(Engine::kUp, degrees * share) * (at + Engine::kUp * (metres * share));
        // Swept hair is also drawn in towards the middle, by up to 8% at a full 40 degrees.
        vertex.position = centre + at * Vec3(Lerp(1.0f, 0.92f, share * degrees / 40), 1, 1);
    }
}

} // namespace

// Paints the eye by its angle from the middle of the pupil, in layers that go over one another:
// the iris, its dark rim, the pupil and last the white.
Piece MakeEyes(const Figure& figure, const Description& description)
{
    constexpr float kPupilDegrees = 10.5f, kIrisDegrees = 27;
    const Vec3 iris = ColourOf(description.Line("eyes"));
    Piece eyes = Eyeballs(figure, 0);
    const Engine::Pixels picture = Paint(eyes, 256, [&](const Texel& texel) {
        const Vec2 fromCentre = (texel.sourceUv - 0.5f) * 220.0f;
        const float degrees = glm::length(fromCentre);
        // The lower bound keeps the very middle, where the length is 0, from dividing by zero.
        const Vec2 ray = fromCentre / std::max(degrees, 0.01f);
        // The noise changes fast with the direction and slowly with the distance, which draws it
        // out into streaks that run from the pupil outwards.
        const float fibres = Noise({ray * 11.0f, degrees * 0.1f}) * 0.3f + Noise({ray * 4.0f, degrees * 0.3f}) * 0.15f;

        Vec3 colour = Lerp(iris * Vec3(1.1f, 0.92f, 0.65f), iris, Ramp(kPupilDegrees, 17, degrees)) * (1 + fibres);
        // Darkens the last 5 degrees of the iris, from 22 to 27, down to 35%.
        colour *= Lerp(1.0f, 0.35f, Ramp(kIrisDegrees - 5, kIrisDegrees, degrees));
        colour = Lerp(Vec3(0.02f), colour, Ramp(kPupilDegrees - 1, kPupilDegrees + 1, degrees));
        // The white reddens away from the iris. The fibres shift where that happens, so the border
        // is ragged.
        const Vec3 white =
            Lerp(Vec3(0.88f, 0.86f, 0.84f), Vec3(0.8f, 0.62f, 0.58f), Ramp(40, 85, degrees + 25 * fibres));
        return Vec4(Lerp(colour, white, Ramp(kIrisDegrees - 1, kIrisDegrees + 2, degrees)), 1);
    });
    eyes.material = Textured({.name = "Eyes", .roughness = 0.26f}, picture);
    return eyes;
}

Piece MakeEyeShadows(const Figure& figure, const Piece& skin)
{
    Piece film = Eyeballs(figure, 0.0003f);
    // Only the skin blocks the light here, so a low openness means that a lid is close by.
    MeasureOpenness({&film}, {&skin});
    for (Vertex& vertex : film.vertices)
    {
        // Undoes the binding to the eye bones from `Eyeballs`: the shadow must stay under the lids
        // while the balls turn.
        BindTo(Bone::Head, vertex);
        const float underTheLid = Ramp(-0.3f, 0.3f, vertex.normal.y);
        // The shadow lies in the alpha. A fully covered vertex gets 0.6 on the upper part of the
        // ball and 0.25 on the lower; from an openness of 0.75 on, it vanishes.
        vertex.colour = {0.02f, 0.008f, 0.006f, Ramp(0.75f, 0, vertex.openness) * Lerp(0.25f, 0.6f, underTheLid)};
    }
    film.material = std::make_shared<const Engine::Material>(
        Engine::Material{.name = "EyeShadows", .shading = Engine::Shading::Unlit, .alphaMode = AlphaMode::Blend});
    return film;
}

// Joins two fittings into one piece with one picture. The source pictures give only the alpha; the
// colour comes from the description.
Piece MakeBrowsAndLashes(const Figure& figure, const Description& description)
{
    const Kit::Arguments& eyes = description.Line("eyes").arguments;
    const Vec3 browColour = eyes.Get("browColour", ColourOf(description.Line("hair")) * 0.7f).Vec3();
    const SourceMesh brows = SourceMesh::Fitting("eyebrows/" + eyes.Text("brows", "eyebrow001"));
    const SourceMesh lashes = SourceMesh::Fitting("eyelashes/" + eyes.Text("lashes", "Eyelashes01"));
    const std::array pictures{LoadPicture(brows.picture), LoadPicture(lashes.picture)};

    Piece both;
    for (const int part : {0, 1})
    {
        Piece piece = figure.Fit(part == 0 ? brows : lashes);
        for (Vertex& vertex : piece.vertices)
        {
            // Tells the brush below which of the two pictures a texel belongs to.
            vertex.part = part;
            vertex.position.z += part == 0 ? 0.0007f : 0;
            // Stacks the two layouts, brows in the first half of v and lashes in the second: v =
            // 0.5 becomes 0.25 for a brow and 0.75 for a lash. `sourceUv` stays as it was, for
            // looking up the source picture.
            vertex.uv = {vertex.uv.x, (vertex.uv.y + static_cast<float>(part)) / 2};
            BindTo(Bone::Head, vertex);
        }
        both.Append(piece);
    }
    const Vec2 strength{eyes.Number("browStrength", 1.4f), eyes.Number("lashStrength", 0.6f)};
    const Engine::Pixels picture = Paint(both, 512, [&](const Texel& texel) {
        const Vec3 colour = texel.part == 0 ? browColour : browColour * 0.35f;
        // A strength above 1 may push the alpha past 1; `Paint` clamps it.
        return Vec4(colour, Sample(pictures.at(texel.part), texel.sourceUv).a * strength[texel.part]);
    });
    both.material =
        Textured({.name = "Brows", .roughness = 1, .alphaMode = AlphaMode::Blend, .doubleSided = true}, picture);
    return both;
}

Piece MakeTeethAndTongue(const Figure& figure)
{
    constexpr float kSeenMetres = 0.05f;
    constexpr auto kJaw = static_cast<std::size_t>(Engine::FaceShape::JawOpen);
    const float lips = figure.Mouth().z;
    Piece mouth{.material =
                    std::make_shared<const Engine::Material>(Engine::Material{.name = "Mouth", .roughness = 0.7f})};
    for (const char* folder : {"teeth/Teeth_Base", "tongue/tongue01"})
    {
        const SourceMesh source = SourceMesh::Fitting(folder);
        const Engine::Pixels picture = LoadPicture(source.picture);
        Piece piece =
            figure.Fit(source).Where([&](const Vertex& v) { return v.position.z > lips - kSeenMetres; }, true);
        // Green less three quarters of red, summed over a part, tells teeth from flesh: (0.9,
        // 0.85) gives 0.175, but (0.8, 0.4) gives -0.2. Deciding by the sum keeps a tooth from
        // being coloured half as gum.
        std::map<int, float> whiteness;
        for (const Vertex& vertex : piece.vertices)
            whiteness[vertex.part] += glm::dot(Sample(picture, vertex.sourceUv), Vec4(-0.75f, 1, 0, 0));
        for (Vertex& vertex : piece.vertices)
        {
            // What sinks by more than 1 mm as the jaw opens belongs to the lower jaw.
            const bool isTooth = whiteness[vertex.part] > 0;
            // Speech shows the upper teeth. The lower ones stand back, in the shade.
            const bool isLower = !vertex.morphs.empty() && vertex.morphs[kJaw].y < -0.001f;
            vertex.position -= isLower ? Vec3(0, 0.004f, 0.003f) : Vec3(0, 0.004f, 0.0005f);
            // Drops the shapes other than the opening of the jaw. As the vertices are bound to the
            // head, that shape is what carries the lower teeth and the tongue down.
            for (std::size_t shape = 0; shape < vertex.morphs.size(); ++shape)
                vertex.morphs[shape] *= shape == kJaw ? 1.15f : 0;
            // Stands in for the shade inside the mouth: nearly black 4 cm behind the lips, and
            // full from 1.2 cm on.
            const float light =
                Lerp(0.03f, isLower ? 0.45f : 0.9f, Ramp(lips - 0.04f, lips - 0.012f, vertex.position.z));
            vertex.colour = Vec4(Linear(isTooth ? Vec3(0.92f, 0.89f, 0.83f) : Vec3(0.6f, 0.3f, 0.3f)) * light, 1);
            BindTo(Bone::Head, vertex);
        }
        piece.Weld();
        mouth.Append(piece);
    }
    return mouth;
}

// Combs first, since the facing and the normals depend on where the vertices end up, and paints
// last, with the hair's colour over the relief of the source picture.
Piece FitHair(const Figure& figure, const Description& description)
{
    const Kit::Note& line = description.Line("hair");
    const SourceMesh source = SourceMesh::Fitting("hair/" + line.arguments[0].Text());
    const Engine::Pixels original = LoadPicture(source.picture);
    Piece hair = figure.Fit(source);
    CombAside(hair, figure, line.arguments.Number("sweep"), line.arguments.Number("lift"));

    // Hair is a heap of loose cards. Lit as one rounded mass, it hides their edges.
    const Vec3 centre = figure.Joint(Bone::Head) + Vec3(0, 0.05f, 0);
    // Above the centre, directions spread as from a ball; below it they run almost level, as from
    // a column. The starting point is at least 2 cm below `point`, so the vector is never zero.
    const auto outward = [&](Vec3 point) {
        return Engine::Normalized(point - Vec3(centre.x, std::min(point.y - 0.02f, centre.y), centre.z));
    };
    const auto tilt = [&](const Piece::Triangle& triangle) {
        const auto corner = [&](std::size_t index) { return hair.vertices[triangle[index]].position; };
        return Engine::AngleBetween(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), outward(corner(0)));
    };
    for (Piece::Triangle& triangle : hair.triangles)
    {
        // A card whose face looks inwards is turned over before the normals are smoothed, so that
        // neighbouring cards agree on which side is out.
        if (tilt(triangle) > 90)
            std::swap(triangle[1], triangle[2]);
    }
    hair.SmoothNormals();
    for (Vertex& vertex : hair.vertices)
    {
        // The rounded direction counts twice as much as the smoothed normal.
        vertex.normal = Engine::Normalized(vertex.normal * 0.5f + outward(vertex.position));
        vertex.position += outward(vertex.position) * 0.002f;
        vertex.morphs.clear();
    }

    const float mean = Brightness(MeanColour(original, hair));
    const float contrast = line.arguments.Number("contrast", 0.8f);
    const float curl = line.arguments.Number("curl");
    const Vec3 tips = line.arguments.Get("tips", ColourOf(line)).Vec3();
    hair.cutOut = std::make_shared<const Engine::Pixels>(Paint(hair, 512, [&](const Texel& texel) {
        const Vec4 strand = Sample(original, texel.sourceUv);
        const float strands = 1 + curl * Noise({texel.sourceUv * 170.0f, 0});
        // The strand's brightness against the mean, so that the picture's own shade drops out.
        // With a strand of 0.48, a mean of 0.23 and a contrast of 0.8, it is 2 to the power of
        // 0.8, or 1.74. That is past 1.6, so it takes the colour of the tips, and its square root,
        // 1.32, softens the highlight. Where the strand is transparent, the relief is 1.
        const float relief = Lerp(1.0f, std::pow((Brightness(strand) + 0.02f) / (mean + 0.02f), contrast), strand.a);
        return Vec4(Lerp(ColourOf(line), tips, Ramp(1, 1.6f, relief)) *
                        Lerp(relief, std::sqrt(relief), Ramp(1, 1.5f, relief)) * strands * 1.2f,
                    strand.a);
    }));
    // As a half-metal it shines in its own colour, where a white shine would turn dark hair grey.
    hair.material = Textured({.name = "Hair",
                              .roughness = 0.85f,
                              .metalness = 0.6f,
                              .alphaMode = AlphaMode::Cutout,
                              .alphaCutoff = 0.62f,
                              .doubleSided = true},
                             *hair.cutOut);
    return hair;
}

// Needs a piece whose `cutOut` and material are set, as both are dereferenced. The cut-out is
// looked up by `uv`, the layout it was painted in.
Piece WispsOf(const Piece& hair)
{
    Piece wisps = hair.Where([&](const Vertex& vertex) { return Sample(*hair.cutOut, vertex.uv).a < 0.9f; }, true);
    // A copy, so that the hair itself stays a cut-out.
    Engine::Material soft = *hair.material;
    soft.alphaMode = AlphaMode::Blend;
    wisps.material = std::make_shared<const Engine::Material>(soft);
    return wisps;
}

// Multiplies two shades into the vertex colour, from 0.5 * 0.55 = 0.275 for covered hair outside
// the ring up to 1. The ring is strongest where the normal rises 30 degrees (y = 0.5) and gone at
// y = 0.2 and 0.8.
void ShadeHair(Piece& hair)
{
    for (Vertex& vertex : hair.vertices)
    {
        // Hair shines in a ring around the crown, whichever way one looks at it.
        const float sheen = Ramp(0.3f, 0, std::abs(vertex.normal.y - 0.5f));
        vertex.colour = Vec4(Vec3(Lerp(0.5f, 1.0f, vertex.openness) * Lerp(0.55f, 1.0f, sheen)), 1);
    }
}

} // namespace Bake::People
