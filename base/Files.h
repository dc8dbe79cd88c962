#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base
{

[[nodiscard]] bool FileExists(const std::string& path);

/// The whole file, or none when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadFile(const std::string& path);

enum class FileAccess
{
    Everyone,
    OwnerOnly
};

/// Replaces the file in one step, making its folders if need be: a crash or a failure leaves the old content whole.
/// The new content is written to a draft beside it first, which a killed process leaves behind.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view content,
                             FileAccess access = FileAccess::Everyone);
/// Deletes the drafts that `WriteFile` left of this file. Only one process may write the file at a time.
void RemoveDrafts(const std::string& path);

/// A new, empty folder that goes with all its content when this object does.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::string& Path() const { return _path; }
    /// The path of something inside it.
    [[nodiscard]] std::string operator/(std::string_view name) const { return _path + '/' + std::string(name); }

private:
    std::string _path;
};

} // namespace Base
