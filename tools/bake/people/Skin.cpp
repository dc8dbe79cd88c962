/*
 * Paints the picture of a person's skin and grows a beard over it as layered shells. Both jobs
 * take their masks from one class of soft regions, placed by the joints and the mouth, so the
 * painted beard and the shells agree on where hair grows. Painting reads the package's picture
 * through `sourceUv`, tints it, lays make-up, beard and the shadow of the hair over it in turn,
 * and darkens the creases last.
 */
#include "engine/animation/Clip.h"
#include "tools/bake/kit/Tracer.h"
#include "tools/bake/people/Head.h"
#include "tools/bake/people/Painting.h"

namespace Bake::People
{
namespace
{

using Engine::Bone;
using Engine::Lerp;

/// Tells the regions of one face apart, each from 0 to 1.
class FaceMap
{
public:
    explicit FaceMap(const Figure& figure)
        : _mouth(figure.Mouth()), _eye(figure.Joint(Bone::RightEye)), _head(figure.Joint(Bone::Head)),
          _reference(LoadPicture(SkinPicture("young_caucasian_female")))
    {
    }

    /// All skins share one layout, so the lips are where the one with the clearest lips is red.
    [[nodiscard]] float Lips(const Texel& texel) const
    {
        // Outside this ellipsoid nothing counts as lips, however red, and the picture need not be
        // sampled.
        const float near = Blob(texel.position, _mouth, {0.04f, 0.022f, 0.04f});
        if (near == 0)
            return 0;
        const Vec4 colour = Sample(_reference, texel.sourceUv);
        const float middle =
            Ramp(0.05f, 0.25f, Blob(texel.position, _mouth - Vec3(0, 0.003f, 0), {0.024f, 0.011f, 0.06f}));
        // The middle counts as lips whatever its colour. Around it green over red decides: 0.71 or
        // more is skin, 0.665 or less is lip.
        return std::max(middle, Ramp(0, 0.15f, near) * Ramp(0.71f, 0.665f, colour.g / colour.r));
    }

    [[nodiscard]] float Cheeks(Vec3 point) const
    {
        return Blob(point, _eye + Vec3(0.016f, -0.036f, 0.005f), {0.035f, 0.03f, 0.05f});
    }

    [[nodiscard]] float Lids(Vec3 point) const
    {
        return Blob(point, _eye + Vec3(0.003f, 0.004f, 0.01f), {0.026f, 0.016f, 0.03f});
    }

    [[nodiscard]] float Beard(const Texel& texel) const
    {
        const Vec3 at = texel.position - _mouth;
        // Scales the curve to the width of the face. With the eye 0.0341 out, a point at x =
        // 0.0363 reads the curve at 0.033, where the edge is 0.008 above the mouth.
        const float top = _beardLine.At(std::abs(at.x) * 0.031f / _eye.x);
        const float behind = _mouth.z - texel.position.z;
        // The lower edge lies 7.4 cm below the mouth and climbs along the jaw: 0.102 behind the
        // mouth it is at -0.074 + 0.9 * 0.04 = -0.038.
        const float bottom = -0.074f + 0.9f * std::max(behind - 0.062f, 0.0f);
        const float cleft = Blob(texel.position, _mouth + Vec3(0.017f, -0.015f, 0), {0.014f, 0.01f, 0.03f});
        // The factors multiply, so one at zero is enough to keep hair away. The upper edge fades
        // over 11 mm where the curve is at 0.008, but over 37.5 mm where it is at 0.065, at the
        // sideburns.
        return Ramp(top + 0.004f, top - 0.007f - 0.5f * std::max(top - 0.012f, 0.0f), at.y) *
               Ramp(bottom - 0.008f, bottom + 0.008f, at.y) *
               Ramp(_head.z + 0.012f, _head.z + 0.026f, texel.position.z) * (1 - Lips(texel)) * (1 - 0.6f * cleft) *
               Ramp(0.1f, 0.3f, texel.openness);
    }

private:
    /// Mirrored on both sides of the face.
    static float Blob(Vec3 point, Vec3 centre, Vec3 radii)
    {
        // The point is folded to the side of positive x, so a centre off the middle must lie there
        // too. The distance is counted in radii: 0 at the centre, and from 1 outwards the result
        // is 0.
        return Ramp(1, 0, glm::length((Vec3(std::abs(point.x), point.y, point.z) - centre) / radii));
    }

    Vec3 _mouth;
    Vec3 _eye;
    Vec3 _head;
    Engine::Pixels _reference;
    /// The beard's upper edge above the mouth, by the distance from the middle.
    Engine::KeyCurve _beardLine{{{0, 0.019f}, {0.018f, 0.018f}, {0.033f, 0.008f}, {0.055f, 0.02f}, {0.068f, 0.065f}},
                                false};
};

/// Short hairs that run down the face.
float Bristles(Vec3 point)
{
    // The frequency along y is about a quarter of the others, which stretches the noise into
    // upright strands.
    return Noise(point * Vec3(1100, 260, 1100));
}

} // namespace

void PaintSkin(Piece& skin, const Piece& hair, const Figure& figure, const Description& description)
{
    const Kit::Note& line = description.Line("skin");
    const Kit::Arguments& look = line.arguments;
    const auto beards = description.Lines("beard");
    const FaceMap face(figure);
    const Vec3 eye = figure.Joint(Bone::RightEye);
    const Vec3 head = figure.Joint(Bone::Head);

    const Engine::Pixels source = LoadPicture(SkinPicture(look[0].Text()));
    // The open parts of the face, from 13 cm below the eyes to 5 cm above them, stand for the
    // skin's colour.
    const Piece front = skin.Where([&](const Vertex& vertex) {
        return vertex.position.z > head.z + 0.03f && std::abs(vertex.position.y - eye.y + 0.04f) < 0.09f &&
               vertex.openness > 0.8f;
    });
    // Dividing by the mean makes the face average the colour asked for: for 0.6 on a source of
    // mean 0.8 the tint is 0.75.
    const Vec3 tint = ColourOf(line) / MeanColour(source, front);
    const Vec3 hairColour = ColourOf(description.Line("hair"));
    const Kit::Part hairPart = hair.ToPart();
    const Kit::Tracer hairTracer({&hairPart});

    const auto underHair = [&](const Texel& texel) {
        // Brow, face and the front of the neck are left out, so that hair hanging before them does
        // not stain them.
        const bool isScalp = texel.position.y > head.y - 0.03f &&
                             (texel.position.y > eye.y + 0.065f || texel.position.z < head.z - 0.025f);
        // The ray starts 4 mm inside the skin, so that hair lying on the surface or slightly sunk
        // into it is still met.
        const auto hit =
            isScalp ? hairTracer.Trace(texel.position - texel.normal * 0.004f, texel.normal, 0.05f) : std::nullopt;
        return hit ? Kit::ColourAt(*hair.cutOut, hit->Blend(&Kit::Corner::uv)).a : 0;
    };
    const float blush = look.Number("blush", 0.3f);
    const float makeUp = look.Number("makeUp");
    const float freckles = look.Number("freckles");
    const Vec3 lips = look.Get("lips", ColourOf(line) * Vec3(0.88f, 0.66f, 0.7f)).Vec3();
    const float lipCover = look.Has("lips") ? 0.85f : 0.45f;

    Repack(skin, [&](const Vertex& vertex) { return vertex.position.y > eye.y + 0.05f ? 2.4f : 1; });
    const Engine::Pixels picture = Paint(skin, 1024, [&](const Texel& texel) {
        const Vec3 at = texel.position;
        Vec3 colour = Vec3(Sample(source, texel.sourceUv)) * tint;
        colour *= 1 + 0.022f * Noise(at * 750.0f) + Vec3(0.008f, 0.02f, 0.02f) * Noise(at * 110.0f);
        colour *= Lerp(Vec3(1), Vec3(1.02f, 0.86f, 0.87f), blush * face.Cheeks(at));
        colour *= Lerp(Vec3(1), Vec3(0.62f, 0.55f, 0.57f), makeUp * face.Lids(at));
        colour *= Lerp(Vec3(1), Vec3(0.8f, 0.68f, 0.58f),
                       freckles * face.Cheeks(at) * 0.6f * Ramp(0.25f, 0.7f, Noise(at * 480.0f)));
        // The lips keep half of the skin's light and dark: a texel 20% brighter than the skin's
        // colour gives lips 10% brighter.
        colour = Lerp(colour, lips * Lerp(1.0f, Brightness(colour) / Brightness(ColourOf(line)), 0.5f),
                      lipCover * face.Lips(texel));
        // Several beard lines are painted over each other in their order. Without any, the skin
        // stays bare.
        for (const Kit::Note* beard : beards)
            colour = Lerp(colour, ColourOf(*beard),
                          face.Beard(texel) * beard->arguments.Number("cover", 0.85f) * (1 + 0.4f * Bristles(at)));
        colour = Lerp(colour, hairColour * 0.7f, 0.9f * underHair(texel));

        // Light that has been inside skin comes out red, so creases are warm rather than grey.
        const Vec3 shade = glm::pow(Vec3(Lerp(0.05f, 1.0f, texel.openness)), Vec3(0.36f, 0.5f, 0.54f));
        // At openness 0 the factors are about 0.34 for red, 0.22 for green and 0.20 for blue.
        return Vec4(colour * shade, 1);
    });
    skin.material = Textured({.name = "Skin", .roughness = 0.58f, .skin = true}, picture);
}

// Only the first beard line counts here, and without a `length` it stays a painted beard and the
// result is empty.
Piece GrowBeard(const Piece& skin, const Figure& figure, const Description& description)
{
    constexpr int kLayers = 3;
    const auto lines = description.Lines("beard");
    if (lines.empty() || !lines[0]->arguments.Has("length"))
        return {};
    const float length = lines[0]->arguments.Number("length");
    const FaceMap face(figure);
    const Vec3 mouth = figure.Mouth();
    const auto density = [&](const Vertex& vertex) {
        return face.Beard({vertex.position, vertex.normal, vertex.sourceUv, vertex.openness});
    };

    // One corner is enough, so the shells reach past the beard's edge and the picture's alpha can
    // fade it out.
    Piece roots = skin.Where([&](const Vertex& vertex) { return density(vertex) > 0.05f; }, true);
    Repack(roots, [](const Vertex&) { return 1.0f; });
    const Engine::Pixels picture = Paint(roots, 512, [&](const Texel& texel) {
        const float strand = Bristles(texel.position);
        const Vec3 colour = ColourOf(*lines[0]) *
                            (1.05f + 0.45f * Bristles(texel.position + 1.0f) + 0.15f * Noise(texel.position * 90.0f));
        // The thinner the beard, the stronger a strand must be to show: at 0.5 the noise has to
        // pass 0.15 to show at all and 0.75 to be full.
        return Vec4(colour,
                    Ramp(-0.3f, 0.3f, strand - 0.9f * (1 - face.Beard(texel))) * Ramp(0, 0.3f, face.Beard(texel)));
    });

    Piece beard{.material =
                    Textured({.name = "Beard", .roughness = 0.85f, .alphaMode = Engine::AlphaMode::Blend}, picture)};
    // Comes after painting, which uses the full mesh, and before the copies, so that the layers
    // share one set of triangles.
    roots = roots.Simplified(0.0008f, false);
    for (int layer = 1; layer <= kLayers; ++layer)
    {
        Piece shell = roots;
        const float height = static_cast<float>(layer) / kLayers;
        for (Vertex& vertex : shell.vertices)
        {
            // Taken before the vertex moves, since the mask goes by its place on the skin. Hair is
            // shorter near the lips and on the upper lip.
            const float fullness = density(vertex) *
                                   Lerp(0.25f, 1.0f, Ramp(0.012f, 0.05f, glm::distance(vertex.position, mouth))) *
                                   Lerp(1.0f, 0.2f, Ramp(-0.04f, 0.01f, vertex.position.y - mouth.y));
            // The first millimetre lifts even bare spots off the skin. The rest leans downwards:
            // with a length of 0.03 and full growth, the layers stand 10, 20 and 30 mm out and
            // sink by half of that.
            vertex.position +=
                vertex.normal * 0.001f + (vertex.normal - Engine::kUp * 0.5f) * (length * height * fullness);
            vertex.colour = Vec4(Vec3(Lerp(0.55f, 1.0f, height) * vertex.openness), Lerp(1.0f, 0.65f, height));
        }
        // Goes from the skin outwards, so that triangles drawn in this order blend the outer hairs
        // over the inner ones.
        beard.Append(shell);
    }
    return beard;
}

} // namespace Bake::People
