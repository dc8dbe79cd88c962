// The stored record, as the first store of a run reads it: decrypted, parsed, and saved again.
// An input that starts with 'P' is taken as the plain text and encrypted first, so that the parser is reached too.

#include "framework/LogService.h"
#include "framework/platform/IPlatformDataManager.h"
#include "framework/storage/LocalStorage.h"
#include "tools/fuzz/Fuzz.h"

namespace
{

using namespace Kiv::Framework;

class StoredBytes final : public IPlatformDataManager
{
public:
    explicit StoredBytes(std::string bytes) : _bytes(std::move(bytes)) {}

    void Deserialize(std::string_view text, std::string_view, const RecordReader& read) override
    {
        read(Base::Json::Parse(text));
    }
    std::string Serialize(const Base::Json& value, std::string_view) override { return value.Write(); }
    std::string Data() override { return _bytes; }
    bool SetData(std::string_view bytes) override
    {
        _bytes = bytes;
        return true;
    }
    void BackUpData() override {}
    DeviceRecord& Record() override { return _record; }

private:
    std::string _bytes;
    DeviceRecord _record{StorageCrypt(std::string(Fuzz::kKey), std::string(Fuzz::kIv))};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The store warns of every record that it cannot read, and most inputs are such. Writing those lines out would
    // take most of each run.
    static const auto quiet = [] {
        auto logger = std::make_shared<NullLogger>();
        LogService::Init(logger);
        return logger;
    }();
    std::string bytes(Fuzz::Bytes(data, size));
    if (bytes.size() > 1 && bytes[0] == 'P')
        bytes = StorageCrypt(std::string(Fuzz::kKey), std::string(Fuzz::kIv)).Encrypt(bytes.substr(1));

    StoredBytes platform(std::move(bytes));
    LocalStorage storage(platform);
    storage.Save();
    // What was saved must read back as it was written.
    const std::string saved = platform.Data();
    StoredBytes again(saved);
    LocalStorage reread(again);
    reread.Save();
    if (again.Data() != saved)
        std::abort();
    return 0;
}
