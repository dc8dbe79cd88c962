/*
 * Plays a person's part against the widgets, with events sent to `Ui` and keys pressed on `Input`,
 * and checks what comes of it. Each test builds its own `Menu`: an eye, and a canvas in the world
 * with a field, a slider and a button whose clicks are counted. Input reaches a widget only when
 * the world steps, so the tests step it before they check an outcome.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

// Members are initialised from top to bottom, so `world` has to come first: the references below
// it point into it. The listener captures `this`, so a `Menu` must stay where it was built.
struct Menu
{
    Menu()
    {
        ok.Listen(ok.Clicked, [this] { ++clicks; });
    }

    void Press(Key key)
    {
        world.Get<Input>().PressAndRelease(key);
        world.StepFor(0.05);
    }

    World world;
    Ui& ui = world.Get<Ui>();
    Entity& eye = world.Create("Eye").Add<Camera>().GetEntity();
    // 200 units over 2 m make a unit 0.01 m and the panel 1 m high. Its reach is 5 m.
    Canvas& canvas = world.Create("Tv", {{0, 0, 2}}).Add<Canvas>("Menu", WorldPanel{{200, 100}, 2, 5});
    Group& form = canvas.Add("form");
    InputField& user = form.Add<InputField>("user");
    Slider& level = form.Add<Slider>("level");
    Button& ok = form.Add<Button>("ok");
    int clicks = 0;
};

TEST(Widgets, AClickCountsOnlyIfAPersonCouldHaveMadeIt)
{
    const struct
    {
        const char* what;
        void (*change)(Menu&);
        int clicks;
    } cases[] = {
        {"as it is", [](Menu&) {}, 1},
        {"time stands still", [](Menu& m) { m.world.GetTime().SetScale(0); }, 1},
        {"under a plain canvas", [](Menu& m) { m.world.Create("Hud").Add<Canvas>("Hud"); }, 1},
        {"under a modal canvas", [](Menu& m) { m.world.Create("Ask").Add<Canvas>("Ask").SetModal(true); }, 0},
        {"disabled", [](Menu& m) { m.ok.SetInteractable(false); }, 0},
        {"group disabled", [](Menu& m) { m.form.SetInteractable(false); }, 0},
        {"group hidden", [](Menu& m) { m.form.SetShown(false); }, 0},
        {"faded out", [](Menu& m) { m.canvas.SetAlpha(-3); }, 0},
        {"canvas off", [](Menu& m) { m.canvas.SetEnabled(false); }, 0},
        {"too far",
         [](Menu& m) {
             // From z = -4 to the panel at z = 2 is 6 m, beyond its reach of 5.
             m.eye.SetPosition({0, 0, -4});
         },
         0},
        {"looking away", [](Menu& m) { m.eye.SetRotation(AxisAngle(kUp, 180)); }, 0},
        {"from behind",
         [](Menu& m) {
             // The eye is turned to face the panel, but its sight, (0, 0, -2), runs against the
             // panel's forward, +z.
             m.eye.Place({0, 0, 4}, AxisAngle(kUp, 180));
         },
         0},
    };
    for (const auto& c : cases)
    {
        Menu menu;
        // Sent before the change, so the click is judged by how things stand when it is delivered.
        menu.ui.Click("Menu/ok");
        menu.ui.Click("Menu/nothing");
        c.change(menu);
        menu.world.Step();
        EXPECT_EQ(menu.clicks, c.clicks) << c.what;
        EXPECT_EQ(menu.ok.IsUsable(), c.clicks == 1) << c.what;
    }
}

TEST(Widgets, KeysGoRoundAFormAndWorkIt)
{
    Menu menu;
    menu.level.SetRange(0, 3, true);
    // Typing also selects the field, which gives the first Tab a place to start from.
    menu.ui.Type("Menu/user", "Amber");
    menu.Press(Key::Tab);
    EXPECT_EQ(menu.user.GetText(), "Amber");
    menu.Press(Key::Right);
    EXPECT_EQ(menu.level.Value(), 1);
    menu.Press(Key::Tab);
    menu.Press(Key::Return);
    EXPECT_EQ(menu.clicks, 1);

    menu.level.SetInteractable(false);
    menu.world.Get<Input>().Press(Key::Shift);
    menu.Press(Key::Tab);
    // Going backwards from the button, Tab passes over the disabled slider.
    EXPECT_TRUE(menu.user.IsSelected());
    menu.form.SetShown(false);
    menu.world.Step();
    EXPECT_EQ(menu.ui.Selected(), nullptr);
}

TEST(Widgets, PathsFindTheNearestNameAndTheNewestRow)
{
    Menu menu;
    auto& list = menu.canvas.Add<List>("list");
    list.AddRow().Add<Button>("title");
    // No step follows, so the old row still exists when its number is given out again.
    list.Clear();
    auto& inRow = list.AddRow().Add<Button>("title");
    auto& outside = menu.canvas.Add<Text>("title");

    EXPECT_EQ(menu.ui.Find("Menu/title"), &outside);
    EXPECT_EQ(inRow.Path(), "Menu/list/0/title");
    EXPECT_EQ(menu.ui.Find(inRow.Path()), &inRow);
}

TEST(Widgets, APanelsPointsMapToTheScreenAndBack)
{
    Menu menu;
    menu.canvas.GetEntity().SetLocal({{0.3f, 0.1f, 3}, FromEuler({10, 30, 0}), Vec3(0.5f)});
    const Camera& camera = menu.eye.Get<Camera>();
    // (20, 30) lies 0.8 m left of the panel's centre and 0.2 m above it, before the entity's scale
    // halves both.
    const Vec2 onScreen = *camera.ToScreen(menu.canvas.ToWorld({20, 30}));
    EXPECT_LT(onScreen.x, 640);
    EXPECT_LT(onScreen.y, 360);
    EXPECT_LT(glm::distance(*menu.canvas.PointAt(camera.ScreenRay(onScreen)), Vec2(20, 30)), 0.01f);
}

} // namespace
