/*
 * Checks that what the engine draws reaches the window in the right place and colour. Most tests
 * put a few flat quads before the fixture's camera, which starts at the origin and looks along
 * positive z, then project a world point through that camera and compare the pixel found there.
 * Things at negative z are behind it, which several tests use to keep them out of view. The last
 * test instead opens windows in child processes and reads what they print as they fail.
 */
#include "engine/assets/Images.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Shapes.h"
#include "engine/render/Skinning.h"
#include "engine/ui/Widgets.h"
#include "view/testing/Desk.h"

#include <gtest/gtest.h>

using namespace Engine;
using View::ColorAt;
using View::ColorDistance;
using View::CountPixels;

namespace
{

constexpr unsigned kBlack = 0x000000, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff;

/// Pixels as 0xRRGGBBAA.
std::shared_ptr<const Image> ImageOf(int width, const std::vector<unsigned>& pixels)
{
    // The height follows from the number of pixels: four of them at width 2 make a 2 by 2 picture.
    Pixels picture{width, int(pixels.size()) / width};
    for (const unsigned pixel : pixels)
        for (const int shift : {24, 16, 8, 0})
            picture.rgba.push_back(pixel >> shift);
    return MakeImage("test", EncodePng(picture));
}

Material Flat(unsigned color)
{
    // Unlit, so the expected colour on the screen is the material's own, whatever the light.
    return {.shading = Shading::Unlit, .color = Color::Hex(color)};
}

struct Pictures : testing::Test
{
    Pictures() { camera.background = Color::Hex(kBlack); }

    MeshRenderer& AddQuad(Vec3 position, const Material& material, float size = 1)
    {
        return world.Create("Quad", {position}).Add<MeshRenderer>(MeshOf(Quad(Vec2(size)), material));
    }

    testing::AssertionResult Shows(Vec3 position, unsigned color, int tolerance = 3)
    {
        // The point must project into the window, as the result of `ToScreen` is used without a
        // test. `Grab` draws the present state, so a change to the scene can be checked at once.
        const unsigned seen = ColorAt(window.Grab(), *camera.ToScreen(position));
        if (ColorDistance(seen, color) <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << (std::ostringstream() << std::hex << "shows " << seen).str();
    }

    // The order matters: camera and window are built from the world and the desk from the window,
    // so they must come after it and be destroyed before it.
    World world;
    Camera& camera = world.Create("Eye").Add<Camera>();
    View::Window window{world, {.width = 320, .height = 240, .takesInput = false}};
    View::Desk desk{world, window};
};

TEST_F(Pictures, LeftIsLeftAndPicturesStandUprightWithEitherLensAtEveryQuality)
{
    Material corners = Flat(kWhite);
    // The upper row is red and green, the lower one blue and white. On a quad of size 2 a texel is
    // one unit wide, so the points at 0.5 from the middle hit the centres of the texels.
    corners.albedo = ImageOf(2, {0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff});
    camera.GetEntity().SetRotation(FromEuler({10, 70, 5}));
    Entity& quad = AddQuad({3, 0, 0.5f}, corners, 2).GetEntity();
    quad.SetRotation(FromEuler({0, 90, 0}));

    // Level 0 comes first and last, so going back to it is tested as well.
    for (const int quality : {0, 3, 1, 6, 0})
    {
        SCOPED_TRACE(quality);
        world.Get<Display>().SetQuality(quality);
        // Level 1 is drawn with a parallel lens 4 units high, the others with a perspective one.
        camera.lens.parallelHeight = quality == 1 ? 4 : 0;
        EXPECT_TRUE(Shows(quad.Global().Apply({-0.5f, 0.5f, 0}), kRed, 12));
        EXPECT_TRUE(Shows(quad.Global().Apply({0.5f, 0.5f, 0}), kGreen, 12));
        EXPECT_TRUE(Shows(quad.Global().Apply({-0.5f, -0.5f, 0}), kBlue, 12));
        // The quad ends at -1, so this point is just outside its left edge.
        EXPECT_TRUE(Shows(quad.Global().Apply({-1.1f, 0, 0}), kBlack));
    }
    quad.SetRotation(FromEuler({0, 270, 0}));
    EXPECT_TRUE(Shows(quad.Position(), kBlack)) << "its back is not drawn";
}

TEST_F(Pictures, NothingInTheSceneIsNearEnoughToHideAScreen)
{
    // Barely beyond the near plane, where the quad is about as close to the eye as anything can be
    // drawn. The canvas must cover it even there.
    const Vec3 nose(0, 0, 1.2f * camera.lens.nearest);
    AddQuad(nose, Flat(kRed));
    world.Create("Screen").Add<Canvas>("Cover").Add<Picture>("cover").SetColor(Color::Hex(kBlue));
    EXPECT_TRUE(Shows(nose, kBlue));
}

TEST_F(Pictures, MaterialsGiveTheColoursThatTheyPromise)
{
    const auto grey = ImageOf(1, {0xbcbcbcff}); // Half of white's light.
    // Grey is 188 of 255, about 0.503 in linear light. Grey times grey is 0.253, which is 138 or
    // 0x8a in sRGB; multiplied directly in sRGB it is 188 * 188 / 255, about 139, so one expected
    // value serves both levels. Twice that light is grey again. Four times is about 1.01, and the
    // expected 0xec means that the brightest light is compressed, not clipped to white. For the
    // cutouts, an alpha of 0x40 must be dropped and one of 0xc0 kept.
    const struct
    {
        const char* what;
        Material material;
        unsigned expected;
    } cases[] = {
        {"a colour", Flat(0x1f80d0), 0x1f80d0},
        {"a texture", {.shading = Shading::Unlit, .albedo = ImageOf(1, {0x0c4090ff})}, 0x0c4090},
        {"a light map", {.shading = Shading::Baked, .albedo = grey, .lightMap = grey}, 0x8a8a8a},
        {"a scaled one", {.shading = Shading::Baked, .albedo = grey, .lightMap = grey, .lightScale = 2}, 0xbcbcbc},
        {"light past white", {.shading = Shading::Baked, .albedo = grey, .lightMap = grey, .lightScale = 4}, 0xececec},
        {"glass", {.shading = Shading::Unlit, .color = {1, 0, 0, 0.5f}, .alphaMode = AlphaMode::Blend}, 0x800080},
        {"a hole", {.albedo = ImageOf(1, {0xff000040}), .alphaMode = AlphaMode::Cutout}, kBlue},
        {"no hole",
         {.shading = Shading::Unlit, .albedo = ImageOf(1, {0xff0000c0}), .alphaMode = AlphaMode::Cutout},
         kRed},
    };
    // Stands behind the tested quad, so that it shows through the glass and the hole: half red
    // over blue gives 0x800080.
    AddQuad({0, 0, 3}, Flat(kBlue));
    MeshRenderer& quad = AddQuad({0, 0, 2}, {});
    // The lowest level multiplies baked light in sRGB.
    for (const int quality : {0, 3})
        for (const auto& c : cases)
        {
            world.Get<Display>().SetQuality(quality);
            // The same renderer is given one material after another, so this also tests that a new
            // material replaces all of the last one.
            quad.EditMaterial() = c.material;
            EXPECT_TRUE(Shows({0, 0, 2}, c.expected)) << c.what << " at level " << quality;
        }
}

TEST_F(Pictures, AFinePatternBlursToGreyAlsoWhenItComesBackIntoView)
{
    std::vector<unsigned> stripes;
    // Columns of four black and four white texels. As 256 is a multiple of 8, the rows all start
    // alike and the stripes run straight down.
    for (int i = 0; i < 256 * 256; ++i)
        stripes.push_back(i / 4 % 2 ? 0xffffffff : 0x000000ff);
    AddQuad({0, 0, 13.3f}, {.shading = Shading::Unlit, .albedo = ImageOf(256, stripes)});
    // Starts turned away, so the pattern comes into view afresh twice.
    for (const float yaw : {180, 0, 180, 0})
    {
        camera.GetEntity().SetRotation(AxisAngle(kUp, yaw));
        desk.RunFrames(3);
        // From here the quad is about 16 pixels wide and high, 256 in all. A pixel then spans some
        // 16 texels, two full periods of the stripes, and must average to grey. The tolerance of
        // 32 allows for the pixels along the edges.
        EXPECT_NEAR(CountPixels(window.Grab(), 0x808080), yaw == 0 ? 256 : 0, 32);
    }
}

TEST_F(Pictures, ALooseThingTakesTheLightOfWhereItStands)
{
    const LightSample red{{0.5f, 0, 0}, {0.5f, 0, 0}, Vec3(0)};
    const LightSample blueKey{Vec3(0), Vec3(0), {0, 0, 0.5f}, -kForward};
    // Two samples along x, the red one at -1 and the blue one at 1, which are the two places where
    // the quad stands.
    world.Create("Light").Add<Lighting>(LightGrid{{-1, 0, 0}, {2, 1, 1}, {2, 1, 1}, {red, blueKey}});
    Entity& quad = AddQuad({-1, 0, 3}, {.roughness = 1}).GetEntity();
    EXPECT_TRUE(Shows(quad.Position(), 0xc00000, 8));
    quad.SetPosition({1, 0, 3});
    // The blue light falls straight onto the quad's face, so its 0.5 stays half of full light,
    // which is 0xbc in sRGB.
    EXPECT_TRUE(Shows(quad.Position(), 0x0000bc, 8));
}

TEST_F(Pictures, RestylingOneRendererLeavesItsTwinAlone)
{
    MeshRenderer& left = AddQuad({-1, 0, 3}, Flat(kRed));
    // Shares the mesh of the left quad, and with it the red material that the edits below must
    // leave untouched.
    world.Create("Twin", {{1, 0, 3}}).Add<MeshRenderer>(left.GetMesh());
    left.SetColor(Color::Hex(kGreen));
    EXPECT_TRUE(Shows({-1, 0, 3}, kGreen));
    left.SetOpacity(0.5f);
    // Half green over the black background.
    EXPECT_TRUE(Shows({-1, 0, 3}, 0x008000));
    left.SetOpacity(1);
    left.SetHighlight(Color::Hex(kBlue));
    EXPECT_TRUE(Shows({-1, 0, 3}, 0x00cbaa));

    // Lies halfway between the eye and the left quad, so it hides that quad until `SetOnTop`.
    AddQuad({-0.5f, 0, 1.5f}, Flat(kWhite));
    EXPECT_TRUE(Shows({-1, 0, 3}, kWhite));
    left.SetOnTop(true);
    EXPECT_TRUE(Shows({-1, 0, 3}, 0x00cbaa));
    left.GetEntity().Destroy();
    desk.RunFrames(1);
    // White is back, so nothing of the destroyed quad is still drawn on top.
    EXPECT_TRUE(Shows({-1, 0, 3}, kWhite));
    EXPECT_TRUE(Shows({1, 0, 3}, kRed));
}

TEST_F(Pictures, InstancesAreTintedCulledAndSwappedForCoarserOnesSingly)
{
    world.Get<Display>().SetQuality(1);
    // Relative to the quads' own entities at z = 1, so the instances stand at z = 4, 10 and -2.
    // The first is tinted red.
    const std::vector<Instance> places{{{{-1, 0, 3}}, {1, 0, 0, 1}}, {{{1, 0, 9}}}, {{{0, 0, -3}}}};
    MeshRenderer& fine = AddQuad({0, 0, 1}, Flat(kWhite));
    MeshRenderer& coarse = AddQuad({0, 0, 1}, Flat(kGreen));
    fine.SetInstances(places);
    // Seen from the origin, the first instance is about 4.1 away and drawn by the fine renderer,
    // while the second is about 10 away and left to the coarse one.
    fine.SetRange({0, 6});
    coarse.SetInstances(places);
    coarse.SetRange({6});
    EXPECT_TRUE(Shows({-1, 0, 4}, kRed));
    EXPECT_TRUE(Shows({1, 0, 10}, kGreen));
    // Now the second instance is about 4.1 away, so it must change from green to white on its own.
    camera.GetEntity().SetPosition({0, 0, 6});
    EXPECT_TRUE(Shows({1, 0, 10}, kWhite));
    // Brings the third instance, until now behind the camera, into view 3 units ahead.
    camera.GetEntity().SetPosition({0, 0, -5});
    EXPECT_TRUE(Shows({0, 0, -2}, kWhite));
}

TEST_F(Pictures, VertexColoursTintLitUnlitAndInstancedSurfacesAlike)
{
    Surface coloured = Quad(Vec2(0.8f));
    coloured.colors.assign(4, Vec4(1, 0, 0, 1));
    const Material white{.color = Color::Hex(kWhite), .roughness = 1};
    Material unlit = white;
    unlit.shading = Shading::Unlit;
    // A surface without colours of its own, in the colour that the others multiply to.
    world.Create("Plain", {{-1.5f, 0, 3}})
        .Add<MeshRenderer>(MeshOf(Quad(Vec2(0.8f)), {.color = Color::Hex(kRed), .roughness = 1}));
    world.Create("Lit", {{-0.5f, 0, 3}}).Add<MeshRenderer>(MeshOf(coloured, white));
    world.Create("Unlit", {{0.5f, 0, 3}}).Add<MeshRenderer>(MeshOf(coloured, unlit));
    world.Create("Stock").Add<MeshRenderer>(MeshOf(coloured, white)).SetInstances({{{{1.5f, 0, 3}}}});

    const unsigned plain = ColorAt(window.Grab(), *camera.ToScreen({-1.5f, 0, 3}));
    // Makes sure that the reference is clearly red. If it were black, the comparisons with it
    // below could pass without any tint.
    EXPECT_GT(int(plain >> 16) - int(plain >> 8 & 0xff), 0x80) << std::hex << plain;
    EXPECT_TRUE(Shows({-0.5f, 0, 3}, plain)) << "lit";
    EXPECT_TRUE(Shows({0.5f, 0, 3}, kRed)) << "unlit";
    EXPECT_TRUE(Shows({1.5f, 0, 3}, plain)) << "instanced";
}

TEST_F(Pictures, ASurfaceWithMoreVerticesThanShortIndicesCountIsDrawnWhole)
{
    // The drawn square is the last four vertices; the rest lie unused in its middle, where a lost index would fall.
    const std::size_t counts[] = {65'535, 65'536, 65'537, 70'000};
    // With 65,536 vertices the highest index is 65,535, the last that fits 16 bits. One vertex
    // more needs index 65,536, which would wrap to 0 and so to an unused vertex.
    for (std::size_t i = 0; i < std::size(counts); ++i)
    {
        const Surface square = Quad(Vec2(0.8f));
        Surface surface;
        const std::size_t unused = counts[i] - square.positions.size();
        surface.positions.assign(unused, Vec3(0));
        surface.normals.assign(unused, -kForward);
        surface.uvs.assign(unused, Vec2(0));
        Append(surface, square);
        ASSERT_EQ(surface.positions.size(), counts[i]);
        world.Create("Square", {{float(i) - 1.5f, 0, 3}}).Add<MeshRenderer>(MeshOf(surface, Flat(kGreen)));
    }
    for (std::size_t i = 0; i < std::size(counts); ++i)
        for (const Vec2 corner : {Vec2(-0.3f, 0.3f), Vec2(0.3f, -0.3f)})
            EXPECT_TRUE(Shows({float(i) - 1.5f + corner.x, corner.y, 3}, kGreen)) << counts[i] << " vertices";
}

TEST_F(Pictures, OnlyAFigureInViewIsAskedForItsPose)
{
    Surface body = Quad({1, 1});
    // The joint indices stay zero and the whole weight is on the first, so the single joint
    // carries the entire quad.
    body.joints.resize(4);
    body.weights.resize(4, {1, 0, 0, 0});
    Entity& figure = world.Create("Figure", {{0, 0, 4}});
    auto& pose = figure.Add<SkinPose>(std::vector<Transform>(1));
    figure.Add<SkinnedRenderer>(MeshOf(body, Flat(kGreen)), pose);
    int asked = 0;
    const auto onDraw = pose.AboutToBeDrawn.Subscribe([&] {
        ++asked;
        // Set while the figure is about to be drawn, this must count in that same frame. It moves
        // the quad from -0.5 to 0.5 over to 0.2 to 1.2, so x = 1.1 turns green and x = 0 black.
        pose.EditJoints()[0].position.x = 0.7f;
    });
    EXPECT_TRUE(Shows({1.1f, 0, 4}, kGreen));
    EXPECT_TRUE(Shows({0, 0, 4}, kBlack));

    // Behind the camera. The count restarts because the frames drawn so far have raised it.
    figure.SetPosition({0, 0, -4});
    asked = 0;
    desk.RunFrames(2);
    EXPECT_EQ(asked, 0);
}

TEST_F(Pictures, EachFigureInViewTakesItsOwnPoseInEachOfItsSurfaces)
{
    // Enough figures and surfaces that they are bent side by side.
    const auto material = std::make_shared<const Material>(Flat(kGreen));
    Mesh mesh{"Figure"};
    for (const float y : {-0.3f, 0.3f})
    {
        Surface& half = mesh.surfaces.emplace_back(Quad({0.3f, 0.3f}));
        for (Vec3& position : half.positions)
            position.y += y;
        half.joints.resize(4);
        half.weights.resize(4, {1, 0, 0, 0});
        half.material = material;
    }
    const auto shared = std::make_shared<const Mesh>(std::move(mesh));
    const float places[] = {-1.5f, -0.5f, 0.5f, 1.5f};
    std::vector<SkinPose*> poses;
    for (const float x : places)
    {
        Entity& figure = world.Create("Figure", {{x, 0, 5}});
        poses.push_back(&figure.Add<SkinPose>(std::vector<Transform>(1)));
        figure.Add<SkinnedRenderer>(shared, *poses.back());
    }
    // Draws the figures once in their first pose, so the next frame has to take up a changed one.
    desk.RunFrames(1);
    for (std::size_t i = 0; i < poses.size(); ++i)
        poses[i]->EditJoints()[0].position.y = i % 2 ? 0.5f : -0.5f;
    desk.RunFrames(1);

    for (std::size_t i = 0; i < poses.size(); ++i)
        for (const float y : {-0.3f, 0.3f})
        {
            // Neighbours are moved in opposite directions. Figure 0 has its halves at -0.8 and
            // -0.2, and must be black at 0.2 and 0.8, just where the pose of figure 1 would put
            // them.
            const float lift = i % 2 ? 0.5f : -0.5f;
            EXPECT_TRUE(Shows({places[i], y + lift, 5}, kGreen)) << "figure " << i << " at " << y;
            EXPECT_TRUE(Shows({places[i], y - lift, 5}, kBlack)) << "figure " << i << " at " << y;
        }
}

TEST_F(Pictures, AMonitorShowsWhatASecondCameraSeesAFewTimesASecond)
{
    MeshRenderer& monitor = AddQuad({0, 0, 2}, Flat(kWhite));
    MeshRenderer& watched = AddQuad({-0.7f, 0.6f, -5}, Flat(kRed));
    // Looks from z = -7 no farther than z = -3: it sees the quad at -5, but not the monitor at 2.
    // The main camera has that quad behind it, so its colour can reach the window through the
    // monitor alone.
    auto& second = world.Create("Second", {{0, 0, -7}}).Add<Camera>(Lens{.farthest = 4});
    second.background = Color::Hex(kBlue);
    second.ShowOn(monitor);
    desk.RunFrames(20);
    // The watched quad is up and to the left of the second camera's axis, and must appear so on
    // the monitor too, neither mirrored nor upside down.
    EXPECT_TRUE(Shows({-0.17f, 0.26f, 2}, kRed));
    EXPECT_TRUE(Shows({0.3f, -0.3f, 2}, kBlue));

    watched.SetColor(Color::Hex(kGreen));
    desk.RunFrames(1);
    // Still the old colour one frame after the change, since the monitor's picture is not renewed
    // in each frame. The 16 frames that follow are enough for a new one.
    EXPECT_TRUE(Shows({-0.17f, 0.26f, 2}, kRed));
    desk.RunFrames(16);
    EXPECT_TRUE(Shows({-0.17f, 0.26f, 2}, kGreen));
    second.Destroy();
    desk.RunFrames(1);
    // Without its camera the monitor shows its own material again.
    EXPECT_TRUE(Shows({0, 0, 2}, kWhite));
}

TEST_F(Pictures, OnceMostOfASceneHasGoneTheScreensStayOnTopAndEveryMonitorStillShowsItsCamera)
{
    MeshRenderer& monitor = AddQuad({0, 0, 2}, Flat(kWhite), 0.8f);
    MeshRenderer& otherMonitor = AddQuad({-1, 0, 2}, Flat(kWhite), 0.8f);
    MeshRenderer& watched = AddQuad({0, 0, -5}, Flat(kRed), 4);
    world.Create("Second", {{0, 0, -7}}).Add<Camera>(Lens{.farthest = 4}).ShowOn(monitor);
    // Stands far off to the side, where it sees nothing but its blue background.
    auto& third = world.Create("Third", {{50, 0, -7}}).Add<Camera>(Lens{.farthest = 4});
    third.background = Color::Hex(kBlue);
    third.ShowOn(otherMonitor);

    // The lowest quality draws the scene beneath the window's other content, a higher one among it.
    for (const int quality : {0, 2})
    {
        SCOPED_TRACE(quality);
        world.Get<Display>().SetQuality(quality);
        std::vector<Entity*> crowd;
        // Twenty columns and fifteen rows, with x from -10 to 9 and y from -7 to 7.
        for (int i = 0; i < 300; ++i)
            crowd.push_back(&AddQuad({float(i % 20) - 10, float(i / 20) - 7, 12}, Flat(kGreen), 0.5f).GetEntity());
        Entity& screen = world.Create("Screen");
        screen.Add<Canvas>("Cover").Add<Picture>("cover").SetColor(Color::Hex(kWhite));
        desk.RunFrames(4);

        for (Entity* gone : crowd)
            gone->Destroy();
        desk.RunFrames(2);
        EXPECT_TRUE(Shows({0, 0, 2}, kWhite)) << "the screen is still drawn over the scene";

        screen.Destroy();
        // Differs from the colour before it in both rounds, red to green and then green to red, so
        // a monitor that kept its old picture would fail.
        const unsigned color = quality ? kRed : kGreen;
        watched.SetColor(Color::Hex(color));
        desk.RunFrames(20);
        EXPECT_TRUE(Shows({0, 0, 2}, color));
        EXPECT_TRUE(Shows({-1, 0, 2}, kBlue));
        // The place of quad 215, in column 15 and row 10.
        EXPECT_TRUE(Shows({5, 3, 12}, kBlack)) << "the crowd has gone";
    }
}

TEST_F(Pictures, ShadowsLinesAndSmokeAreSeen)
{
    camera.background = Color::Hex(kWhite);
    world.Create("Shadow", {{0, -1, 3}}).Add<BlobShadow>(1.0f, 0.5f);
    // The points are in world space: the line is seen at x = 0, halfway between them, although its
    // entity stands at x = 5.
    world.Create("Line", {{5, 0, 0}}).Add<LineRenderer>(Color::Hex(kRed), 0.1f).SetPoints({{-1, 1, 3}, {1, 1, 4}});
    auto& smoke = world.Create("Smoke", {{0, 0, 2}}).Add<ParticleEffect>(ParticleSettings{.color = Color::Hex(kBlue)});
    EXPECT_TRUE(Shows({0, -1, 3}, 0x808080, 12));
    EXPECT_TRUE(Shows({0, 1, 3.5f}, kRed));

    smoke.Play();
    world.StepFor(0.7);
    EXPECT_TRUE(Shows({0, 0, 2}, kBlue, 12));
    // Long enough for the smoke to end by itself, which leaves the white background.
    world.StepFor(2);
    EXPECT_TRUE(Shows({0, 0, 2}, kWhite));
}

TEST_F(Pictures, ANewEyeSeesOnlyTheWorldInItsFirstFramesAtAnyWindowSize)
{
    // Its first frames also draw, unseen, what the screens and panels show only now and then.
    const struct
    {
        int width, height;
        float fieldOfView;
    } cases[] = {{844, 390, 52}, {1920, 1080, 60}, {1920, 300, 90}};
    for (const auto& c : cases)
    {
        window.Resize(c.width, c.height);
        Camera& eye = world.Create("Eye", {{0, 0, -1}}).Add<Camera>(Lens{.fieldOfView = c.fieldOfView});
        // Light, since a surface that the world has not lit yet is black.
        eye.background = Color::Hex(kWhite);
        // The grabs are the eye's first frames, and one pixel of another colour in any of them
        // fails the count.
        for (int frame = 0; frame < 4; ++frame)
            EXPECT_EQ(CountPixels(window.Grab(), kWhite), c.width * c.height) << c.width << "x" << c.height;
        // Removed so that the eye of the next case is a new one again.
        eye.GetEntity().Destroy();
    }
}

/// Opens a window in a process of its own, as the program does.
void OpenWindowWith(const char* variable, const char* value)
{
    // Set before the window exists, as the variables are read while it opens. If it opens after
    // all, the function returns and `EXPECT_EXIT` fails.
    setenv(variable, value, 1);
    try
    {
        World world;
        View::Window window(world);
    }
    catch (const View::UnavailableError& failure)
    {
        std::cerr << failure.what() << '\n';
        // Ends the process at once, without exit handlers that could add to the output.
        std::_Exit(1);
    }
}

TEST(Desktop, SaysInOneSentenceWhatIsMissing)
{
    // Runs the statement in a freshly started copy of the test program, so it inherits no threads
    // or open display from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto failure = testing::ExitedWithCode(1);
    // The pattern spans all that is printed to the error stream: a single line with nothing before
    // or after it.
    EXPECT_EXIT(OpenWindowWith("DISPLAY", ""), failure, "^Kestrow needs a display[^\n]*\n$");
    EXPECT_EXIT(OpenWindowWith("QT_XCB_GL_INTEGRATION", "none"), failure, "^Kestrow needs OpenGL[^\n]*\n$");
    EXPECT_EXIT(OpenWindowWith("MESA_GL_VERSION_OVERRIDE", "2.1"), failure, "^Kestrow needs OpenGL[^\n]*\n$");
}

} // namespace
