/*
 * Builds an application's data and cache paths from the environment, with the home folder as the
 * fallback, and creates no folder.
 */
#include "engine/storage/UserFolders.h"

#include <fmt/core.h>

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace Engine
{
namespace
{

std::string HomeFolder()
{
    // An empty HOME counts as unset. The user's password entry comes next, then the current
    // folder.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

std::string Folder(const char* variable, std::string_view belowHome, std::string_view application)
{
    // The convention says to ignore a relative path.
    if (const char* root = std::getenv(variable); root && root[0] == '/')
        return fmt::format("{}/{}", root, application);
    // With HOME=/home/me, "app" gets /home/me/.local/share/app for its data.
    return fmt::format("{}/{}/{}", HomeFolder(), belowHome, application);
}

} // namespace

UserFolders UserFolders::For(std::string_view application)
{
    return {Folder("XDG_DATA_HOME", ".local/share", application), Folder("XDG_CACHE_HOME", ".cache", application)};
}

} // namespace Engine
