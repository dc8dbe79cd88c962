#pragma once

#include "engine/scene/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/platform/IPlatformDataManager.h"
#include "framework/storage/DeviceRecord.h"

namespace StageFramework
{

/// The engine's preference file, as the framework's store of texts.
class DataSource final : public Kiv::Framework::IDataSource
{
public:
    explicit DataSource(Engine::Preferences& preferences) : _preferences(preferences) {}

    void SetString(std::string_view key, std::string value) override { _preferences.SetString(key, std::move(value)); }
    [[nodiscard]] std::string GetString(std::string_view key) const override { return _preferences.GetString(key); }
    bool Save() override { return _preferences.Save(); }
    void DeleteAll() override { _preferences.DeleteAll(); }

private:
    Engine::Preferences& _preferences;
};

/// Reads and writes JSON, and keeps the stored block as Base64 text. Failures of the serializer are raised.
class RuqPlatformDataManager final : public Kiv::Framework::IPlatformDataManager
{
public:
    static constexpr const char* StorageKey = "storage";
    /// Where a stored text that cannot be read is put before it is overwritten.
    static constexpr const char* BackupKey = "storage_unreadable";

    RuqPlatformDataManager(std::unique_ptr<Kiv::Framework::IDataSource> dataSource, Kiv::Framework::StorageCrypt crypt,
                           Engine::Log& log)
        : _dataSource(std::move(dataSource)), _record(std::move(crypt)), _log(log)
    {
    }

    void Deserialize(std::string_view text, std::string_view typeName, const RecordReader& read) override;
    [[nodiscard]] std::string Serialize(const Base::Json& value, std::string_view typeName) override;
    [[nodiscard]] std::string Data() override;
    bool SetData(std::string_view bytes) override;
    void BackUpData() override;
    [[nodiscard]] Kiv::Framework::DeviceRecord& Record() override { return _record; }

private:
    std::unique_ptr<Kiv::Framework::IDataSource> _dataSource;
    Kiv::Framework::DeviceRecord _record;
    Engine::Log& _log;
};

} // namespace StageFramework
