/*
 * Reshapes an outfit from the package on its figure, and paints new pictures for outfit and shoes.
 * TailorOutfit changes the geometry and the bone weights. PaintOutfit and PaintShoes read the
 * package's picture through a texel's sourceUv, paint a new one in the piece's own layout and end
 * by setting it as the material. Part numbers join the two sides: a `cloth` line names the loose
 * parts it dyes, and the vertices and texels carry the part they belong to.
 */
#include "tools/bake/people/Clothes.h"

#include "base/Files.h"
#include "base/Text.h"
#include "tools/bake/core/Sources.h"
#include "tools/bake/kit/Noise.h"
#include "tools/bake/kit/Tracer.h"
#include "tools/bake/people/Painting.h"

#include <algorithm>
#include <utility>

namespace Bake::People
{
namespace
{

using Engine::Bone;
using Engine::Lerp;

KESTROW_NAMED_ENUM(Weave, Original, Plain, Check, Knit, Flowers)

/// One `cloth` line: the look of some loose parts of an outfit.
struct Cloth
{
    std::vector<float> parts;
    Weave weave = Weave::Plain;
    Vec3 colour{1};
    Vec3 accent{1};
    // The length in metres of one repeat of the pattern. ColourOfCloth divides by it, so it must
    // not be 0 when a cloth is painted.
    float size = 0;
    float contrast = 1;
    float yokeRow = 0; ///< The height of the middle of a knitted pattern, in its own rows.
    float sourceBrightness = 1;
};

/// A picture projected from the front.
struct Print
{
    Engine::Pixels picture;
    Vec2 centre{0};
    float size = 0;
};

float Band(float position, float share)
{
    return Ramp(share / 2 + 0.03f, share / 2 - 0.03f, std::abs(glm::fract(position) - 0.5f));
}

/// Blossoms with five petals, scattered over a plane of cells. Gives the petals in x and their hearts in y.
Vec2 Blossoms(Vec2 point)
{
    point.x += 0.5f * std::floor(point.y);
    const glm::ivec2 cell(glm::floor(point));
    // If the hashes run from 0 to 1, the centre lies between 0.38 and 0.62 and the petals are at
    // most 0.37 long. A blossom then stays in its own cell, but for a hundredth of soft edge, and
    // the neighbouring cells need no look.
    const Vec2 centre = 0.38f + 0.24f * Vec2(Kit::Hash(cell.x, cell.y, 1), Kit::Hash(cell.x, cell.y, 2));
    const Vec2 at = glm::fract(point) - centre;
    const float size = 0.24f + 0.13f * Kit::Hash(cell.x, cell.y, 3);
    // The absolute cosine of 2.5 times the angle repeats every 72 degrees, which gives five petals
    // and no seam where atan2 jumps. The centre's x turns the blossoms by different amounts.
    const float edge = size * (0.62f + 0.38f * std::abs(std::cos(2.5f * std::atan2(at.y, at.x) + 9 * centre.x)));
    return {Ramp(edge + 0.02f, edge - 0.02f, glm::length(at)), Ramp(0.1f, 0.06f, glm::length(at))};
}

Vec3 ColourOfCloth(const Cloth& cloth, const Texel& texel, Vec3 original)
{
    // Patterns that run two ways follow the pieces as they were cut. The texture's width is about 2 m of cloth.
    const Vec2 flat = texel.sourceUv * 2.0f / cloth.size;
    const float height = texel.position.y / cloth.size;
    switch (cloth.weave)
    {
    case Weave::Original:
        // The picture's light and dark count relative to their mean, so a texel of mean brightness
        // gets exactly `colour`. With a mean of 0.09 and a contrast of 0.8, a brightness of 0.04
        // gives 0.5 to the power of 0.8, about 0.57. The 0.01 avoids dividing by zero on black
        // cloth.
        return cloth.colour *
               std::pow((Brightness(original) + 0.01f) / (cloth.sourceBrightness + 0.01f), cloth.contrast);

    case Weave::Check: return Lerp(cloth.colour, cloth.accent, (Band(flat.x, 0.45f) + Band(flat.y, 0.45f)) / 2);
    case Weave::Knit:
    {
        // Ribs all over, and three rows of diamonds across the chest.
        const float ribs = 1 + 0.06f * std::sin(texel.position.x * 620) + 0.05f * Noise(texel.position * 220.0f);
        const Vec2 stitch = glm::abs(glm::fract(Vec2(texel.position.x / cloth.size, height)) - 0.5f);
        // The sum is 0 in the middle of a cell and grows outwards in diamonds. The band peaks
        // where it is 0.36, which draws an outline, and the ramp adds a dot in the middle.
        const float diamond = Band(stitch.x + stitch.y + 0.14f, 0.2f) + Ramp(0.12f, 0.07f, stitch.x + stitch.y);
        // yokeRow is the middle of a row, so 1.5 rows up and down end on the borders between rows,
        // and no diamond is cut through. Sideways the pattern ends three cells from the body's
        // middle.
        const float yoke = Ramp(1.52f, 1.48f, std::abs(height - cloth.yokeRow)) *
                           Ramp(3.05f, 2.95f, std::abs(texel.position.x / cloth.size));
        return Lerp(cloth.colour, cloth.accent, diamond * yoke) * ribs;
    }
    case Weave::Flowers:
    {
        const Vec2 blossom = Blossoms(flat);
        return Lerp(Lerp(cloth.colour, cloth.accent, blossom.x), Vec3(0.95f, 0.9f, 0.8f), blossom.y);
    }
    case Weave::Plain: break;
    }
    return cloth.colour;
}

std::optional<Engine::Pixels> Companion(const std::string& picture, std::string_view kind)
{
    const std::string path = Base::ReplaceAll(picture, "diffuse", kind);
    return Base::ReadFile(SourcePath(path)) ? std::optional(LoadPicture(path)) : std::nullopt;
}

/// Draws each vertex of the chest out to the level of its neighbours, again and again, as tension does.
void Tauten(Piece& outfit, float fromHeight, float toHeight)
{
    constexpr int kPasses = 14;
    for (int pass = 0; pass < kPasses; ++pass)
    {
        // Summed by source vertex, so that the copies of a vertex on both sides of a texture seam
        // get the same mean. The w counts the positions added.
        std::map<int, Vec4> around;
        for (const Piece::Triangle& triangle : outfit.triangles)
            for (const std::uint32_t corner : triangle)
                for (const std::uint32_t other : triangle)
                    if (other != corner)
                        around.try_emplace(outfit.vertices[corner].source, 0).first->second +=
                            Vec4(outfit.vertices[other].position, 1);
        for (Vertex& vertex : outfit.vertices)
        {
            const Vec4 sum = around.at(vertex.source);
            // Above 0 in a hollow, where the neighbours' mean lies further out along the normal,
            // and below 0 on a bump. The sums are complete before a vertex moves, so the order of
            // the vertices doesn't matter.
            const float hollow = glm::dot(Vec3(sum) / sum.w - vertex.position, vertex.normal);
            const float share = Ramp(fromHeight, fromHeight + 0.06f, vertex.position.y) *
                                Ramp(toHeight, toHeight - 0.04f, vertex.position.y) *
                                Ramp(0.2f, 0.6f, vertex.normal.z) * Ramp(0.17f, 0.13f, std::abs(vertex.position.x));
            // Hollows fill much faster than bumps sink: at full share, 10 mm of hollow rises by 9
            // mm, and 10 mm of bump loses 2 mm.
            vertex.position += vertex.normal * (share * hollow * (hollow > 0 ? 0.9f : 0.2f));
        }
        outfit.SmoothNormals();
    }
}

/// Soft folds that slant across the body.
float Rumples(Vec3 point)
{
    const float slant = point.y + 0.5f * std::abs(point.x) + 0.03f * Noise(point * 11.0f);
    return Noise({point.x * 9, slant * 42, point.z * 9}) * Ramp(-0.4f, 0.6f, Noise(point * 7.0f)) +
           0.3f * Noise(point * 45.0f);
}

float ClothShade(float openness)
{
    // With an openness of 0 the cloth still keeps about 0.41 of its colour, which is 0.12 to the
    // power of 0.42.
    return std::pow(Lerp(0.12f, 1.0f, openness), 0.42f);
}

} // namespace

SourceMesh GarmentSource(const Description& description, std::string_view command)
{
    return SourceMesh::Fitting("clothes/" + description.Line(command).arguments[0].Text());
}

void TailorOutfit(Piece& outfit, const Figure& figure, const Description& description)
{
    if (description.Line("body").arguments[0].Text() == "Woman")
        Tauten(outfit, figure.Joint(Bone::Spine).y, figure.Joint(Bone::Neck).y - 0.07f);
    if (const Kit::Arguments& line = description.Line("outfit").arguments; line.Has("under"))
    {
        const int under = line.Get("under").Whole();
        Piece below = outfit.Where([&](const Vertex& vertex) { return vertex.part == under; });
        outfit = outfit.Where([&](const Vertex& vertex) { return vertex.part != under; });
        // The part is taken out of the outfit first, so that its vertices are measured against the
        // cloth over them and not against themselves.
        TuckUnder(outfit, below);
        outfit.Append(below);
    }
    const float rise = description.Line("outfit").arguments.Number("shorten");
    const Vec3 knee = figure.Joint(Bone::RightLowerLeg);
    const Vec3 ankle = figure.Joint(Bone::RightFoot);
    for (Vertex& vertex : outfit.vertices)
    {
        const float share = Engine::InverseLerp(knee.y, ankle.y, vertex.position.y);
        // The direction is that of the right shin, with x mirrored for the other leg. The share is
        // 0 at the knee and 1 at the ankle, so with a rise of 0.06 the cloth at the ankle moves up
        // the shin by 6 cm and the cloth halfway by 3 cm.
        vertex.position += Engine::Normalized(knee - ankle) * Vec3(glm::sign(vertex.position.x), 1, 1) * (rise * share);
        // A shortened leg ends above the ankle, so it should no longer bend with the foot. The
        // foot's weight goes to the lower leg, which keeps the sum of the weights.
        for (const Engine::Side side : Engine::kSides)
            if (rise > 0)
                vertex.bones[OnSide(Bone::LeftLowerLeg, side)] +=
                    std::exchange(vertex.bones[OnSide(Bone::LeftFoot, side)], 0.0f);
        vertex.morphs.clear();
    }
}

void TuckUnder(const Piece& outfit, Piece& below)
{
    constexpr float kThroughMetres = 0.008f;
    constexpr float kClearMetres = 0.006f;
    const Kit::Part cloth = outfit.ToPart();
    const Kit::Tracer tracer({&cloth});
    for (Vertex& vertex : below.vertices)
    {
        // The ray starts 8 mm beneath the vertex and runs 20 mm outwards, so it finds cloth from 8
        // mm below the vertex to 12 mm above it.
        const auto hit = tracer.Trace(vertex.position - vertex.normal * kThroughMetres, vertex.normal,
                                      kThroughMetres + 2 * kClearMetres);
        if (!hit || vertex.bones[Bone::Head] > 0.5f || vertex.position.y < 0.09f)
            continue;
        // Leaves the vertex 6 mm beneath the cloth. A distance of 0.008 means that the two are
        // level, and the vertex sinks 6 mm; at 0.003 it pokes out by 5 mm and sinks 11 mm; from
        // 0.014 on it stays.
        vertex.position -= vertex.normal * std::max(kThroughMetres + kClearMetres - hit->distance, 0.0f);
        // The hit points into cloth's own mesh, so its offset there is the triangle's index. This
        // needs ToPart to keep the order of the outfit's triangles.
        const Piece::Triangle& above = outfit.triangles[hit->triangle - cloth.mesh.data()];
        for (std::size_t bone = 0; bone < vertex.bones.size(); ++bone)
            vertex.bones.at(bone) = glm::dot(hit->weights, {outfit.vertices[above[0]].bones.at(bone),
                                                            outfit.vertices[above[1]].bones.at(bone),
                                                            outfit.vertices[above[2]].bones.at(bone)});
    }
}

void PaintOutfit(Garment& outfit, const Figure& figure, const Description& description)
{
    const Engine::Pixels original = LoadPicture(outfit.source.picture);
    const auto creases = Companion(outfit.source.picture, "normal");
    const Vec3 neck = figure.Joint(Bone::Neck);

    const float wrist = figure.Joint(Bone::RightHand).x;

    std::vector<Cloth> cloths;
    for (const Kit::Note* line : description.Lines("cloth"))
    {
        const Kit::Arguments& given = line->arguments;
        const auto weave = Base::EnumNamed<Weave>(given[1].Text());
        if (!weave)
            throw Kit::ScriptError(line->where, "there is no weave '" + given[1].Text() + "'");
        Cloth cloth{given[0].Numbers(),
                    *weave,
                    ColourOf(*line),
                    given.Get("accent", 1.0f).Vec3(),
                    given.Number("size", 0.05f),
                    given.Number("contrast", 0.8f)};
        // The mean is taken over this cloth's own parts, so that dark trousers and a light shirt
        // in one picture both come out in the colour asked for.
        cloth.sourceBrightness = Brightness(MeanColour(original, outfit.piece.Where([&](const Vertex& vertex) {
            return std::ranges::count(cloth.parts, static_cast<float>(vertex.part)) > 0;
        })));
        // Rounded to the middle of a whole row. With the neck at 1.45 m and a size of 0.05, 1.31 /
        // 0.05 is 26.2, which gives 26.5.
        cloth.yokeRow = std::floor((neck.y - 0.14f) / cloth.size) + 0.5f;
        cloths.push_back(std::move(cloth));
    }
    std::vector<Print> prints;
    for (const Kit::Note* line : description.Lines("print"))
        prints.push_back({description.GetWorkshop().Paint(line->arguments[0].Text(), 256, 256),
                          Vec2(neck) + line->arguments[1].Vec2(), line->arguments[2].Number()});

    // A print needs more pixels than a trouser leg.
    Repack(outfit.piece, [&](const Vertex& vertex) {
        return vertex.position.y > neck.y - 0.25f && vertex.normal.z > 0.7f && std::abs(vertex.position.x) < 0.1f ? 1.7f
                                                                                                                  : 1;
    });
    // The layout is new after Repack, so the package's pictures are read by sourceUv. A part that
    // no `cloth` line names keeps the picture's colour, and the first line that names a part wins.
    const Engine::Pixels picture = Paint(outfit.piece, 1024, [&](const Texel& texel) {
        Vec3 colour = Sample(original, texel.sourceUv);
        const auto cloth = std::ranges::find_if(cloths, [&](const Cloth& each) {
            return std::ranges::count(each.parts, static_cast<float>(texel.part)) > 0;
        });
        if (cloth != cloths.end())
            colour = ColourOfCloth(*cloth, texel, colour);
        // Both axes are turned round, since the picture's rows run downwards and +x is on the left
        // of someone facing the figure. With a size of 0.2, a point 5 cm to +x and 5 cm above the
        // centre reads the picture at (0.25, 0.25). The test against the neck's z keeps prints off
        // the back.
        for (const Print& print : prints)
            if (const Vec2 uv = 0.5f - (Vec2(texel.position) - print.centre) / print.size;
                texel.position.z > neck.z && uv == glm::clamp(uv, 0.0f, 1.0f))
                colour = Lerp(colour, Vec3(Sample(print.picture, uv)), Sample(print.picture, uv).a);

        // A flat spot in the normal picture has 0.5 in red and green, so it becomes 0 here and
        // changes nothing, just like a missing picture.
        const Vec4 crease = creases ? Sample(*creases, texel.sourceUv) - 0.5f : Vec4(0);
        colour *= 1 + 0.55f * crease.g + 0.3f * crease.r + 0.03f * Noise(texel.position * 420.0f) +
                  0.045f * Rumples(texel.position);
        // Cuffs are folded into themselves, and would come out blotched.
        const float cuff = 0.8f * Ramp(wrist - 0.09f, wrist - 0.05f, std::abs(texel.position.x));
        return Vec4(colour * ClothShade(std::max(texel.openness, cuff)), 1);
    });
    outfit.piece.material = Textured({.name = "Outfit", .roughness = 0.95f}, picture);
}

void PaintShoes(Garment& shoes, const Figure& figure, const Description& description)
{
    const Kit::Note& line = description.Line("shoes");
    const Engine::Pixels original = LoadPicture(shoes.source.picture);
    const std::vector<Kit::Value> socks =
        line.arguments.Get("socks", Kit::Value(std::vector<Kit::Value>{Vec3(0.2f)})).Items();

    // Both socks share their pixels, so their colours go into the vertices.
    std::map<int, bool> isSock;
    // One vertex more than 10 cm above the ankle makes its whole part a sock, so this loop must
    // end before the next one asks.
    for (const Vertex& vertex : shoes.piece.vertices)
        isSock[vertex.part] |= vertex.position.y > figure.Joint(Bone::RightFoot).y + 0.1f;
    // The left foot, at negative x, takes the first colour and the right foot the last, so a
    // single colour serves for both.
    for (Vertex& vertex : shoes.piece.vertices)
        if (isSock[vertex.part])
            vertex.colour = Vec4(Kit::ToLinear((vertex.position.x < 0 ? socks.front() : socks.back()).Vec3()), 1);

    const float mean =
        Brightness(MeanColour(original, shoes.piece.Where([&](const Vertex& v) { return !isSock[v.part]; })));
    const float contrast = line.arguments.Number("contrast", 0.7f);
    const Engine::Pixels picture = Paint(shoes.piece, 256, [&](const Texel& texel) {
        const float relief =
            std::pow((Brightness(Sample(original, texel.sourceUv)) + 0.02f) / (mean + 0.02f), contrast);
        const Vec3 upper = ColourOf(line) * relief;
        const Vec3 shoe = line.arguments.Has("sole")
                              ? Lerp(upper, line.arguments.Get("sole").Vec3(), Ramp(0.028f, 0.022f, texel.position.y))
                              : upper;
        // Socks are painted white with their shade, which leaves their colour to the vertices.
        return Vec4((isSock.at(texel.part) ? Vec3(1) : shoe) * ClothShade(texel.openness), 1);
    });
    shoes.piece.material = Textured({.name = "Shoes", .roughness = 0.65f}, picture);
}

} // namespace Bake::People
