#include "tools/fuzz/Fuzz.h"

#include "base/Files.h"

#include <cstdlib>
#include <fstream>

namespace Fuzz
{

std::string AsFile(std::string_view bytes, std::string_view name)
{
    // Not Base::WriteFile: a flush to the disk on every run would make the fuzzing crawl.
    static const Base::TemporaryFolder folder;
    std::string path = folder / name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        std::abort();
    return path;
}

} // namespace Fuzz
