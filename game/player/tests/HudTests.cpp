/*
 * Runs guidance arrows, folding panels and subtitles in a stepped world and checks what would be
 * on the screen. Time passes only when a test steps the world, so each check falls at a known
 * point of a timer or a fold. The arrow and subtitle tests are single long sequences: every step
 * starts from the state that the one before left, so the order of their calls matters.
 */
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/player/dialog/SubtitleController.h"
#include "game/player/hud/Highlights.h"
#include "game/player/hud/Widgets.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Player;

TEST(Guidance, PointsAtTheFirstThingOfTheAreaThatIsStillToDo)
{
    World world;
    Entity& alley = world.Create("alley");
    auto& manager = alley.Add<HighlightManager>();
    auto& panel = alley.Add<LoginPanelHighlight>(AddGuidanceArrow(alley, {}));
    auto& door = alley.Add<LoginDoorHighlight>(AddGuidanceArrow(alley, {}));
    auto& tv = alley.Add<TvHighlight>(AddGuidanceArrow(alley, {}));
    // Steps first and reads afterwards, in the order panel, door, television.
    const auto shownAfter = [&](double seconds) {
        world.StepFor(seconds);
        return std::array{panel.HighlightArrow->IsActive(), door.HighlightArrow->IsActive(),
                          tv.HighlightArrow->IsActive()};
    };

    EXPECT_EQ(shownAfter(3), (std::array{true, false, false}));
    panel.Login();
    manager.ResetTimer(PlayerState::Alley);
    EXPECT_EQ(shownAfter(1), (std::array{false, false, false}));
    // `ResetTimer` started the wait over: nothing shows after 1 second, and the door's arrow shows
    // after 1 + 2 = 3. The panel is passed over because its login is done.
    EXPECT_EQ(shownAfter(2), (std::array{false, true, false}));
    manager.OnEnterOffice();
    EXPECT_EQ(shownAfter(3), (std::array{false, false, true}));

    // Already in the office: the arrow stays. A cancel takes it down, and the next one that was due with it.
    manager.OnEnterOffice();
    EXPECT_EQ(shownAfter(1), (std::array{false, false, true}));
    manager.CancelHighlight();
    EXPECT_EQ(shownAfter(0), (std::array{false, false, false}));
    manager.OnTVSelected();
    manager.CancelHighlight();
    EXPECT_EQ(shownAfter(3), (std::array{false, false, false}));
}

TEST(Widgets, ExpandingOnePanelOfAnAccordionFoldsTheOthers)
{
    World world;
    std::vector<UI::UIVerticalCollapse*> panels;
    world.Spawn("screen", [&](Entity& entity) {
        auto& canvas = entity.Add<Canvas>("Accordion");
        for (const char* name : {"a", "b"})
        {
            panels.push_back(&canvas.Add<UI::UIVerticalCollapse>(name));
            panels.back()->SetSize({300, 1000});
            panels.back()->siblingsCollapse = true;
        }
    });
    for (const char* path : {"Accordion/a", "Accordion/b"})
    {
        // The 0.7 seconds let one fold finish before the next click. Panel b, clicked last, ends
        // at the height it was given, and a at its folded 200.
        world.Get<Ui>().Click(path);
        world.StepFor(0.7);
    }
    EXPECT_EQ(panels[0]->Size().y, 200);
    EXPECT_EQ(panels[1]->Size().y, 1000);
}

TEST(Subtitles, AreHeldLongerForLongerTextsUntilTheFirstTimerRunsOut)
{
    World world;
    std::vector<std::string> warnings;
    const auto listening = world.GetLog().Written.Subscribe([&](const LogEntry& entry) {
        if (entry.level == LogLevel::Warning)
            warnings.push_back(entry.text);
    });
    Entity& hud = world.Create("hud");
    auto& subtitles = hud.Add<Dialog::SubtitleController>();
    // A second controller is gone after one step and leaves one warning, while the first stays in
    // use below.
    hud.Add<Dialog::SubtitleController>();
    world.Step();
    EXPECT_EQ(world.FindAll<Dialog::SubtitleController>().size(), 1);
    EXPECT_EQ(warnings, std::vector<std::string>{"Multiple SubtitleControllers in the scene, removing this object."});
    EXPECT_EQ(subtitles.Layout().position.y, 648);
    EXPECT_EQ(subtitles.Layout().fontSize, 32);

    // Three seconds, and 0.03 for each letter: an accented one counts once, although it takes two bytes.
    int closed = 0;
    std::string hundredLetters(50, 'a');
    for (int i = 0; i < 50; ++i)
        hundredLetters += "\xc3\xa9";
    // 100 letters in 150 bytes give 3 + 100 * 0.03 = 6 seconds, so the text stands at 5.9 and is
    // gone at 6.1. Counting bytes would hold it for 7.5.
    subtitles.OpenMessage(hundredLetters, [&] { ++closed; });
    world.StepFor(5.9);
    EXPECT_EQ(subtitles.DisplayedText(), hundredLetters);
    world.StepFor(0.2);
    EXPECT_EQ(subtitles.DisplayedText(), "");
    EXPECT_EQ(closed, 1);

    subtitles.OpenMessage("first", 1, nullptr);
    world.StepFor(0.5);
    // Opening a second message does not stop the first one's timer. That runs out after 1 second,
    // so at 0.5 + 0.6 = 1.1 the second text is gone, although it asked for 5.
    subtitles.OpenMessage("second", 5, nullptr);
    world.StepFor(0.6);
    EXPECT_EQ(subtitles.DisplayedText(), "");
    EXPECT_FALSE(subtitles.IsDisplaying());
}
