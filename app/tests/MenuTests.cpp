/*
 * Works the option menu in a running game with keys, clicks and sliders, and checks what it
 * pauses, where it leads and what it stores for an account. Most tests start a lesson as one user.
 * ReloadTheShop brings the game to the moment when a new shop exists but is not yet fully
 * uncovered, where a menu and a scene change can get in each other's way. Stored settings are read
 * from the server's side, and a further start shows which of them last. The avatar list is tested
 * in a bare world.
 */
#include "app/menu/AvatarSelection.h"
#include "app/menu/MenuManager.h"
#include "app/startup/SceneStarters.h"
#include "app/tests/ShellFixture.h"
#include "engine/audio/Audio.h"
#include "engine/render/Display.h"
#include "game/guests/Npc.h"
#include "game/player/events/ObserverHandler.h"
#include "game/player/events/PauseManager.h"
#include "game/player/rig/FPSLookController.h"
#include "game/scoring/LessonManager.h"
#include "game/scoring/ScoreManager.h"
#include "stage/account/AccountDtosFrontend.h"

namespace App
{
namespace
{

using Engine::Key;
using testing::IsSupersetOf;
using testing::Pair;
using UI::Menu::MenuManager;
using MenuState = MenuManager::MenuState;

class OptionMenu : public ShellFixture
{
protected:
    void StartAsAnn()
    {
        Start();
        LogIn(*game, "ann", "secret");
    }
    void StartInALesson()
    {
        StartAsAnn();
        EnterLesson(*game, "module1level1");
    }
    /// Returns while the shop is still being uncovered.
    void ReloadTheShop()
    {
        // Turns false when the menu of the old scene is gone, which tells the new shop from the
        // old one although both are the same scene.
        const Engine::Handle old = World().Single<MenuManager>();
        BackstageManager::OnEnterStore(World());
        Globals().Navigator->LoadLevel();
        ASSERT_TRUE(Await([&] { return !old; }));
        World().StepFor(0.1);
        // If the uncovering were already over, the tests that build on this would pass without
        // having met the case they are for.
        ASSERT_TRUE(Globals().SceneSwitcher->IsBusyLoading());
    }
    void OpenSettings()
    {
        // An open menu is left alone, because Escape would close it.
        if (!Shows("Menu"))
            touch ? Click("MenuButton/menu") : Press(Key::Escape);
        Click("Menu/settings");
        World().Step();
    }
    void Slide(const std::string& path, float value)
    {
        World().Get<Engine::Ui>().Send({path, Engine::WidgetAction::Slide, "", value});
        World().Step();
    }
    /// How far the head turns, right and down, for one move of the mouse.
    Engine::Vec2 TurnForAMove()
    {
        const auto& look = *World().Single<Player::FPSLookController>();
        // Lets an earlier turn come to rest, so that only the move below is measured.
        World().StepFor(0.3);
        const Engine::Vec2 before = look.CurrentLook();
        World().Get<Engine::Input>().MoveMouse({20, 20});
        World().Step();
        // Sideways the look can go round a full circle, so a plain difference could be far too
        // large. Up and down it is enough, and its sign shows whether the look is inverted.
        return {Engine::AngleBetween(before.x, look.CurrentLook().x), look.CurrentLook().y - before.y};
    }
    std::map<std::string, std::string> StoredFor(const std::string& user)
    {
        // Saving takes a moment to reach the server, so the account is read a second later.
        World().StepFor(1);
        std::map<std::string, std::string> stored;
        lms.Edit([&](StandIn::Services& all) { stored = all.accounts[user].preferences; });
        return stored;
    }

    // Looked up on each call, because a reload replaces the menu.
    MenuManager& Menu() { return *World().Single<MenuManager>(); }
    bool IsPaused() { return World().Get<Pause::PauseManager>().IsPaused(); }
};

// Each way of opening must pause once and each way of closing must release it once. A pause
// counted twice would leave the shop standing after one resume.
TEST_F(OptionMenu, PausesOnceHoweverItIsWorked)
{
    StartInALesson();
    Press(Key::Escape);
    EXPECT_TRUE(IsPaused());
    Click("Menu/settings");
    Click("Menu/cancel");
    Click("Menu/resume");
    EXPECT_FALSE(IsPaused());

    OpenSettings();
    // From the settings page Escape closes the whole menu and does not go back a page.
    Press(Key::Escape);
    EXPECT_EQ(Menu().State(), MenuState::Collapsed);
    EXPECT_FALSE(IsPaused());

    Press(Key::Escape);
    // A menu collapsed with true is hidden altogether, and the Escape that follows must neither
    // show it nor pause.
    Menu().CollapseMenu(true);
    Press(Key::Escape);
    EXPECT_FALSE(Shows("Menu"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(OptionMenu, OpensWhenFocusStaysAwayUnlessTheTraineeTypes)
{
    StartInALesson();
    const struct
    {
        // The rows are a short absence, a long one while typing, a long one, and a long one with
        // the menu hidden. The last opens the menu although Escape would not.
        double awaySeconds;
        bool typing, hidden, opens;
    } cases[] = {{0.2, false, false, false}, {1, true, false, false}, {1, false, false, true}, {1, false, true, true}};
    for (const auto& c : cases)
    {
        // Also closes what the row before has opened, so each row starts with a collapsed menu.
        Menu().CollapseMenu(c.hidden);
        Globals().IsUserTyping = c.typing;
        World().SetFocus(false);
        World().StepFor(c.awaySeconds);
        World().SetFocus(true);
        World().StepFor(0.5);
        EXPECT_EQ(Shows("Menu/resume"), c.opens) << &c - cases;
        EXPECT_EQ(World().Get<Engine::Audio>().IsPaused(), c.opens) << &c - cases;
    }
}

TEST_F(OptionMenu, ShowsAMessageOnceAndOtherwiseTheLesson)
{
    lms.Edit([](StandIn::Services& all) {
        all.accounts["ann"].firstName = "Ann";
        all.accounts["ann"].lastName = "Okafor";
    });
    StartInALesson();
    Globals().OptionMenuMessage = "See your browser.";
    Press(Key::Escape);
    EXPECT_EQ(TextOf("Menu/username"), "Ann Okafor");
    EXPECT_EQ(TextOf("Menu/levelHeader"), "");
    EXPECT_EQ(TextOf("Menu/levelIntro"), "See your browser.");

    // The first press closes the menu and the second opens it again. By then the message is used
    // up and the lesson's own texts are back.
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_EQ(TextOf("Menu/levelHeader"), Globals().Navigator->LastLessonInfo()->Title);
    EXPECT_EQ(TextOf("Menu/levelIntro"), Globals().Navigator->LastLessonInfo()->IntroDescription);

    Click("Menu/toLobby");
    WaitForScene(*game, kLobbyScene);
    Press(Key::Escape);
    EXPECT_EQ(TextOf("Menu/levelHeader"), "");
    EXPECT_FALSE(Shows("Menu/toLobby"));
}

TEST_F(OptionMenu, EachWayOutWorksWhileTheShopIsStillBeingUncovered)
{
    const struct
    {
        // The buttons are pressed in order. In the third row the logout comes while the way to the
        // lobby has already begun, and it has to win.
        std::vector<std::string> buttons;
        std::string scene;
        bool staysLoggedIn;
    } cases[] = {{{"Menu/toLobby"}, kLobbyScene, true},
                 {{"Menu/logOut"}, kLoginLoaderScene, false},
                 {{"Menu/toLobby", "Menu/logOut"}, kLoginLoaderScene, false},
                 {{"Menu/settings", "Menu/clearCache"}, kLobbyScene, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        StartInALesson();
        ReloadTheShop();
        Press(Key::Escape);
        for (const std::string& button : c.buttons)
            Click(button);
        // Long enough for the scene changes to finish, so the check sees where the game ends up
        // and not a scene it passes through.
        World().StepFor(8);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(Globals().Navigator->IsValid(), c.staysLoggedIn);
        EXPECT_FALSE(IsPaused());
        EXPECT_THAT(game->Failures(), testing::IsEmpty());
    }
}

TEST_F(OptionMenu, SoundStaysHeldWhenItIsOpenedDuringAFade)
{
    StartInALesson();
    ReloadTheShop();
    Press(Key::Escape);
    // The fade ends here while the menu is still open. Its end must not switch the sound on again.
    WaitForScene(*game, kLevelScene);
    EXPECT_TRUE(World().Get<Engine::Audio>().IsPaused());
}

TEST_F(OptionMenu, ALogoutAsTheLastGuestLeavesPassesNothingOn)
{
    StartInALesson();
    auto& lesson = *World().Single<Score::LessonManager>();
    ASSERT_TRUE(World().StepUntil([&] { return !lesson.Guests().empty(); }, 60));
    // Makes the guest already in the shop the last one, so that its leaving would complete the
    // lesson.
    lesson.TotalNumberOfGuests = 1;
    Press(Key::Escape);
    Click("Menu/logOut");
    // Falls between the click on logout and the change of scene. The score must not be calculated
    // any more, and the preference set next must not reach the user who logs in afterwards.
    lesson.Guests()[0]->State().SetIsNpcDone(true);
    StageFramework::AccountDtosFrontend::Instance(World())->SetBool("dialoghintshown", true);
    WaitForScene(*game, kLoginLoaderScene);
    EXPECT_FALSE(World().Get<Score::ScoreManager>().IsEndScoreCalculated);

    LogIn(*game, "bob", "secret");
    EXPECT_FALSE(StageFramework::AccountDtosFrontend::Instance(World())->GetBool("dialoghintshown"));
}

TEST_F(OptionMenu, OnlySkippingStoresTheTutorialAsCompleted)
{
    // The order matters: both rounds use bob's account, and the "1" stored by skipping would still
    // be there if it came first.
    for (const bool skips : {false, true})
    {
        Start();
        LogIn(*game, "bob", "secret");
        EnterTutorial(*game);
        World().StepFor(3);
        Press(Key::Escape);
        EXPECT_EQ(TextOf("Menu/toLobby"), "Skip introduction");
        Click(skips ? "Menu/toLobby" : "Menu/logOut");
        WaitForScene(*game, skips ? kLobbyScene : kLoginLoaderScene);
        EXPECT_EQ(StoredFor("bob")["tutoriallevelcompleted"], skips ? "1" : "");
    }
}

TEST_F(OptionMenu, HintsAndTipsFollowTheMenuAndItsSettings)
{
    StartAsAnn();
    EnterTutorial(*game);
    ASSERT_TRUE(Shows("Tutorial/hints"));
    Press(Key::Escape);
    EXPECT_FALSE(Shows("Tutorial/hints"));
    Press(Key::Escape);
    EXPECT_TRUE(Shows("Tutorial/hints"));

    EnterLesson(*game, "module1level1");
    ASSERT_TRUE(Shows("Tips/escape"));
    OpenSettings();
    // Turns the tips off, which takes effect only because the page is then left with ok.
    Click("Menu/showTips");
    Click("Menu/ok");
    EXPECT_FALSE(Shows("Tips/escape"));
}

TEST_F(OptionMenu, EachFirstTimeTipIsShownUntilTheAccountHasSeenItOnce)
{
    using Player::ObservableType;
    const auto tell = [&](ObservableType kind) {
        World().Get<Player::ObserverHandler>().InformObservers(kind);
        World().StepFor(0.5);
    };
    // Starts the game anew, so what a second arrival remembers can come only from the account.
    const auto arrive = [&](const char* user) {
        Start();
        LogIn(*game, user, "secret");
        EnterLesson(*game, "module1level1");
        World().StepFor(1.5);
    };

    arrive("ann");
    for (const auto& [tip, shown, closed, preference] :
         {std::tuple{"Tips/dialog", ObservableType::NpcSelectable, ObservableType::NpcFocusReleased, "dialoghintshown"},
          std::tuple{"Tips/clean", ObservableType::TaskAvailable, ObservableType::TaskUnfocused, "cleanhintshown"}})
    {
        SCOPED_TRACE(tip);
        // The preference may be missing or hold another value at this point. Only "1" would mean
        // that the tip was seen.
        EXPECT_NE(StoredFor("ann")[preference], "1");
        tell(shown);
        EXPECT_TRUE(Shows(tip));
        tell(closed);
        EXPECT_FALSE(Shows(tip));
        // Closing the tip is what stores it as seen.
        EXPECT_EQ(StoredFor("ann")[preference], "1");
        // Within this visit it comes back, until the trainee has talked or cleaned.
        tell(shown);
        EXPECT_TRUE(Shows(tip));
        tell(closed);
    }

    arrive("ann");
    tell(ObservableType::NpcSelectable);
    tell(ObservableType::TaskAvailable);
    EXPECT_FALSE(Shows("Tips/dialog") || Shows("Tips/clean"));

    // Bob still gets the tip that ann has finished with, so it is remembered per account and not
    // per machine.
    arrive("bob");
    tell(ObservableType::NpcSelectable);
    EXPECT_TRUE(Shows("Tips/dialog"));
}

TEST_F(OptionMenu, WindowButtonsAreForAFullScreenWithAMouse)
{
    StartInALesson();
    Press(Key::Escape);
    EXPECT_FALSE(Shows("Menu/quit"));
    Press(Key::Escape);

    // In a window the quit button was missing above, so the full screen is set by hand before the
    // menu is opened again.
    World().Get<Engine::Display>().fullScreen = true;
    Press(Key::Escape);
    Click("Menu/fullScreen");
    EXPECT_FALSE(World().Get<Engine::Display>().fullScreen);
    EXPECT_FALSE(Shows("Menu"));

    // Touch is set before a new start, and the full screen is switched on again, so that the
    // missing quit button can be due only to touch.
    touch = true;
    StartInALesson();
    World().Get<Engine::Display>().fullScreen = true;
    Click("MenuButton/menu");
    EXPECT_TRUE(Shows("Menu/resume"));
    EXPECT_FALSE(Shows("Menu/quit"));
}

TEST_F(OptionMenu, CancelledSettingsLeaveTheDefaultsToBeSaved)
{
    StartInALesson();
    OpenSettings();
    EXPECT_FALSE(Shows("Menu/joystickRight"));
    EXPECT_FALSE(Shows("Menu/rating"));
    Slide("Menu/graphics", 4);
    Slide("Menu/lookSpeed", 0.9f);
    Click("Menu/showTips");
    Click("Menu/cancel");

    // Opened again and confirmed without a change. Had cancelling kept the sliders, 0.9 would be
    // stored as the look speed and not 0.50000.
    OpenSettings();
    Click("Menu/ok");
    EXPECT_EQ(Menu().State(), MenuState::Selection);
    EXPECT_THAT(StoredFor("ann"),
                IsSupersetOf({Pair("qualitylevel", "0"), Pair("lookspeed", "0.50000"), Pair("invertmouselook", "0"),
                              Pair("hidetipsandhints", "0"), Pair("movecontrollerpositionright", "0"),
                              Pair("vrteleportmode", "0")}));
}

TEST_F(OptionMenu, SavedSettingsTakeEffectAndSurviveARestart)
{
    // Set at the server and not touched in the menu. Saving the other settings has to keep it and
    // not write the default 0.
    lms.Edit([](StandIn::Services& all) { all.accounts["ann"].preferences["vrteleportmode"] = "1"; });
    StartInALesson();
    // Measured before anything is changed, as the yardstick for the turns after saving.
    const Engine::Vec2 usual = TurnForAMove();
    OpenSettings();
    Slide("Menu/graphics", 3);
    Slide("Menu/lookSpeed", 1);
    Click("Menu/invertLook");
    Click("Menu/showTips");
    Click("Menu/ok");
    Click("Menu/resume");
    EXPECT_THAT(StoredFor("ann"),
                IsSupersetOf({Pair("qualitylevel", "3"), Pair("lookspeed", "1.00000"), Pair("invertmouselook", "1"),
                              Pair("hidetipsandhints", "1"), Pair("vrteleportmode", "1")}));

    // The first round checks the running game. It ends with a new start, so the second round sees
    // only what the account gave back.
    for (const char* when : {"at once", "after a restart"})
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(World().Get<Engine::Display>().Quality(), 3);
        const Engine::Vec2 turn = TurnForAMove();
        // At full look speed the turn has to be more than twice the usual one. Up and down it is
        // also inverted, so the ratio lies below -2: a usual 3 has to become less than -6.
        EXPECT_GT(turn.x / usual.x, 2);
        EXPECT_LT(turn.y / usual.y, -2);
        OpenSettings();
        EXPECT_FALSE(Find("Menu/showTips")->Data().on);
        StartInALesson();
    }
}

TEST(AvatarSelection, OneAvatarIsSelectedAtATime)
{
    Engine::World world;
    auto& list = world.Create("Screen").Add<Engine::Canvas>("Avatars").Add<UI::Menu::AvatarSelection>("list");
    // Filled in before the first step. After it the entries can be found under their index, and
    // the first is selected without a click.
    list.TestAvatars = {{"Amber"}, {"Hind"}, {"Kim"}};
    world.Step();
    EXPECT_EQ(list.Find("0")->State(), "selected");

    world.Get<Engine::Ui>().Click("Avatars/list/2");
    world.Step();
    EXPECT_EQ(list.Selected(), 2);
    EXPECT_EQ(list.Find("2/Name")->GetText(), "Kim");
    // Selecting one entry has to clear the state of the one before, not just mark the new one.
    EXPECT_EQ(list.Find("0")->State(), "");
    EXPECT_EQ(list.Find("2")->State(), "selected");
}

} // namespace
} // namespace App
