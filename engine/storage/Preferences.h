#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine
{

/// Texts by key, kept in one JSON file that only its owner can read.
class Preferences
{
public:
    /// Reads the file, and deletes the drafts of saves that were cut off. One that is damaged is set aside with
    /// ".damaged" added to its name, and the store starts empty.
    explicit Preferences(std::string file);

    /// The empty text for a missing key.
    [[nodiscard]] std::string GetString(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const;
    void SetString(std::string_view key, std::string value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes the file in one step. After a failure it is as it was.
    [[nodiscard]] bool Save();
    /// Whether there was a file that could not be read, which is worth a warning.
    [[nodiscard]] bool WasDamaged() const { return _wasDamaged; }

private:
    bool Load();
    bool SetDamagedFileAside();

    std::string _file;
    std::map<std::string, std::string, std::less<>> _values;
    bool _wasDamaged = false;
    bool _damagedFileInPlace = false;
};

} // namespace Engine
