/*
 * Checks the kit from the text of a shape file to assemblies, exported models and traced rays.
 * Most tests write a small shape called `Thing`, build it in a new workshop and compare volumes,
 * notes, nodes or error messages with values worked out by hand. The tracer's test builds its
 * triangles directly, since it depends on exactly which way they face.
 */
#include "tools/bake/kit/Exporter.h"
#include "tools/bake/kit/Tracer.h"
#include "tools/bake/kit/Workshop.h"

#include <gmock/gmock.h>

namespace Bake::Kit
{
namespace
{

Assembly Build(const std::string& text, const BuildOptions& options = {})
{
    // `note` is registered so that evaluated values can come back to a test through the assembly's
    // notes.
    Workshop workshop({"note"});
    workshop.Read(text, "test.shape");
    return workshop.Build("Thing", options);
}

/// Positive only for a closed surface that faces outwards.
float Volume(const Assembly& assembly)
{
    // Sums the signed tetrahedra between the origin and each triangle. On a closed surface the
    // parts outside it cancel.
    float volume = 0;
    for (const Part& part : assembly.parts)
        for (const Triangle& t : part.mesh)
            volume += glm::dot(t[0].position, glm::cross(t[1].position, t[2].position)) / 6;
    return volume;
}

TEST(Solids, AreClosedAndFaceOutwards)
{
    // The volumes follow from the usual formulas: a ball of radius 1 has 4/3 pi = 4.19, the
    // cylinder pi * 2 = 6.28, and the ring 2 pi² * 0.2² = 0.79. The warp doubles y, which doubles
    // the unit box; adding y to z only shears it.
    const struct
    {
        std::string line;
        float volume;
    } cases[] = {{"box 1,2,3", 6},
                 {"box 0,0,0 1,1,1 bevel=0.1", 0.975f},
                 {"box 1 at=2,0,0 mirror=X", 2},
                 {"ball 1", 4.19f},
                 {"cylinder 1 2", 6.28f},
                 {"lathe 0,0 1,0 0,3", 3.14f},
                 {"ring 1 0.2", 0.79f},
                 {"tube 0.5 0,0,0 0,0,1 0,0,2", 1.57f},
                 {"extrude 2 0,0 0,2 1,2 1,1 2,1 2,0", 6},
                 {"extrude 1 0,0 2,0 2,2 0,2 bevel=0.05", 3.98f},
                 {"loft 2,2,1 0,2,1", 3.14f},
                 {"pillow 2 mirrored((0,1),(0.707,0.707),(1,0),(0.707,-0.707),(0,-1)) round=0.5", 4.6f},
                 {"warp x,y*2,z+y\n    box 1", 2}};
    for (const auto& c : cases)
    {
        // Away from the origin, a hole shows as a wrong volume.
        const Assembly solid = Build("shape Thing\n  " + c.line, {.values = {{"at", vec3(3, 4, 5)}}});
        // Flat facets miss a little of a round solid, hence the 3 percent.
        EXPECT_NEAR(Volume(solid), c.volume, c.volume * 0.03f) << c.line;
        // Smoothed normals may lean away from their face, but by no more than about 72 degrees,
        // whose cosine is 0.3.
        for (const Triangle& triangle : solid.parts[0].mesh)
            ASSERT_GT(glm::dot(FaceNormal(triangle), triangle[0].normal), 0.3f) << c.line;
    }
}

TEST(ShapeFiles, EvaluateExpressions)
{
    // An index past the end wraps round: 4 in a list of three is 4 - 3 = 1, which is B. Arithmetic
    // goes through a list item by item, so -(1, 2)*2+1 is -2+1 and -4+1.
    const std::pair<std::string, std::string> cases[] = {{"1+2*3", "7"},
                                                         {"-(1, 2)*2+1", "-1,-3"},
                                                         {"1..3", "1,2,3"},
                                                         {"(A,B,C)[4]", "B"},
                                                         {"\"Queue{1+1}\"", "Queue2"},
                                                         {"if(2>1&&A==A,mix(0,#ff0000,0.5),0)", "0.5,0,0"},
                                                         {"(1, // one\n 2)", "1,2"}};
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(Build("shape Thing\n  note " + expression).notes[0].arguments[0].Text(), value) << expression;
}

TEST(ShapeFiles, NestPlacementsParametersAndNodes)
{
    const Assembly thing = Build(R"(
let gap=2
shape Leg length=1 name="Leg{length}"
    node name at=0,0,length
        box 1
shape Thing
    for i=1..3
        if i==2
            Leg i at=gap,0,0 turn=90 colour=#ff0000
        else
            note i
)");
    ASSERT_EQ(thing.nodes.size(), 2u);
    EXPECT_EQ(thing.nodes[1].name, "Leg2");
    // The leg stands at x = 2 and its node at z = 2 within it. The turn of 90 degrees about y
    // takes that z to x, and 2 + 2 = 4.
    EXPECT_NEAR(glm::distance(vec3(thing.nodes[1].world[3]), vec3(4, 0, 0)), 0, 1e-5f);
    EXPECT_EQ(thing.parts.at(0).node, 1);
    EXPECT_NEAR(glm::distance(thing.parts[0].mesh[0][0].colour, vec4(1, 0, 0, 1)), 0, 1e-5f);
    // From the `else`, for i = 1 and i = 3.
    EXPECT_EQ(thing.notes.size(), 2u);
}

TEST(ShapeFiles, FaultsNameTheirLine)
{
    // The space in `box 1, 2` matters: without it the line gives one list of two numbers, with it
    // a value counts as missing.
    const std::pair<std::string, std::string> cases[] = {{"box 1 bevle=2", "'bevle' means nothing"},
                                                         {"box width", "no variable 'width'"},
                                                         {"box 1,2", "expected 3 numbers"},
                                                         {"box 1, 2", "a value is missing"},
                                                         {"Chair", "no shape 'Chair'"},
                                                         {"box 1 colour=#12", "six hexadecimal"},
                                                         {"box 1 texture=Oak", "no texture 'Oak'"},
                                                         {"Thing", "nest too deeply"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { Build("shape Thing\n\n  " + c.first); },
                    testing::ThrowsMessage<ScriptError>(
                        testing::AllOf(testing::StartsWith("test.shape:3: "), testing::HasSubstr(c.second))));
}

TEST(Exporter, PlainColoursAndPicturesShareOneMaterial)
{
    const Engine::Model model = ToModel(Build(R"(
shape Thing
    box 1 colour=#ff0000
    for i=1..2
        panel 1,1 pixels=16
            fill colour=#00ff00
    box 1 opacity=0.5
)"));
    const std::vector<Engine::Surface>& surfaces = model.nodes[0].mesh->surfaces;
    ASSERT_EQ(surfaces.size(), 2u);
    // The box has 12 triangles and each panel 2. The panels are equal in place and picture, so
    // their indices count twice but their 4 corners are stored once, beside the box's 24.
    EXPECT_EQ(surfaces[0].indices.size(), 3u * (12 + 2 + 2));
    EXPECT_EQ(surfaces[0].positions.size(), 24u + 4) << "equal pictures lie on the sheet once";
    EXPECT_EQ(surfaces[1].material->alphaMode, Engine::AlphaMode::Blend);
}

TEST(Tracer, PassesBehindTheBackOfAOneSidedPartToTheFaceLyingOnIt)
{
    // A square's half at depth `z`, and its back; which of the two faces the ray is for the tracer to say.
    const auto half = [](float z, bool back) {
        Triangle t{Corner{.position = {0, 0, z}}, Corner{.position = {1, 0, z}}, Corner{.position = {0, 1, z}}};
        if (back)
            std::swap(t[1], t[2]);
        return Part{.mesh = {t}};
    };
    // Two pairs of triangles, at z = 1 and z = 2, each pair alike but for the way it faces.
    const Part outside = half(1, false), lining = half(1, true), wall = half(2, false), wallBack = half(2, true);
    const auto always = [](const Part&) { return true; };

    for (const vec3 direction : {vec3(0, 0, 1), vec3(0, 0, -1)})
    {
        // Starts at z = 0.5 or z = 1.5 depending on the direction, so the pair at z = 1 is 0.5
        // away from both sides.
        const vec3 origin = vec3(0.25f, 0.25f, 1) - 0.5f * direction;
        // Both faces are equally far away, so the answer must not depend on which is listed first.
        for (const auto& parts : {std::vector{&outside, &lining}, std::vector{&lining, &outside}})
        {
            const auto hit = Tracer(parts, always).Trace(origin, direction);
            ASSERT_TRUE(hit) << direction.z;
            EXPECT_FALSE(hit->fromBehind) << direction.z;
            EXPECT_FLOAT_EQ(hit->distance, 0.5f) << direction.z;
        }
    }

    // A back that the tracer is not told to pass stops the ray there.
    const vec3 origin(0.25f, 0.25f, 0), ahead(0, 0, 1);
    // The tracer itself says which face turns its back to this ray, so the test does not rely on a
    // winding rule.
    const Part& back = Tracer({&outside}).Trace(origin, ahead)->fromBehind ? outside : lining;
    const std::vector<const Part*> parts{&back, &wall, &wallBack};
    const auto stopped = Tracer(parts, [&](const Part& part) { return &part != &back; }).Trace(origin, ahead);
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(stopped->fromBehind);
    EXPECT_FLOAT_EQ(stopped->distance, 1);
    // Now the lone back at z = 1 is passed, and of the pair at z = 2 the face that looks towards
    // the ray is reported.
    const auto through = Tracer(parts, always).Trace(origin, ahead);
    ASSERT_TRUE(through);
    EXPECT_FALSE(through->fromBehind);
    EXPECT_FLOAT_EQ(through->distance, 2);
    // Shadows still fall from every side.
    EXPECT_TRUE(Tracer(parts, always).IsBlocked(origin, ahead, 1.5f));
}

} // namespace
} // namespace Bake::Kit
