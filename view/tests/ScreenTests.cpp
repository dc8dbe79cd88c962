/*
 * Drives forms by mouse, keys and touch, then checks what the widgets report and which pixels the
 * window shows. Screens supplies the world, window and desk. Form adds one canvas full of widgets
 * and runs its tests twice, flat over the window and on a panel in the world. Input goes through
 * the desk to a widget path such as "Form/ok", and frames run after a change before its result is
 * read. The last two tests compare logged errors instead of pixels.
 */
#include "base/Checkout.h"
#include "engine/assets/Images.h"
#include "engine/input/TouchControls.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "view/testing/Desk.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace Engine;
using testing::HasSubstr;

namespace
{

constexpr unsigned kAmber = 0xf2a72e;

enum class Where
{
    OnScreen,
    InWorld
};

// PrintToStringParamName builds test names from this output, so it must stay a plain word without
// spaces or punctuation.
std::ostream& operator<<(std::ostream& out, Where where)
{
    return out << (where == Where::OnScreen ? "OnScreen" : "InWorld");
}

// The order of the members matters: camera, input, window and desk all use the world, so it is
// built first and destroyed last.
struct Screens : testing::Test
{
    World world;
    Camera& camera = world.Create("Eye").Add<Camera>();
    Input& input = world.Get<Input>();
    View::Window window{
        world, {.width = 844, .height = 390, .extraScreenFolder = Base::SourceFolder() + "/view/tests/screens"}};
    View::Desk desk{world, window};
};

/// The same form, over the window and on a slanted panel.
struct Form : Screens, testing::WithParamInterface<Where>
{
    // The widget members below are already built when this body runs.
    Form()
    {
        mode.SetOptions({"One", "Two", "Three"});
        level.SetRange(0, 10, true);
        ok.Listen(ok.Clicked, [this] { ++clicks; });
        desk.RunFrames(1);
    }

    // The canvas must be declared before the widgets, which are added to it in turn.
    Canvas& canvas = GetParam() == Where::OnScreen ? world.Create("Form").Add<Canvas>("Form")
                                                   : world.Create("Form", {{0.2f, 0, 1.2f}, AxisAngle(kUp, 25)})
                                                         .Add<Canvas>("Form", WorldPanel{{500, 500}, 1.1f});
    Group& form = canvas.Add("form");
    InputField& user = form.Add<InputField>("user");
    InputField& password = form.Add<InputField>("password");
    Dropdown& mode = form.Add<Dropdown>("mode");
    Toggle& tips = form.Add<Toggle>("tips");
    Slider& level = form.Add<Slider>("level");
    Button& ok = form.Add<Button>("ok", "OK");
    List& rows = form.Add<List>("rows");
    int clicks = 0;
};

INSTANTIATE_TEST_SUITE_P(, Form, testing::Values(Where::OnScreen, Where::InWorld), testing::PrintToStringParamName());

TEST_P(Form, IsFilledInWithMouseAndKeys)
{
    std::string submitted;
    password.Listen(password.Submitted, [&] { submitted = password.GetText(); });
    desk.Click("Form/user");
    // The tab moves the focus on to the password, so one string fills both fields. The tag must
    // stay literal text.
    desk.Type("Amber <b>\tsecret");
    desk.Do("key Return");
    EXPECT_TRUE(desk.RunUntil([&] { return submitted == "secret"; }, 20)) << submitted;
    EXPECT_EQ(user.GetText(), "Amber <b>");
    user.SetText("Bo");
    // Shift+Tab goes back from the password to the user field, and End puts the caret after "Bo"
    // so that x makes "Box".
    desk.Do("key shift+Tab End x");
    EXPECT_EQ(user.GetText(), "Box");

    desk.Click("Form/tips");
    EXPECT_TRUE(tips.IsOn());
    desk.Click("Form/level", {0.7f, 0.5f});
    EXPECT_EQ(level.Value(), 7);
    desk.Click("Form/mode");
    // Positions are shares of the widget's own size, so 2.5 lies below the closed box: 0 to 1 is
    // the box, 1 to 2 the first option, 2 to 3 the second, which has index 1.
    desk.Click("Form/mode", {0.5f, 2.5f});
    EXPECT_EQ(mode.Index(), 1);

    desk.Click("Form/ok");
    // The second click must not count, so clicks stays at 1.
    form.SetInteractable(false);
    desk.Click("Form/ok");
    EXPECT_EQ(clicks, 1);
}

TEST_P(Form, ShowsRowsAsTheyComeAndGo)
{
    unsigned picked = 0;
    // Two rows replace two under the same paths, then one replaces two, so both stale content and
    // leftover rows would show.
    for (const auto& colors : {std::vector{0xff0000u, 0x00ff00u}, {0x0000ffu, 0xff00ffu}, {0x00ffffu}})
    {
        rows.Clear();
        for (const unsigned color : colors)
        {
            const Pixels dot{1, 1, {std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color), 255}};
            Widget& row = rows.AddRow();
            // Every picture is named "dot" though its bytes differ, so what is shown has to follow
            // the bytes and not the name.
            row.Add<Picture>("face", MakeImage("dot", EncodePng(dot)));
            row.Listen(row.Add<Button>("pick", "Pick").Clicked, [&picked, color] { picked = color; });
        }
        desk.RunFrames(1);
        desk.Click("Form/rows/" + std::to_string(colors.size() - 1) + "/pick");
        EXPECT_EQ(picked, colors.back());
        EXPECT_GT(View::CountPixels(window.Grab(), colors.front()), 400);
    }
    // Magenta belonged to the second row of the round before, which the last round does not have.
    EXPECT_EQ(View::CountPixels(window.Grab(), 0xff00ff), 0);
}

TEST_P(Form, IsSeenOnlyWhileShownAtAnyWindowSize)
{
    for (const Vec2 size : {Vec2(844, 390), Vec2(1920, 1080), Vec2(640, 480)})
    {
        window.Resize(size.x, size.y);
        // The least area grows with the square of the height: 1521 pixels at 390, 11664 at 1080.
        EXPECT_GT(View::CountPixels(window.Grab(), kAmber), size.y * size.y / 100) << size.x;
    }
    // At half opacity amber blends with what is behind it, so no pixel keeps the exact colour.
    canvas.SetAlpha(0.5f);
    EXPECT_EQ(View::CountPixels(window.Grab(), kAmber), 0);
    canvas.SetAlpha(1);
    canvas.SetShown(false);
    EXPECT_EQ(View::CountPixels(window.Grab(), kAmber), 0);
    canvas.SetShown(true);
    EXPECT_GT(View::CountPixels(window.Grab(), kAmber), 2000);
}

TEST_P(Form, TakesATapWhileAnotherFingerHoldsTheStick)
{
    auto& stick = world.Create("Stick").Add<TouchStick>();
    int taps = 0;
    // Counts taps that get past the widgets; the tap on the button must not be among them.
    stick.Listen(input.Tapped, [&](const Tap&) { ++taps; });
    desk.RunFrames(1);
    desk.Touch(0, stick.Centre());
    // Finger 0 is never lifted, so the stick stays fully tilted for the rest of the test.
    desk.Touch(0, stick.Centre() + Vec2(stick.Radius(), 0));
    desk.Tap("Form/ok");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(taps, 0);
    EXPECT_NEAR(stick.Tilt().x, 1, 0.1f);

    // A drag that begins on a panel looks around; one that begins on the screen's own controls does not.
    desk.Touch(1, desk.Locate("Form/ok", {0.2f, 0.5f}));
    desk.Touch(1, desk.Locate("Form/ok", {0.9f, 0.5f}));
    EXPECT_EQ(input.Touches().size(), GetParam() == Where::InWorld ? 2 : 1);
    desk.Lift(1);
    // On screen the drag stays within the button and ends as a second click. In the world it has
    // become a look around, so the button gets none.
    EXPECT_EQ(clicks, GetParam() == Where::InWorld ? 1 : 2);
    desk.Touch(1, {20, 20});
    desk.Lift(1);
    EXPECT_EQ(taps, 1);
}

TEST_F(Screens, APanelLiesOnTheSurfaceOfWhatHoldsItHoweverThatIsTurned)
{
    // A red plate lies just behind the panel, a little smaller, so that seen aslant only its edges hide behind the
    // panel's. It shows wherever the two are turned differently.
    constexpr unsigned kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;
    constexpr Vec2 kMetres{0.8f, 0.5f};
    Entity& holder = world.Create("Holder", {{0, 0, 1.3f}});
    holder.Add<MeshRenderer>(MeshOf(Quad(0.97f * kMetres), {.shading = Shading::Unlit, .color = Color::Hex(kRed)}));
    // 800 units across 0.8 metres make the panel 0.5 metres high, the same as kMetres.
    holder.AddChild("Panel", {{0, 0, -0.003f}}).Add<Canvas>("Plate", WorldPanel{{800, 500}, kMetres.x});

    const Vec3 turns[] = {{0, 35, 0}, {30, 35, 0}, {-25, 40, 15}, {20, -30, 35}};
    for (const Vec3 turn : turns)
    {
        SCOPED_TRACE(testing::Message() << "turned " << turn.x << ", " << turn.y << ", " << turn.z);
        holder.SetRotation(FromEuler(turn));
        desk.RunFrames(3);
        const Pixels picture = window.Grab();
        // `share` runs from the plate's top left corner to its bottom right.
        const auto seen = [&](Vec2 share) {
            // Shares count downwards and metres upwards, hence the flip: {0.1, 0.1} becomes
            // {-0.32, 0.2}.
            const Vec2 metres = (share - 0.5f) * kMetres * Vec2(1, -1);
            return View::ColorAt(picture, camera.ToScreen(holder.Global().Apply({metres, 0})).value());
        };
        // Only this corner is blue, so a mirrored or upside-down panel fails too.
        EXPECT_LE(View::ColorDistance(seen({0.1f, 0.1f}), kBlue), 12) << "the top left corner";
        for (const Vec2 share : {Vec2(0.9f, 0.1f), Vec2(0.9f, 0.9f), Vec2(0.1f, 0.9f), Vec2(0.5f, 0.5f)})
            EXPECT_LE(View::ColorDistance(seen(share), kGreen), 12) << share.x << ", " << share.y;
        EXPECT_EQ(View::CountPixels(picture, kRed, 60), 0);
    }
}

TEST_F(Screens, FaultsInAScreenAreErrorsInTheLog)
{
    // The reference is taken before the canvases exist and read after the frames have filled the
    // list.
    const std::vector<std::string>& errors = desk.ExpectErrors();
    world.Create("Faulty").Add<Canvas>("Faulty").Add<Button>("forgotten");
    world.Create("Missing").Add<Canvas>("Missing");
    desk.RunFrames(3);
    // The order is free but the number is not: a fifth error would fail the test as well.
    EXPECT_THAT(errors, testing::UnorderedElementsAre(HasSubstr("\"misspelt\""), HasSubstr("noSuchThing"),
                                                      HasSubstr("Faulty/forgotten"), HasSubstr("Missing.qml")));
}

TEST_F(Screens, EveryScreenOfTheGameLoadsWithoutAWarning)
{
    const std::vector<std::string>& errors = desk.ExpectErrors();
    // The file name without its extension names the canvas, so a new screen in this folder is
    // covered without a change here.
    for (const auto& file : std::filesystem::directory_iterator(Base::SourceFolder() + "/assets/ui/screens"))
        if (file.path().extension() == ".qml")
            world.Create("Screen").Add<Canvas>(file.path().stem().string());
    desk.RunFrames(2);
    // The canvases here are empty. The tests of play see them with their widgets.
    EXPECT_THAT(errors, testing::Each(HasSubstr("no such widget")));
}

} // namespace
