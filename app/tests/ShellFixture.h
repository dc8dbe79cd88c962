#pragma once

#include "app/Shortcuts.h"
#include "app/scenes/Scenes.h"
#include "base/Files.h"
#include "engine/input/Input.h"
#include "engine/net/Browser.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "stage/navigation/Navigator.h"
#include "tools/platform/LearningPlatform.h"

#include <gmock/gmock.h>

namespace App
{

/// A device that is set up for "Production", and a learning platform that knows ann, who has done the tutorial,
/// and bob, who has not. Every test ends by checking that the game logged no error.
class ShellFixture : public testing::Test
{
protected:
    ShellFixture()
    {
        lms.AddAccount({.username = "ann", .password = "secret", .preferences = {{"tutoriallevelcompleted", "1"}}});
        lms.AddAccount({.username = "bob", .password = "secret"});
        build.DefaultModus = "Production";
        build.LmsUri = lms.GatewayUri();
        build.AppVersionCheckUri = lms.VersionUri();
    }
    ~ShellFixture() override
    {
        lms.Heal();
        if (game)
        {
            EXPECT_EQ(game->Failures().size(), expectedFailures) << testing::PrintToString(game->Failures());
        }
    }

    /// Starts the game, or starts it again on the same device.
    void Start()
    {
        game.emplace(
            GameOptions{.build = build, .folders = {{folder / "data", folder / "cache"}}, .forceTouch = touch});
        _onBrowse =
            World().Get<Engine::Browser>().Opened.Subscribe([this](const auto& page) { pages.push_back(page); });
    }
    void StartAtThePanel()
    {
        Start();
        WaitForScene(*game, kLoginLoaderScene);
    }

    Engine::World& World() { return game->GetWorld(); }
    StageFramework::TrainingGlobals& Globals() { return World().Get<StageFramework::TrainingGlobals>(); }
    std::string Scene() { return World().Get<Engine::Scenes>().ActiveName(); }
    Engine::Widget* Find(std::string_view path) { return World().Get<Engine::Ui>().Find(path); }
    bool Shows(std::string_view path) { return Find(path) && Find(path)->IsShown(); }
    std::string TextOf(std::string_view path) { return Shows(path) ? Find(path)->GetText() : "(not shown)"; }
    [[nodiscard]] bool Await(const std::function<bool()>& condition) { return World().StepUntil(condition, 10); }
    testing::AssertionResult AwaitText(std::string_view path, std::string_view part)
    {
        if (Await([&] { return TextOf(path).find(part) != std::string::npos; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << path << " says: " << TextOf(path);
    }

    void Click(const std::string& path)
    {
        World().Get<Engine::Ui>().Click(path);
        World().Step();
    }
    void Press(Engine::Key key)
    {
        World().Get<Engine::Input>().PressAndRelease(key);
        World().Step();
        World().Step();
    }
    /// Types into whatever has the keyboard.
    void Type(std::string text)
    {
        auto& ui = World().Get<Engine::Ui>();
        ASSERT_TRUE(ui.Selected());
        ui.Type(ui.Selected()->Path(), std::move(text));
        World().Step();
    }
    /// Fills two fields in from the first, and presses Enter.
    void Submit(const std::string& firstField, std::string first, std::string second)
    {
        Click(firstField);
        Type(std::move(first));
        Press(Engine::Key::Tab);
        Type(std::move(second));
        Press(Engine::Key::Return);
    }
    void TypeLogin(std::string user, std::string password)
    {
        Submit("Login/username", std::move(user), std::move(password));
    }
    void SetStatus(const std::string& user, const char* status)
    {
        lms.Edit([&](StandIn::Services& all) { all.accounts[user].authenticationStatus = status; });
    }

    Base::TemporaryFolder folder;
    StandIn::LearningPlatform lms{{"ORVTarvoloGreeting"}};
    CommandBuildConfig build = CommandBuildConfig::OfCheckout();
    bool touch = false;
    std::optional<Game> game;
    /// What the game has opened in the browser.
    std::vector<std::string> pages;
    std::size_t expectedFailures = 0;

private:
    Base::Subscription _onBrowse;
};

} // namespace App
