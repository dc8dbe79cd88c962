#pragma once

#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "stage/TrainingGlobals.h"
#include "tools/platform/LearningPlatform.h"
#include "tools/playtest/Session.h"
#include "view/Window.h"

#include <functional>
#include <optional>
#include <string>

namespace Gallery
{

using Playtest::Session;

/// A game in a window that only draws for its pictures, played by a scripted trainee against a stand-in platform.
class Shoot
{
public:
    Shoot(std::string folder, std::string prefix,
          const std::function<void(App::GameOptions&, StandIn::LearningPlatform&)>& configure = {});

    static constexpr double kPatienceSeconds = 60;

    Session& Game() { return *session; }
    Engine::World& World() { return session->GetWorld(); }
    StageFramework::TrainingGlobals& Globals() { return World().Get<StageFramework::TrainingGlobals>(); }

    /// Writes NAME-HEIGHT.png at each size.
    void Picture(const std::string& name);

    [[nodiscard]] Engine::Widget* Shown(const std::string& path)
    {
        Engine::Widget* widget = World().Get<Engine::Ui>().Find(path);
        return widget && widget->IsShown() ? widget : nullptr;
    }
    void Await(const std::string& what, const std::function<bool()>& condition, double seconds = kPatienceSeconds)
    {
        if (!session->RunUntil(condition, seconds))
            throw Base::InvalidOperationError("The screens waited in vain for " + what + ".");
    }
    void AwaitShown(const std::string& path)
    {
        Await(path, [&] { return Shown(path) != nullptr; });
        session->Wait(0.5);
    }
    void AwaitText(const std::string& path, const std::string& part)
    {
        Await(path + " to say " + part, [&] {
            const Engine::Widget* widget = Shown(path);
            return widget && widget->GetText().find(part) != std::string::npos;
        });
    }
    void Click(const std::string& path)
    {
        session->Play(session->trainee.Click(path));
        session->Wait(0.4);
    }
    [[nodiscard]] bool Usable(const std::string& path)
    {
        const Engine::Widget* widget = Shown(path);
        return widget && widget->IsUsable();
    }
    /// For a button that may already have done its work, such as the tab that is open.
    void ClickIfUsable(const std::string& path)
    {
        if (Usable(path))
            Click(path);
    }
    void Type(const std::string& path, const std::string& text) { session->Play(session->trainee.Type(path, text)); }
    void Press(Engine::Key key)
    {
        World().Get<Engine::Input>().PressAndRelease(key);
        session->Wait(0.3);
    }
    void Use(const std::string& thing)
    {
        session->Play(session->trainee.Use(Engine::Handle(World().FindByName(thing))));
    }
    /// Walks to so many metres from a thing, and looks at its middle.
    void StepBackFrom(const std::string& name, float metres);

    /// Errors that a picture asked for; any others fail the gallery.
    std::size_t expectedFailures = 0;

    /// Reports what went wrong in the game beyond what was expected, and answers whether anything did.
    [[nodiscard]] bool Failed() const;

    StandIn::LearningPlatform platform;

private:
    std::string _folder;
    std::string _prefix;
    std::optional<Session> session;
    std::optional<View::Window> window;
    Base::Subscription _onLog;
};

} // namespace Gallery
