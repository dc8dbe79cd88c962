#pragma once

#include <string>
#include <vector>

namespace Bake
{

/// The full path of a file of the checkout, such as "assets/people/cast.csv" or "build/packages/icons/LICENSE".
/// A full path stays as it is.
[[nodiscard]] std::string SourcePath(const std::string& path);

/// Throws when the file cannot be read.
[[nodiscard]] std::string ReadSource(const std::string& path);

/// The files that the given files and folders stand for, sorted, without those in folders named "tests".
/// A fetched package is pinned by checksum, so its stamp stands for all that is in it. Throws when a source is missing.
[[nodiscard]] std::vector<std::string> ListSources(const std::vector<std::string>& sources);

/// A digest of the names and contents of `ListSources(sources)`, the same in every clone.
[[nodiscard]] std::string HashOfSources(const std::vector<std::string>& sources);

} // namespace Bake
