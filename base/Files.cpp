/*
 * Reads and replaces whole files through POSIX calls, and makes folders that vanish with their
 * object. `WriteFile` fills a draft beside the target, flushes it and renames it over the target,
 * so a reader who opens the path finds either the old content or the new. `RemoveDrafts` knows
 * leftovers by the same `kDraft` mark. `Descriptor` closes what was opened on every way out.
 */
#include "base/Files.h"

#include "base/Errors.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Base
{
namespace
{

struct Descriptor
{
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    int number;
};

constexpr const char* kDraft = ".draft-";

bool WriteAll(int file, std::string_view content)
{
    while (!content.empty())
    {
        // One call may take only part: if 4 of 10 bytes are written, the next round offers the
        // other 6. An interrupted call is repeated.
        const ssize_t written = write(file, content.data(), content.size());
        if (written > 0)
            content.remove_prefix(written);
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

bool FileExists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadFile(const std::string& path)
{
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status = {};
    // Opening a folder for reading succeeds, so folders must be turned away here.
    if (file.number < 0 || fstat(file.number, &status) != 0 || S_ISDIR(status.st_mode))
        return std::nullopt;

    std::string content;
    // The size is only a hint. The loop runs until `read` returns 0, so a file that grows
    // meanwhile still fits.
    content.reserve(status.st_size);
    char block[1 << 16];
    while (const ssize_t size = read(file.number, block, sizeof block))
    {
        if (size > 0)
            content.append(block, size);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return content;
}

bool WriteFile(const std::string& path, std::string_view content, FileAccess access)
{
    std::error_code ignored;
    // Made absolute so that a bare name such as "a.json" has a parent folder. If the folder cannot
    // be made, making the draft fails below.
    const auto folder = std::filesystem::absolute(path, ignored).parent_path();
    std::filesystem::create_directories(folder, ignored);

    // The draft is born owner-only, so a secret is never readable by others, even briefly.
    std::string draft = path + kDraft + "XXXXXX";
    const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
    if (file.number < 0)
        return false;
    // The order matters: content and mode are flushed before the rename, so the real name never
    // points to a half-written file. Any failing step skips the rest.
    const bool written = WriteAll(file.number, content) &&
                         (access == FileAccess::OwnerOnly || fchmod(file.number, 0644) == 0) &&
                         fsync(file.number) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    if (!written)
    {
        unlink(draft.c_str());
        return false;
    }

    // The new name is only safe from a power cut once its folder is flushed too.
    const Descriptor entries(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (entries.number >= 0)
        fsync(entries.number);
    return true;
}

void RemoveDrafts(const std::string& path)
{
    std::error_code ignored;
    const std::filesystem::path file = std::filesystem::absolute(path, ignored);
    const std::string prefix = file.filename().string() + std::string(kDraft);
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored))
    {
        const std::string name = entry.path().filename().string();
        // The 6 are the characters that `mkostemp` puts for the X's: drafts of "save.json" have 16
        // + 6 = 22 characters.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix))
            std::filesystem::remove(entry.path(), ignored);
    }
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "kestrow-XXXXXX")
{
    // `mkdtemp` replaces the X's in place, so `_path` then holds the folder's real name.
    if (!mkdtemp(_path.data()))
        throw InvalidOperationError("Cannot make a temporary folder.");
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Base
