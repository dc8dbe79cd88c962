/*
 * Plays the shop through a real window, once with mouse and keyboard and once with touch. The
 * fixture turns an aim, a walk or a press into input for the desk, and the game's own state then
 * shows whether it arrived. The scripted trainee only covers the way to the starting point, such
 * as the contact with a guest. The last test fills the option panel with the longest texts that
 * the script allows and measures the widgets in window pixels.
 */
#include "app/Shortcuts.h"
#include "base/Text.h"
#include "content/Lines.h"
#include "dialog/script/Script.h"
#include "engine/input/TouchControls.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/guests/Npc.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/contact/ContactManager.h"
#include "game/guests/contact/VisionController.h"
#include "game/player/dialog/PlayerInteraction.h"
#include "game/player/hud/PlayerUIManager.h"
#include "game/player/objects/InteractObject.h"
#include "game/player/rig/PlayerBase.h"
#include "tools/playtest/Session.h"
#include "view/testing/Desk.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <numeric>

namespace Playtest
{
namespace
{

using namespace Engine;
using CrosshairState = UI::Crosshair::CrosshairState;
using Texts = std::vector<std::string>;

// The least width and height of a usable widget, applied on both devices.
constexpr float kFingerPixels = 36;

// The name ends up in the test's name and in picture files, so it must hold only characters that
// are valid in both.
struct Device
{
    const char* name;
    bool isTouch;
    Vec2 size;
};

std::string LongestWordingOf(std::string_view option)
{
    // Ids are compared without case and up to the first underscore, so "GroetPassend_[title]"
    // counts as "groetpassend". An id without an underscore is compared whole, and an option
    // without a matching dialog gives an empty text.
    const std::string stem = Base::ToLower(option.substr(0, option.find('_')));
    std::string_view longest;
    for (const auto& line : Zel::Trainer::Backend::AllDialogs())
        if (line.OptionText.size() > longest.size() &&
            Base::ToLower(line.DialogAssetId.substr(0, line.DialogAssetId.find('_'))) == stem)
            longest = line.OptionText;
    return std::string(longest);
}

/// For each number of options, the wordiest list that a conversation can offer.
std::map<std::size_t, Texts> WordiestLists()
{
    struct Offer
    {
        Texts always;
        Texts sometimes;
    };
    // Grouped by the state that a choice starts from, because only choices from the same state can
    // be offered together.
    std::map<int, Offer> byState;
    for (const auto& choice : Zel::Trainer::Backend::GuestScript().Choices())
    {
        // A guest has one trait at most, and full hands take the most words.
        if (choice.option.starts_with("HulpWondje") || choice.option.starts_with("KlantHoest"))
            continue;
        Offer& offer = byState[choice.from.id];
        (choice.available ? offer.sometimes : offer.always).push_back(LongestWordingOf(choice.option));
    }

    std::map<std::size_t, Texts> lists;
    const auto letters = [](const Texts& list) {
        return std::accumulate(list.begin(), list.end(), std::string()).size();
    };
    // Keeps one list per length, the one with the most letters. Looking up a new length creates an
    // empty list, which the first list with any text then replaces.
    const auto consider = [&](const Texts& list) {
        if (!list.empty() && letters(list) > letters(lists[list.size()]))
            lists[list.size()] = list;
    };
    for (auto& [state, offer] : byState)
    {
        Texts list = offer.always;
        consider(list);
        // Adding the optional texts longest first gives the wordiest list at each length. With two
        // fixed options and optional ones of 30, 20 and 10 letters, the list of three gets the 30,
        // the list of four the 30 and the 20, and the list of five all of them.
        std::ranges::sort(offer.sometimes, std::greater(), &std::string::size);
        for (const std::string& text : offer.sometimes)
        {
            list.push_back(text);
            consider(list);
        }
    }
    return lists;
}

/// The shop under a real mouse and keyboard, or real fingers. The scripted trainee only walks to where a test begins.
class ShopInAWindow : public testing::TestWithParam<Device>
{
protected:
    void SetUp() override
    {
        App::EnterLesson(session.game, "module1level1");
        // Fingers alone work the phone.
        if (!device.isTouch)
            desk.MoveTo(middle);
    }

    // Aims like a person does: look how far off the view is, make a stroke, look again. It stops
    // within one degree, so the conversion to pixels need not be exact, and it fails the test if
    // twelve strokes are not enough.
    void TurnTo(Vec3 point)
    {
        const float pixelsPerDegree =
            device.isTouch ? device.size.y / TouchPad::kDegreesPerScreen : 1 / Input::kMouseAxisPerPixel;
        for (int stroke = 0; stroke < 12; ++stroke)
        {
            const Vec3 now = ToEuler(Head().Rotation());
            const Vec3 wanted = ToEuler(Facing(point - Head().Position()));
            // Yaw goes to x and pitch to y, to match the directions of a stroke.
            const Vec2 left{AngleBetween(now.y, wanted.y), AngleBetween(now.x, wanted.x)};
            if (glm::length(left) < 1)
                return;
            // Limited to 60% of the way from the middle to the edge, so a finger stays on the
            // screen. On the 844 by 390 phone that is 253 pixels sideways and 117 up or down, and
            // a longer turn takes several strokes.
            Stroke(glm::round(glm::clamp(left * pixelsPerDegree, -0.6f * middle, 0.6f * middle)));
        }
        ADD_FAILURE() << "The view does not follow the input.";
    }

    // The mouse moves by the given distance, and the "--" keeps a negative number from being read
    // as an option. Each touch is placed relative to the middle, so the detour does not add to the
    // distance between first and last.
    void Stroke(Vec2 pixels)
    {
        if (!device.isTouch)
            return desk.Do(fmt::format("mousemove_relative -- {} {}", int(pixels.x), int(pixels.y)));
        // By a detour, or a short stroke would be a tap.
        for (const Vec2 offset : {Vec2(0), Vec2(40, 0), pixels})
            desk.Touch(1, middle + offset);
        desk.Lift(1);
    }

    void WalkAhead(double seconds)
    {
        if (const TouchStick* stick = world.Single<TouchStick>(); device.isTouch)
        {
            // The finger lands on the stick's centre and then slides up by its radius, which is
            // full speed ahead, as y grows downwards. It is finger 0, while looking and tapping
            // use finger 1.
            desk.Touch(0, stick->Centre());
            desk.Touch(0, stick->Centre() - Vec2(0, stick->Radius()));
        }
        else
        {
            desk.Do("keydown w");
        }
        world.StepFor(seconds);
        device.isTouch ? desk.Lift(0) : desk.Do("keyup w");
        // Gives the body time to come to rest before its position is read.
        world.StepFor(0.3);
    }

    /// A click or a tap on what the crosshair rests on.
    void Interact()
    {
        if (!device.isTouch)
            return desk.Do("click --delay 0 1");
        desk.Touch(1, middle);
        desk.Lift(1);
    }

    void Press(const std::string& path)
    {
        if (device.isTouch)
            return desk.Tap(path);
        // The view leans after the cursor, so aim again once it has settled.
        desk.MoveTo(desk.Locate(path));
        world.StepFor(1);
        desk.Click(path);
    }

    // The scripted trainee addresses the first guest until they are in contact and less than 2.6
    // apart, for 30 seconds at most. A method that returns a value cannot use a fatal assertion,
    // so a failure is recorded and the guest returned all the same.
    Guest::Npc& MeetTheGuest()
    {
        Guest::Npc& guest = session.Guest(0);
        const auto isClose = [&] {
            return guest.ContactManager().InContact() && glm::distance(Head().Position(), FaceOf(guest)) < 2.6f;
        };
        EXPECT_TRUE(session.PlayUntil(session.trainee.Address(guest), isClose, 30));
        world.StepFor(0.5);
        return guest;
    }

    // The assertions leave only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE. The
    // focus is checked before the click, which separates a bad aim from a panel that does not
    // open.
    void OpenThePanel(Guest::Npc& guest)
    {
        TurnTo(FaceOf(guest) - 0.08f * kUp);
        ASSERT_EQ(world.Single<Player::PlayerInteraction>()->FocusedNpc(), &guest);
        Interact();
        ASSERT_TRUE(session.trainee.IsChoosing());
        world.StepFor(1);
        desk.RunFrames(2);
    }

    // Closing the panel must hand the view back. On the desktop the cursor is captured again,
    // while with touch it is not captured at all. The turn of 4 degrees is more than the tolerance
    // of TurnTo, so at least one stroke has to work.
    void ExpectToLookAroundAgain()
    {
        EXPECT_FALSE(session.trainee.IsChoosing());
        EXPECT_EQ(world.Get<Input>().IsCursorCaptured(), !device.isTouch);
        TurnTo(Head().Position() + AxisAngle(kUp, 4) * Head().Forward());
    }

    /// Only with KESTROW_PICTURES set to a folder.
    void LeavePicture(const std::string& name)
    {
        if (const char* pictures = std::getenv("KESTROW_PICTURES"))
            window.SavePicture(fmt::format("{}/shop-{}-{}.png", pictures, device.name, name));
    }

    Entity& Head() { return world.Single<Player::PlayerBase>()->Head(); }
    CrosshairState Crosshair() { return world.Single<UI::PlayerUIManager>()->Crosshair->State(); }
    static Vec3 FaceOf(const Guest::Npc& guest) { return guest.VisionController().HeadTransform->Position(); }

    // The order of these members matters, as each is built from the ones above it. They are
    // destroyed in reverse, so the desk and the window go before the session whose world they use.
    const Device device = GetParam();
    const Vec2 middle = device.size / 2.0f;
    Session session{{.seed = 2, .forceTouch = device.isTouch}};
    World& world = session.GetWorld();
    View::Window window{world, {.width = int(device.size.x), .height = int(device.size.y)}};
    View::Desk desk{world, window};
};

TEST_P(ShopInAWindow, TheTraineeLooksWalksIntoAShelfAndTriesADoor)
{
    Entity& exit = *world.FindByName("StaffExit");
    auto& door = exit.Get<ObjectInteraction::ObjectSimple>();
    int tries = 0;
    door.Listen(door.selectEvents.OnActivated, [&] { ++tries; });
    EXPECT_EQ(Crosshair(), CrosshairState::Normal);

    // Two units from the door along its own negative z axis, so the spot follows the door's place
    // and rotation.
    session.Play(session.trainee.WalkTo(exit.Global().Apply({0, 0, -2})));
    TurnTo(exit.Position() + 1.3f * kUp);
    EXPECT_EQ(Crosshair(), CrosshairState::HoverSelectable);
    LeavePicture("door");
    Interact();
    EXPECT_EQ(tries, 1);

    constexpr Vec3 kByTheCampingShelves{2.9f, 0, 11.9f};
    session.Play(session.trainee.WalkTo(kByTheCampingShelves));
    const Vec3 start = session.trainee.Feet();
    // Finds the shelf's front with a ray towards negative x. It starts half a unit to that side,
    // clear of the trainee's own body, whose radius is about 0.3, and half a unit above the floor.
    const Vec3 shelf = world.Get<Physics>().CastRay({start + 0.5f * (kUp - kRight), -kRight}, 3).value().point;
    TurnTo(Head().Position() - kRight);
    EXPECT_FALSE(door.IsHovered());
    WalkAhead(3);
    LeavePicture("shelf");
    // Shows that the trainee really walked before the shelf stopped it. Otherwise a start close to
    // the shelf could pass the next check without a step.
    EXPECT_GT(start.x - session.trainee.Feet().x, 1);
    EXPECT_NEAR(session.trainee.Feet().x - shelf.x, 0.3f, 0.1f) << "a body's radius short of it";
}

TEST_P(ShopInAWindow, TheOptionPanelIsOpenedCancelledAndChosenFrom)
{
    Guest::Npc& guest = MeetTheGuest();
    ASSERT_NO_FATAL_FAILURE(OpenThePanel(guest));
    EXPECT_FALSE(world.Get<Input>().IsCursorCaptured());
    LeavePicture("options");
    Press("Dialog/cancel");
    world.StepFor(1);
    // Cancelling closes the panel without a choice, so the guest must not have recorded one. The
    // same guest can then be addressed again.
    EXPECT_FALSE(guest.State().LastSelectedDialogOption());
    ExpectToLookAroundAgain();

    ASSERT_NO_FATAL_FAILURE(OpenThePanel(guest));
    // The row is looked up by option, since the options come in any order. If it is not offered,
    // value() throws and the test fails here.
    Press(fmt::format("Dialog/options/{}", session.trainee.FindOption("GroetPassend").value()));
    EXPECT_EQ(guest.State().LastSelectedDialogOption().value().DialogId, "GroetPassend_[title]");
    EXPECT_TRUE(world.StepUntil([&] { return guest.SpeechManager().IsSpeaking(); }, 10));
    ExpectToLookAroundAgain();
}

TEST_P(ShopInAWindow, TheWordiestListsCanBeHitAndLeaveTheFaceInSight)
{
    Guest::Npc& guest = MeetTheGuest();
    ASSERT_NO_FATAL_FAILURE(OpenThePanel(guest));
    auto& panel = dynamic_cast<UI::ListPanel&>(*world.Get<Ui>().Find("Dialog/options"));
    // A point just below the middle of the head, as a height in the window. Since y grows
    // downwards, a row that starts at a larger y leaves the face uncovered.
    const float chin = Camera::Main(world)->ToScreen(FaceOf(guest) - 0.1f * kUp).value().y;

    for (auto [count, texts] : WordiestLists())
    {
        // The options come in any order. At worst each row has a long one, or one row has them all.
        std::ranges::sort(texts, {}, &std::string::size);
        Texts spread;
        // Takes every fourth text of the sorted list, from four starting points. Six texts come
        // out as 0, 4, 1, 5, 2, 3, which puts the long ones between short ones.
        for (std::size_t row = 0; row < 4; ++row)
            for (std::size_t index = row; index < count; index += 4)
                spread.push_back(texts[index]);

        for (const Texts* list : {&texts, &spread})
        {
            panel.SetupList(*list, 0);
            desk.RunFrames(2);
            LeavePicture(fmt::format("{}-{}", count, list == &texts ? "sorted" : "spread"));
            // Covers whatever can be pressed on the dialog's screen, not just the options. Widgets
            // of other screens are skipped.
            for (const Widget* widget : world.Get<Ui>().UsableWidgets())
            {
                if (widget->GetCanvas()->Screen() != "Dialog")
                    continue;
                SCOPED_TRACE(fmt::format("{} of {}", widget->Path(), count));
                // Two opposite corners of the widget in window pixels, from which its size and its
                // place inside the window follow.
                const Vec2 from = window.Locate(widget->Path(), Vec2(0)).value();
                const Vec2 to = window.Locate(widget->Path(), Vec2(1)).value();
                EXPECT_TRUE(from.x >= 0 && from.y >= 0 && to.x <= device.size.x && to.y <= device.size.y);
                EXPECT_GE(std::min(to.x - from.x, to.y - from.y), kFingerPixels);
                // Only the option rows have to stay below the chin. Other usable widgets of the
                // dialog may be higher up.
                if (dynamic_cast<const UI::ListPanelElement*>(widget))
                {
                    EXPECT_GT(from.y, chin);
                }
            }
        }
    }
}

// Runs each of the tests once per device and names the run after it. The phone's low window is the
// harder fit for the option lists.
INSTANTIATE_TEST_SUITE_P(Devices, ShopInAWindow,
                         testing::Values(Device{"desktop", false, {1280, 720}}, Device{"phone", true, {844, 390}}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Playtest
