/*
 * Turns the files and folders that a recipe names into a sorted list of files, and that list into
 * one hash. Collect looks at the disk through SourcePath but lists the names as they were given,
 * so the place of the checkout does not enter the hash.
 */
#include "tools/bake/core/Sources.h"

#include "base/Checkout.h"
#include "base/Encoding.h"
#include "base/Errors.h"
#include "base/Files.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

namespace Bake
{
namespace
{

namespace fs = std::filesystem;

/// What scripts/fetch-packages leaves in a package's folder: its version, its checksum and what was unpacked.
constexpr const char* kPackageStamp = ".fetched";

// Only entries found inside a folder are tested for the name "tests", so a source that is itself
// such a folder is still walked.
void Collect(const fs::path& source, std::set<std::string>& files)
{
    const fs::path path = SourcePath(source);
    if (fs::is_regular_file(path))
        files.insert(source);
    else if (!fs::is_directory(path))
        throw Base::MissingItemError(fmt::format("The source {} does not exist.", source.string()));
    else if (fs::exists(path / kPackageStamp))
        files.insert(source / kPackageStamp);
    else
        for (const auto& entry : fs::directory_iterator(path))
            if (const fs::path name = entry.path().filename(); name != "tests")
                Collect(source / name, files);
}

} // namespace

std::string SourcePath(const std::string& path)
{
    return fs::path(Base::SourceFolder()) / path;
}

std::string ReadSource(const std::string& path)
{
    auto bytes = Base::ReadFile(SourcePath(path));
    if (!bytes)
        throw Base::MissingItemError(fmt::format("Cannot read {}.", path));
    return std::move(*bytes);
}

std::vector<std::string> ListSources(const std::vector<std::string>& sources)
{
    // A set, since directory_iterator has no fixed order, and sources that overlap, such as a
    // folder and a file in it, must count once.
    std::set<std::string> files;
    for (const auto& source : sources)
        Collect(source, files);
    return {files.begin(), files.end()};
}

std::string HashOfSources(const std::vector<std::string>& sources)
{
    std::string listing;
    for (const auto& file : ListSources(sources))
        listing += fmt::format("{} {}\n", Base::Sha256Hex(ReadSource(file)), file);
    return Base::Sha256Hex(listing);
}

} // namespace Bake
