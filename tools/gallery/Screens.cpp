/*
 * Plays the real game along six scripted routes and saves pictures of the screens met on the way.
 * ShowScreens runs the routes in order, and each builds its own Shoot, so no game, account change
 * or expected error passes from one to the next. Within a route the order of steps matters: an
 * action, a wait for its result, then the picture, since a wait in vain throws and ends the whole
 * run. LongestFeedback and LongestOptions take the longest texts from the configuration tables to
 * fill the panels, and Finish puts results into the session so that the TV has something to show.
 */
#include "app/Shortcuts.h"
#include "app/login/LoginTerminal.h"
#include "app/scenes/Scenes.h"
#include "backend/ConfigDatabaseBase.h"
#include "backend/TrainerBackend.h"
#include "base/Checkout.h"
#include "base/Text.h"
#include "content/Lines.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/guests/Npc.h"
#include "game/lobby/doors/PreloaderDoor.h"
#include "game/player/events/ObserverHandler.h"
#include "game/player/hud/Widgets.h"
#include "stage/TrainingGlobals.h"
#include "stage/navigation/Navigator.h"
#include "tools/gallery/Shoot.h"
#include "tools/gallery/Subjects.h"
#include "tools/platform/LearningPlatform.h"
#include "tools/playtest/Pupil.h"
#include "tools/playtest/Road.h"

#include <fmt/format.h>

#include <set>

namespace Gallery
{
namespace
{

using namespace Playtest;
using Kiv::Framework::FeedbackLine;
using Kiv::Framework::FeedbackType;
using Player::ObservableType;
using StageFramework::TrainingGlobals;
namespace Backend = Zel::Trainer::Backend;

/// Four rows of three.
constexpr std::size_t kMostOptions = 12;

/// The longest praise and tips that the tables give, as guests and the coach say them on the TV.
std::pair<std::vector<FeedbackLine>, std::vector<FeedbackLine>> LongestFeedback()
{
    // The pointers collected below refer to rows reached through this object, so it has to stay
    // until their texts have been copied into strings.
    const Backend::ConfigDatabaseBase tables;
    // Tip and Top count together, whichever of them is shown later: a row with 40 and 90
    // characters ranks as 130. The lambda is generic because guest rows and coach rows are
    // different types.
    const auto length = [](const auto* row) { return row->Tip.size() + row->Top.size(); };
    std::map<int, const Backend::GuestFeedbackRow*> longestByGuest;
    // Keeps one row for each guest. The subscript inserts a null pointer for a guest not met
    // before, hence the null test ahead of the comparison; of two rows equally long the first
    // stays.
    for (const auto& row : tables.GuestFeedback)
        if (auto& longest = longestByGuest[row.GuestID]; !longest || length(&row) > length(longest))
            longest = &row;
    std::vector<const Backend::GuestFeedbackRow*> guests;
    for (const auto& [guestId, row] : longestByGuest)
        guests.push_back(row);
    // Longest first, so the loops below can take from the front.
    std::ranges::sort(guests, std::greater{}, length);
    std::vector<const Backend::CoachFeedbackRow*> coach;
    for (const auto& row : tables.CoachFeedback)
        coach.push_back(&row);
    std::ranges::sort(coach, std::greater{}, length);

    // An id without a row in the guest table still gets a name, so a line is never left without a
    // speaker.
    const auto nameOf = [&](int guestId) {
        for (const auto& row : tables.Guests)
            if (row.GuestID == guestId)
                return std::string(row.Guest);
        return std::string("Guest");
    };
    std::vector<FeedbackLine> fromGuests;
    // Up to three lines, each from a different guest because only one row was kept for each. The
    // first is praise with score 1, the others are tips with score 0.4; with fewer guests the list
    // is shorter.
    for (std::size_t i = 0; i < 3 && i < guests.size(); ++i)
        fromGuests.push_back({nameOf(guests[i]->GuestID), Base::Decimal::FromDouble(i == 0 ? 1 : 0.4),
                              std::string(i == 0 ? guests[i]->Top : guests[i]->Tip),
                              i == 0 ? FeedbackType::Top : FeedbackType::Tip});
    std::vector<FeedbackLine> fromCoach;
    // One line of praise from the longest row and one tip from the second longest, with the score
    // left at its default.
    for (std::size_t i = 0; i < 2 && i < coach.size(); ++i)
        fromCoach.push_back({"coach",
                             {},
                             std::string(i == 0 ? coach[i]->Top : coach[i]->Tip),
                             i == 0 ? FeedbackType::Top : FeedbackType::Tip});
    return {fromGuests, fromCoach};
}

/// The longest texts of options that the trainee can choose, each once. A tutorial stage keeps its goal there too.
std::vector<std::string> LongestOptions(std::size_t count)
{
    std::vector<std::string> texts;
    // Duplicates are dropped here, before the cut to count, or repeated texts would take places
    // from others. The search through the texts so far is linear, which keeps table order until
    // the sort.
    for (const auto& row : Backend::AllDialogs())
        if (!row.GuestID && !row.OptionText.empty() && !row.DialogAssetId.starts_with("tut_stage") &&
            std::ranges::find(texts, row.OptionText) == texts.end())
            texts.emplace_back(row.OptionText);
    std::ranges::sort(texts, std::greater{}, &std::string::size);
    // The minimum keeps resize from padding the list with empty strings: with 9 texts found and 12
    // asked for, 9 remain.
    texts.resize(std::min(count, texts.size()));
    return texts;
}

/// Stores a result without playing for it, as though the lesson had been played with those scores.
void Finish(Shoot& shoot, const std::string& lessonId, double score)
{
    auto [guests, coach] = LongestFeedback();
    Kiv::Framework::ScoreMap byObjective;
    // Every objective of the lesson gets the same score, so its result is that score throughout.
    for (const auto& row : shoot.Globals().TrainerBackend->GetObjectives(lessonId))
        byObjective[Base::NameOf(row.Objective)] = Base::Decimal::FromDouble(score);
    const auto session = shoot.Globals().UserSession();
    // The lesson is looked up in the menu of the user who is logged in, so a login has to come
    // first. Items that are no lessons fail the cast and are passed over. An id that matches
    // nothing stores nothing and raises no error, and the search goes on after a match.
    for (const auto& course : session->BuildMenu())
        for (const auto& item : course.Items.Items)
            if (const auto* lesson = dynamic_cast<const Kiv::Framework::ILessonInfo*>(item.get());
                lesson && lesson->LessonId == lessonId)
            {
                // ManualFinish comes last, so that the runner already holds the scores and both
                // kinds of feedback when the lesson ends.
                const auto runner = session->StartLesson(lesson);
                runner->SetScores(byObjective);
                runner->SetGuestFeedback(guests);
                runner->SetCoachFeedback(coach);
                runner->ManualFinish();
            }
}

/// From the splash to the alley, with every page of the login panel on the way, and the terminal there.
bool ShowStart(const std::string& folder)
{
    Shoot shoot(folder, "start", [](App::GameOptions& options, StandIn::LearningPlatform& platform) {
        // The version check has to be on here, or the splash would have no request to wait for and
        // no update to offer.
        options.build.DisableVersionCheck = false;
        options.build.AssetBundleUri = platform.ServeFolder(Base::BundleFolder());
    });
    shoot.platform.Edit([](StandIn::Services& all) { all.latestVersion = "4.0"; });
    // The stalled request holds the splash until Heal, which leaves time for its picture. Only
    // then does the answer with the newer version arrive and bring the question about the update.
    shoot.platform.Fail("version", StandIn::Fault::Stall());
    shoot.AwaitShown("Splash");
    shoot.Game().Wait(0.5);
    shoot.Picture("splash");
    shoot.platform.Heal();
    shoot.AwaitShown("Update/later");
    shoot.Picture("update");
    shoot.Click("Update/later");

    shoot.Await("the login panel", [&] { return shoot.Shown("Login/username") && shoot.Shown("Login/confirm"); });
    shoot.Game().Wait(1);
    shoot.Picture("login");
    shoot.Type("Login/username", "annelies.vanderwesterhuizen@kestrow.example");
    shoot.Type("Login/password", "wrong");
    shoot.Click("Login/confirm");
    // The refusal is recognised by a part of its wording, case included, so a change to the game's
    // message has to be followed here. The same goes for the other texts awaited on this panel.
    shoot.AwaitText("Login/message", "incorrect");
    shoot.Picture("login-refused");

    // These clicks go straight to the Ui, one after another. Through Shoot::Click each would be
    // followed by 0.4 s of game time, 2.4 s for the six.
    for (int tap = 0; tap < 6; ++tap)
        shoot.World().Get<Engine::Ui>().Click("Login/modusSwitcher");
    shoot.AwaitShown("RunMode/modus");
    shoot.Picture("run-mode");
    shoot.Click("RunMode/cancel");

    // Edited before the login below, which then leads to the page for a new password. Only this
    // route's platform is changed, so the later routes can still log in as ann with the old
    // password.
    shoot.platform.Edit(
        [](StandIn::Services& all) { all.accounts["ann"].authenticationStatus = "forceChangePassword"; });
    shoot.Type("Login/username", "ann");
    shoot.Type("Login/password", "secret");
    shoot.Click("Login/confirm");
    shoot.AwaitText("Login/description", "change your password");
    shoot.Picture("login-change-password");
    // Three characters, one fewer than the four that the refusal asks for. The second attempt has
    // exactly four and leads on to the lobby.
    shoot.Type("Login/newPassword", "abc");
    shoot.Type("Login/confirmPassword", "abc");
    shoot.Click("Login/save");
    shoot.AwaitText("Login/message", "at least 4 characters");
    shoot.Picture("login-new-password-refused");

    shoot.Type("Login/newPassword", "abcd");
    shoot.Type("Login/confirmPassword", "abcd");
    shoot.Click("Login/save");
    App::WaitForScene(shoot.Game().game, App::kLobbyScene);

    // The terminal in the alley, once the trainee has logged out there.
    const Engine::Handle<Engine::Entity> terminal = shoot.World().FindByName("Terminal");
    shoot.Use("Terminal");
    shoot.Click("Terminal/logout");
    // The handle turns false once the old terminal's entity is gone. Waiting for the lobby scene
    // alone could end at once, because the lobby is already the current scene before the logout.
    // The terminal is then looked up by name again, since the old one no longer exists.
    shoot.Await("the logout", [&] { return !terminal; });
    App::WaitForScene(shoot.Game().game, App::kLobbyScene);
    shoot.Use("Terminal");
    shoot.Picture("terminal-logged-out");
    shoot.Click("Terminal/login");
    shoot.Type("Terminal/input", "annelies.vanderwesterhuizen@kestrow.example");
    shoot.Picture("terminal-prompt");

    // An error that ends the training, over whatever is shown.
    shoot.expectedFailures = 1;
    shoot.World().GetLog().Error(
        "The record of your progress cannot be read: the file ends in the middle of a lesson.");
    shoot.AwaitShown("ErrorPopup/close");
    shoot.Picture("error");
    return shoot.Failed();
}

/// The cover with its progress, while the shop's bundle is slow to come.
bool ShowLoading(const std::string& folder)
{
    Shoot shoot(folder, "loading", [](App::GameOptions& options, StandIn::LearningPlatform& platform) {
        options.build.AssetBundleUri = platform.ServeFolder(Base::BundleFolder());
    });
    // It is fetched while the panel is shown, so it is held from the start.
    shoot.platform.Fail("scene_bundles/store.zip", StandIn::Fault::Stall());
    shoot.Type("Login/username", "ann");
    shoot.Type("Login/password", "secret");
    shoot.Click("Login/confirm");
    // The login itself succeeds; the stalled bundle is what keeps this cover up. The wait for the
    // lobby therefore comes after Heal, as it could not end before.
    shoot.AwaitShown("Loading/indicator");
    shoot.Picture("progress");
    shoot.platform.Heal();
    App::WaitForScene(shoot.Game().game, App::kLobbyScene);
    return shoot.Failed();
}

/// What a start without a network says.
bool ShowTrouble(const std::string& folder)
{
    Shoot shoot(folder, "trouble", [](App::GameOptions& options, StandIn::LearningPlatform& platform) {
        options.build.AssetBundleUri = platform.ServeFolder(Base::BundleFolder());
    });
    shoot.platform.Fail("", StandIn::Fault::Drop());
    shoot.AwaitShown("Splash/message");
    shoot.Picture("offline");
    return shoot.Failed();
}

/// The alley, the staff room and its TV, the lesson door, the shop with a guest, the menu and the developer aids.
bool ShowRound(const std::string& folder)
{
    Shoot shoot(folder, "round", [](App::GameOptions& options, StandIn::LearningPlatform&) {
        // Replaces the Production default that Shoot sets before it calls this function. The login
        // below gives a name and no password.
        options.build.DefaultModus = "Development";
    });
    Session& game = shoot.Game();
    App::LogIn(game.game, "annelies.vanderwesterhuizen");
    App::EnterLobby(game.game);
    for (const char* lesson : {"module1level1", "module1level2", "module1level3", "module1level5"})
        Finish(shoot, lesson, 1);
    // The low score goes to the fourth lesson, which is the tab with index 3 that is opened on the
    // TV below for the picture of a failed lesson.
    Finish(shoot, "module1level4", 0.35);
    game.Wait(1);
    shoot.Picture("alley");

    auto& terminal = *Handle(shoot.World().Find<App::LoginTerminal>());
    // The focus is taken through the component instead of Use, and released again before the
    // trainee walks inside.
    terminal.FocusTerminal();
    game.Wait(3);
    shoot.Picture("terminal");
    terminal.LooseFocus();
    game.Wait(2);

    GoInside(game);
    shoot.Use("Tv");
    game.Wait(2);
    shoot.Picture("tv-intro");
    shoot.Click("Tv/intro/next");
    shoot.Picture("tv-intro-next");
    shoot.Click("Tv/intro/stop");
    shoot.AwaitShown("Tv/menu");
    shoot.Picture("tv-menu");
    shoot.Click("Tv/menu/tabs/3/button");
    shoot.Picture("tv-lesson-failed");
    shoot.Click("Tv/menu/lessonResult");
    shoot.Picture("tv-feedback-guest");
    shoot.Click("Tv/feedback/tabs/1/button");
    shoot.Picture("tv-feedback-tip");
    // Pages on until the coach's page appears, at most three times, so a page that never comes
    // cannot keep the loop going.
    for (int page = 0; page < 3 && !shoot.Shown("Tv/feedback/coach"); ++page)
        shoot.Click("Tv/feedback/next");
    shoot.Picture("tv-feedback-coach");
    // Leafs through what is left of the feedback. The loop ends when the button disappears or the
    // menu is back, and the menu's course result is awaited after that.
    while (shoot.Shown("Tv/feedback/next") && !shoot.Shown("Tv/menu"))
        shoot.Click("Tv/feedback/next");
    shoot.AwaitShown("Tv/menu/courseResult");
    shoot.Click("Tv/menu/courseResult");
    shoot.Picture("tv-scores");
    shoot.Click("Tv/score/close");
    // The course already pictured as tv-menu counts as 1, so the first click gives tv-course-2.
    // The loop ends at the last course, where the button can no longer be used.
    for (int course = 2; shoot.Usable("Tv/menu/next"); ++course)
    {
        shoot.Click("Tv/menu/next");
        shoot.Picture(fmt::format("tv-course-{}", course));
        // The demo's second lesson has the longest mission of all.
        if (shoot.Shown("Tv/header/course")->GetText().find("DEMO") != std::string::npos ||
            shoot.Shown("Tv/header/course")->GetText().find("Demo") != std::string::npos)
        {
            shoot.Click("Tv/menu/tabs/1/button");
            shoot.Picture(fmt::format("tv-course-{}-lesson-2", course));
        }
    }
    shoot.Click("Tv/header/leave");
    game.Wait(2);
    shoot.Picture("tv-screen-saver");

    shoot.Use("Tv");
    game.Wait(2);
    shoot.ClickIfUsable("Tv/intro/stop");
    // The loop above left the menu at the last course, so this goes back to the first. If the TV
    // opens there by itself, nothing is clicked.
    while (shoot.Usable("Tv/menu/previous"))
        shoot.Click("Tv/menu/previous");
    shoot.ClickIfUsable("Tv/menu/tabs/0/button");
    shoot.Picture("tv-lesson-start");
    shoot.Click("Tv/menu/start");
    shoot.StepBackFrom("LessonDoor", 2.5f);
    shoot.Picture("door-loading");
    const auto door = shoot.World().Find<Area::PreloaderDoor>();
    // The picture of the loading door has to be taken before this wait, which ends only once the
    // door can open.
    shoot.Await("the lesson door", [&] { return door->CanOpen(); });
    game.Wait(1);
    shoot.Picture("door-ready");
    shoot.Use("LessonDoor");
    // The cover is there only between the door and the shop, so it is pictured before the wait for
    // the level scene, which could outlast it.
    shoot.Await("the cover", [&] { return shoot.Shown("Cover/cover") != nullptr; });
    game.Wait(0.6);
    shoot.Picture("cover");
    App::WaitForScene(game.game, App::kLevelScene);
    game.Wait(1);
    shoot.Picture("shop");

    // The first-time tips, as the events that bring them come: a guest who can be addressed, and litter in view.
    Guest::Npc& guest = game.Guest(0);
    auto& events = shoot.World().Get<Player::ObserverHandler>();
    // Each row names a tip's picture, the event that brings the tip and the event that takes it
    // away. The second event clears the first tip before the next one is asked for.
    for (const auto& [tip, offered, declined] :
         {std::tuple{"tip-dialog", ObservableType::NpcSelectable, ObservableType::NpcFocusReleased},
          std::tuple{"tip-clean", ObservableType::TaskAvailable, ObservableType::TaskUnfocused}})
    {
        // Only the event about a selectable guest carries one; the others pass null.
        events.InformObservers(offered, offered == ObservableType::NpcSelectable ? &guest : nullptr);
        game.Wait(0.2);
        shoot.Picture(tip);
        events.InformObservers(declined, nullptr);
    }
    game.Wait(1);

    game.Play(game.trainee.Address(guest));
    shoot.Picture("options");
    // The option has to be among those offered now: value() throws if it was not found, so the
    // route stops here instead of going on with a different dialog.
    game.Play(game.trainee.Choose(game.trainee.FindOption("GroetPassend").value()));
    game.Play(game.trainee.Address(guest));
    shoot.Picture("options-next");
    // The most that the panel holds, of the trainee's longest lines.
    auto& options = dynamic_cast<UI::ListPanel&>(*Handle(shoot.World().Get<Engine::Ui>().Find("Dialog/options")));
    // Replaces the texts on the panel alone, at most twelve of them. They do not belong to the
    // dialog that is going on, so the route chooses no option after this.
    options.SetupList(LongestOptions(kMostOptions), 0);
    game.Wait(0.2);
    shoot.Picture("options-longest");
    // The second press of the same key closes the window again, and the console below works
    // likewise, so that neither covers the pictures that follow.
    shoot.Press(Engine::Key::L);
    shoot.AwaitShown("DeveloperWindow/window");
    shoot.Picture("developer-window");
    shoot.Press(Engine::Key::L);
    shoot.Press(Engine::Key::BackQuote);
    game.Wait(0.5);
    shoot.Picture("console");
    shoot.Press(Engine::Key::BackQuote);

    shoot.Press(Engine::Key::Escape);
    shoot.AwaitShown("Menu/resume");
    shoot.Picture("menu");
    shoot.Click("Menu/settings");
    shoot.Picture("settings");
    shoot.Click("Menu/rating");
    shoot.AwaitShown("Quality/cancel");
    shoot.Picture("rating");
    shoot.Click("Quality/cancel");
    shoot.Click("Menu/ok");
    shoot.Click("Menu/resume");
    return shoot.Failed();
}

/// The shop on a touch screen: the sticks, the menu button, the option panel for fingers and the menu.
bool ShowTouch(const std::string& folder)
{
    // Touch has to be forced in this function, because the options are handed over when the
    // session is made, right after it returns.
    Shoot shoot(folder, "touch",
                [](App::GameOptions& options, StandIn::LearningPlatform&) { options.forceTouch = true; });
    Session& game = shoot.Game();
    App::LogIn(game.game, "ann", "secret");
    App::EnterLesson(game.game, "module1level1");
    game.Wait(1);
    shoot.Picture("shop");
    game.Play(game.trainee.Address(game.Guest(0)));
    shoot.Picture("options");
    shoot.Click("Dialog/cancel");
    shoot.Click("MenuButton/menu");
    shoot.AwaitShown("Menu/resume");
    shoot.Picture("menu");
    shoot.Click("Menu/settings");
    shoot.Picture("settings");
    shoot.Click("Menu/ok");
    shoot.Click("Menu/resume");
    return shoot.Failed();
}

/// The tutorial from its start: each stage as its instruction comes in, and each hint on the controls as it shows.
bool ShowTutorial(const std::string& folder)
{
    constexpr const char* kHints[] = {"keysUp", "keysLeft", "mouseAll", "mouseBoth"};
    constexpr int kMostSteps = 40;
    Shoot shoot(folder, "tutorial");
    Session& game = shoot.Game();
    // Unlike ann, bob has no preference that marks the tutorial as completed.
    App::LogIn(game.game, "bob", "secret");
    App::EnterTutorial(game.game);
    game.Wait(2);
    shoot.Picture("start");

    Pupil pupil(game);
    // Holds names of hints and full texts of instructions together. An entry is added before its
    // picture is taken; otherwise the next PlayUntil would stop at once for the same thing.
    std::set<std::string> seen;
    // Gives the first hint that is shown and not yet pictured, in the order of kHints, or an empty
    // string if there is none.
    const auto newHint = [&] {
        for (const char* hint : kHints)
            if (shoot.Shown(std::string("Tutorial/hints/") + hint) && !seen.contains(hint))
                return std::string(hint);
        return std::string();
    };
    // Once it has faded in.
    const auto newInstruction = [&] {
        const Engine::Widget* instruction = shoot.Shown("Tutorial/banner/instruction");
        return instruction && instruction->Alpha() > 0.99f && !seen.contains(instruction->GetText())
                   ? instruction->GetText()
                   : std::string();
    };
    // Each step follows the tutorial until something changes, for at most 60 s, so forty steps
    // allow 2400 s of following before the route gives up.
    for (int step = 0; step < kMostSteps && !pupil.IsInLobby(); ++step)
    {
        // Taken before the pupil goes on, so that the condition compares with the stage at the
        // start of this step. A new stage whose instruction is still fading in ends the step
        // without a picture, and the next step waits for the text.
        const std::string stage = pupil.StageKey();
        // A false answer ends the route early. The pictures taken by then stay, and Failed() still
        // decides the result.
        if (!game.PlayUntil(
                pupil.Follow(),
                [&] {
                    return pupil.StageKey() != stage || !newHint().empty() || !newInstruction().empty() ||
                           pupil.IsInLobby();
                },
                Shoot::kPatienceSeconds))
            break;
        // A hint goes before an instruction. If both are new at the same moment, the instruction
        // is still unseen in the next step and gets its picture then.
        if (const std::string hint = newHint(); !hint.empty())
        {
            seen.insert(hint);
            game.Wait(0.5);
            shoot.Picture("hint-" + hint);
        }
        else if (const std::string instruction = newInstruction(); !instruction.empty())
        {
            seen.insert(instruction);
            shoot.Picture("stage-" + pupil.StageKey());
        }
    }
    return shoot.Failed();
}

} // namespace

bool ShowScreens(const std::string& folder)
{
    bool failed = false;
    // The |= operator does not short-circuit, so a route that logged errors does not keep the
    // later ones from running. An exception does: it leaves this loop at once.
    for (const auto show : {ShowStart, ShowLoading, ShowTrouble, ShowRound, ShowTouch, ShowTutorial})
        failed |= show(folder);
    return failed;
}

} // namespace Gallery
