#include "engine/assets/Archive.h"

#include "engine/assets/AssetError.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>

namespace Engine
{
namespace
{

/// No file of a bundle comes near this; the largest, a scene, is a tenth of it.
constexpr zip_uint64_t kLargestFileBytes = 256u << 20;
/// Deflate writes at least one bit for each run of 258 bytes, and a block's header around them: no stream of n bytes
/// unpacks to more than about 1032 n.
constexpr zip_uint64_t kMostDeflateRatio = 1032;
constexpr zip_uint64_t kDeflateSlackBytes = 1024;
/// What is read at a time, so that the bytes held follow the bytes that really come out.
constexpr zip_uint64_t kChunkBytes = 1u << 20;

/// Midnight on 1 January 1980, the earliest date that a zip file can hold.
constexpr zip_uint16_t kDosTime = 0;
constexpr zip_uint16_t kDosDate = (1 << 5) | 1;

using Zip = std::unique_ptr<zip, void (*)(zip*)>;

zip* OpenOrThrow(const std::string& path)
{
    int code = 0;
    if (zip* opened = zip_open(path.c_str(), ZIP_RDONLY, &code))
        return opened;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw AssetError(reason);
}

/// Models are stored as they are too: inflating one takes several times as long as all the rest of its loading.
bool IsWorthDeflating(const std::string& file)
{
    for (const char* extension : {".glb", ".jpg", ".opus", ".png"})
        if (file.ends_with(extension))
            return false;
    return true;
}

std::uint64_t SizeOf(const std::string& path)
{
    std::error_code failed;
    const auto size = std::filesystem::file_size(path, failed);
    return failed ? 0 : size;
}

/// The directory tells each file's size, packed and unpacked, before a byte of it has been read. Neither may claim more
/// than the archive holds, or than its way of packing can make of that.
void CheckClaims(const zip_stat_t& entry, std::uint64_t archiveBytes)
{
    constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
    if ((entry.valid & kNeeded) != kNeeded || entry.comp_size > archiveBytes)
        throw AssetError("The file is damaged.");
    if (entry.size > kLargestFileBytes)
        throw AssetError("The file is too large.");
    const bool fits = entry.comp_method == ZIP_CM_DEFLATE
                          ? entry.size <= entry.comp_size * kMostDeflateRatio + kDeflateSlackBytes
                          : entry.comp_method != ZIP_CM_STORE || entry.size == entry.comp_size;
    if (!fits)
        throw AssetError(fmt::format("The file claims {} bytes, which its {} packed bytes cannot hold.", entry.size,
                                     entry.comp_size));
}

void Add(zip* archive, const std::string& name, const std::string& bytes)
{
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (added < 0)
    {
        zip_source_free(source);
        throw AssetError(fmt::format("Cannot pack {}: {}", name, zip_strerror(archive)));
    }
    const auto index = static_cast<zip_uint64_t>(added);
    zip_set_file_compression(archive, index, IsWorthDeflating(name) ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    zip_file_set_dostime(archive, index, kDosTime, kDosDate, 0);
}

} // namespace

Archive::Archive(const std::string& path) : _zip(OpenOrThrow(path), zip_discard), _bytes(SizeOf(path)) {}

std::vector<std::string> Archive::Files() const
{
    const std::lock_guard lock(_mutex);
    std::vector<std::string> files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(_zip.get(), 0); ++index)
        if (const char* name = zip_get_name(_zip.get(), static_cast<zip_uint64_t>(index), 0))
            files.emplace_back(name);
    return files;
}

std::optional<std::string> Archive::Read(const std::string& file) const
{
    const std::lock_guard lock(_mutex);
    zip_stat_t entry;
    if (zip_stat(_zip.get(), file.c_str(), 0, &entry) != 0 &&
        zip_stat(_zip.get(), file.c_str(), ZIP_FL_NOCASE, &entry) != 0)
        return std::nullopt;
    CheckClaims(entry, _bytes);

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> stream(zip_fopen_index(_zip.get(), entry.index, 0),
                                                                   zip_fclose);
    if (!stream)
        throw AssetError(zip_strerror(_zip.get()));

    // No more is reserved than the archive's own size: a deflated file that claims more grows as its bytes come.
    // Only the attempt to read past the end makes the library compare the checksum.
    std::string bytes;
    bytes.reserve(std::min(entry.size, _bytes));
    while (bytes.size() < entry.size)
    {
        const std::size_t start = bytes.size();
        bytes.resize(start + std::min(entry.size - start, kChunkBytes));
        const auto wanted = static_cast<zip_int64_t>(bytes.size() - start);
        if (zip_fread(stream.get(), bytes.data() + start, bytes.size() - start) != wanted)
            throw AssetError("The file is damaged.");
    }
    char beyond = 0;
    if (zip_fread(stream.get(), &beyond, 1) != 0)
        throw AssetError("The file is damaged.");
    return bytes;
}

std::string Archive::Pack(const std::map<std::string, std::string>& files)
{
    // The library writes nothing at all for an empty archive. This is the end record of one.
    if (files.empty())
        return std::string("PK\5\6").append(18, '\0');

    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Zip archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive)
        throw AssetError("Cannot start a zip file.");
    zip_source_keep(memory.get());

    for (const auto& [name, bytes] : files)
        Add(archive.get(), name, bytes);
    if (zip_close(archive.get()) != 0)
        throw AssetError(fmt::format("Cannot finish a zip file: {}", zip_strerror(archive.get())));
    static_cast<void>(archive.release());

    zip_stat_t packed;
    zip_source_stat(memory.get(), &packed);
    std::string bytes(packed.size, '\0');
    zip_source_open(memory.get());
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

} // namespace Engine
