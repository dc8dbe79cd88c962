#pragma once

#include "tools/bake/voices/Clips.h"

namespace Bake
{

/// One clip that the game can ask for.
struct Cue
{
    std::string bundle;
    std::string clip;
    /// As it stands in the table. Empty for a cough.
    std::string line;
    Take take;
};

/// The cues of each speaker: "Trainee", "Coach", and the guests by name.
using Script = std::map<std::string, std::vector<Cue>>;

/// Gives every spoken line of the dialog table its speaker and its voice, as described in the folder.
/// Throws, with file and line where there is one, when the descriptions do not fit the table.
[[nodiscard]] Script ReadScript(const std::string& folder = "assets/voices");

} // namespace Bake
