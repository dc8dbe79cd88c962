#pragma once

#include "framework/platform/Serialization.h"

#include <functional>
#include <optional>

namespace Kiv::Framework
{

class DeviceRecord;

/// A store of texts by key.
class IDataSource
{
public:
    virtual ~IDataSource() = default;

    virtual void SetString(std::string_view key, std::string value) = 0;
    /// The empty text for a missing key.
    [[nodiscard]] virtual std::string GetString(std::string_view key) const = 0;
    /// False when the store could not be written; what was stored before is then still there.
    virtual bool Save() = 0;
    virtual void DeleteAll() = 0;
};

/// The serializer, and the block of bytes in which the device's record is stored.
class IPlatformDataManager
{
public:
    using RecordReader = std::function<void(const Base::Json&)>;

    virtual ~IPlatformDataManager() = default;

    /// None for an empty text and for null. Unreadable text gives none or raises, as `Deserialize` has it.
    template <typename Value>
    [[nodiscard]] std::optional<Value> DeserializeObject(std::string_view text)
    {
        std::optional<Value> record;
        if (!text.empty())
            Deserialize(text, JsonForm<Value>::TypeName(), [&record](const Base::Json& json) {
                if (!json.IsNull())
                    record = JsonForm<Value>::Read(json);
            });
        return record;
    }

    template <typename Value>
    [[nodiscard]] std::string SerializeObject(const Value& value)
    {
        return Serialize(JsonForm<Value>::Write(value), JsonForm<Value>::TypeName());
    }

    /// Parses the text and hands it to `read`; either may raise. The text may hold passwords: never log it.
    virtual void Deserialize(std::string_view text, std::string_view typeName, const RecordReader& read) = 0;
    /// The empty text when it fails.
    [[nodiscard]] virtual std::string Serialize(const Base::Json& value, std::string_view typeName) = 0;

    /// No bytes when nothing is stored.
    [[nodiscard]] virtual std::string Data() = 0;
    /// False when the bytes could not be saved.
    virtual bool SetData(std::string_view bytes) = 0;
    /// Copies the stored text to a second key, because it is unreadable and the next save will replace it.
    virtual void BackUpData() = 0;
    /// The same object for the whole run.
    [[nodiscard]] virtual DeviceRecord& Record() = 0;
};

} // namespace Kiv::Framework
