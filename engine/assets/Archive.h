#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace Engine
{

/// A zip file, open for reading. Nothing is unpacked until it is asked for. Any thread may use it.
class Archive
{
public:
    /// Throws `AssetError` when the file is missing or no zip file.
    explicit Archive(const std::string& path);

    [[nodiscard]] std::vector<std::string> Files() const;
    /// Letter case does not matter. Throws `AssetError` when the file is there but damaged.
    [[nodiscard]] std::optional<std::string> Read(const std::string& file) const;

    /// The bytes of a zip file that holds `files`, by name. The same files always give the same bytes.
    [[nodiscard]] static std::string Pack(const std::map<std::string, std::string>& files);

private:
    mutable std::mutex _mutex;
    std::unique_ptr<zip, void (*)(zip*)> _zip;
    /// The size of the file, which no file in it can claim to exceed once packed.
    std::uint64_t _bytes;
};

} // namespace Engine
