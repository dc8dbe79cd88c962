#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// Where an application keeps its files for the current user. The folders are made when something is written to them.
struct UserFolders
{
    std::string data;  ///< What must not be lost.
    std::string cache; ///< What can be fetched again.

    /// The application's folders under `XDG_DATA_HOME` and `XDG_CACHE_HOME`, or under their defaults.
    [[nodiscard]] static UserFolders For(std::string_view application);
};

} // namespace Engine
