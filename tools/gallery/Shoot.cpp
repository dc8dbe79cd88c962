#include "tools/gallery/Shoot.h"

#include "backend/ConfigDatabaseBase.h"
#include "engine/physics/Collider.h"

#include <fmt/format.h>

#include <iostream>

namespace Gallery
{
namespace
{

namespace Backend = Zel::Trainer::Backend;

/// The desktop's usual window, a large screen, and a phone held sideways.
constexpr std::pair<int, int> kSizes[] = {{1280, 720}, {1920, 1080}, {844, 390}};

/// The stand-in platform knows these two. Ann has done the tutorial, and her name is long enough to crowd a header.
void AddAccounts(StandIn::LearningPlatform& platform)
{
    platform.AddAccount({.username = "ann",
                         .password = "secret",
                         .firstName = "Annelies",
                         .prefix = "van der",
                         .lastName = "Westerhuizen-Okafor",
                         .preferences = {{"tutoriallevelcompleted", "1"}}});
    platform.AddAccount({.username = "bob", .password = "secret", .firstName = "Bob"});
}

// Names each course once, in table order, since several rows can belong to the same course.
std::vector<std::string> AllCourses()
{
    std::vector<std::string> courses;
    for (const auto& row : Backend::ConfigDatabaseBase().Courses)
        if (std::ranges::find(courses, row.Course) == courses.end())
            courses.emplace_back(row.Course);
    return courses;
}

} // namespace

Shoot::Shoot(std::string folder, std::string prefix,
             const std::function<void(App::GameOptions&, StandIn::LearningPlatform&)>& configure)
    : platform(AllCourses()), _folder(std::move(folder)), _prefix(std::move(prefix))
{
    AddAccounts(platform);
    App::GameOptions options{.seed = 7};
    options.build.DefaultModus = "Production";
    options.build.LmsUri = platform.GatewayUri();
    options.build.AppVersionCheckUri = platform.VersionUri();
    // Called after the defaults, so that a route can replace them, and before the session is made
    // from the options. An empty function is skipped.
    if (configure)
        configure(options, platform);
    session.emplace(options);
    _onLog = World().GetLog().Written.Subscribe([](const Engine::LogEntry& entry) {
        if (entry.level != Engine::LogLevel::Log)
            std::cerr << entry.text << '\n';
    });
    window.emplace(session->GetWorld(), View::WindowSettings{.takesInput = false});
}

void Shoot::Picture(const std::string& name)
{
    // Three sizes with three frames each make nine steps of the game for one picture. The file
    // name tells sizes apart by height alone, so two sizes of equal height would write to the same
    // file.
    for (const auto& [width, height] : kSizes)
    {
        window->Resize(width, height);
        // A text's height, and so the layout around it, follows a frame after the size.
        for (int frame = 0; frame < 3; ++frame)
        {
            session->GetWorld().Step();
            window->Draw();
        }
        window->SavePicture(fmt::format("{}/{}-{}-{}.png", _folder, _prefix, name, height));
    }
    // The game plays on at the usual size.
    window->Resize(kSizes[0].first, kSizes[0].second);
    std::cout << _prefix << '-' << name << std::endl;
}

void Shoot::StepBackFrom(const std::string& name, float metres)
{
    const Engine::Entity& thing = *Engine::Handle(World().FindByName(name));
    // The collider gives its centre relative to the thing; the thing's global transform turns that
    // into the place in the world to walk to and look at.
    const Engine::Vec3 middle = thing.Global().Apply(thing.Get<Engine::Collider>().Centre());
    session->Play(session->trainee.WalkTo(middle, metres));
    session->Play(session->trainee.LookAt(middle));
    session->Wait(0.5);
}

bool Shoot::Failed() const
{
    const auto& failures = session->game.Failures();
    // Skips by count, not by kind: with one expected and three logged, the second and third are
    // printed and the answer is true. Fewer than expected is no failure.
    for (std::size_t i = expectedFailures; i < failures.size(); ++i)
        std::cerr << failures[i] << '\n';
    return failures.size() > expectedFailures;
}

} // namespace Gallery
