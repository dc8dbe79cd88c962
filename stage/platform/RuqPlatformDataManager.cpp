/*
 * Turns JSON into text and back, and keeps one stored block as Base64 text in the data source.
 * When Data cannot decode that block, it has the text copied to the backup key before the next
 * SetData replaces it.
 */
#include "stage/platform/RuqPlatformDataManager.h"

#include "base/Encoding.h"
#include "base/Json.h"

namespace StageFramework
{

void RuqPlatformDataManager::Deserialize(std::string_view text, std::string_view, const RecordReader& read)
{
    read(Base::Json::Parse(text));
}

std::string RuqPlatformDataManager::Serialize(const Base::Json& value, std::string_view)
{
    return value.Write();
}

std::string RuqPlatformDataManager::Data()
{
    if (auto bytes = Base::FromBase64(_dataSource->GetString(StorageKey)))
        return std::move(*bytes);
    BackUpData();
    return {};
}

bool RuqPlatformDataManager::SetData(std::string_view bytes)
{
    _dataSource->SetString(StorageKey, Base::ToBase64(bytes));
    if (_dataSource->Save())
        return true;
    _log.Warning("[RuqPlatformDataManager] The stored data could not be saved.");
    return false;
}

void RuqPlatformDataManager::BackUpData()
{
    // The original stays under its own key, so another Data call before the next SetData makes the
    // same copy again.
    _dataSource->SetString(BackupKey, _dataSource->GetString(StorageKey));
    // If this save fails, the copy goes out with the one that replaces the original.
    _dataSource->Save();
    _log.Warning(std::string("[RuqPlatformDataManager] The stored data is unreadable. It is kept as \"") + BackupKey +
                 "\".");
}

} // namespace StageFramework
