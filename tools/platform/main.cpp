/*
 * Runs the learning platform as a program of its own. It fills the platform with the courses from
 * the configuration and the accounts and versions from the command line, prints the addresses, and
 * then lists requests as they arrive. That loop has no end, so Serve is left only by an exception,
 * and main turns a Base::Error into exit code 1.
 */
#include "backend/ConfigDatabaseBase.h"
#include "tools/platform/LearningPlatform.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <thread>

namespace
{

struct Options
{
    int port = 0;
    std::vector<std::pair<std::string, std::string>> users;
    std::pair<std::string, std::string> versions{"0", "0"};
    std::string files;
};

[[noreturn]] void Serve(const Options& options)
{
    std::vector<std::string> courses;
    for (const auto& row : Zel::Trainer::Backend::ConfigDatabaseBase().Courses)
        courses.emplace_back(row.Course);

    StandIn::LearningPlatform platform(courses, options.port);
    // The user name doubles as the first name.
    for (const auto& [name, password] : options.users)
        platform.AddAccount({.username = name, .password = password, .firstName = name});
    platform.Edit([&](StandIn::Services& services) {
        std::tie(services.latestVersion, services.suggestFromVersion) = options.versions;
    });

    // Printed only now because the server takes requests from its construction on, and whoever
    // waits for these lines finds the accounts and versions in place.
    fmt::print("LmsUri: {}\nAppVersionCheckUri: {}\n", platform.GatewayUri(), platform.VersionUri());
    if (!options.files.empty())
        fmt::print("Files: {}\n", platform.ServeFolder(options.files));

    // Bodies hold passwords, so only the paths are shown.
    for (std::size_t shown = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(250)))
    {
        // Each pass fetches the full record, and shown carries over between passes: with 3 shown
        // and 5 recorded, it prints entries 3 and 4.
        for (const auto requests = platform.Requests(); shown < requests.size(); ++shown)
            fmt::print("{} {}\n", requests[shown].method, requests[shown].path);
        // Output to a pipe or a file is buffered, and would otherwise appear late.
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app(
        "A stand-in learning platform on loopback, to try the game against. It forgets everything when it ends.");
    app.add_option("--port", options.port, "The port to listen on; any free one by default");
    app.add_option("--user", options.users, "A name and a password; may be repeated");
    app.add_option("--versions", options.versions, "The latest version, and the oldest that need not update");
    app.add_option("--files", options.files, "A folder to serve, such as the bundles")->check(CLI::ExistingDirectory);
    // Returns from main by itself after a wrong option or a call for help.
    CLI11_PARSE(app, argc, argv);

    try
    {
        Serve(options);
    }
    catch (const Base::Error& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
