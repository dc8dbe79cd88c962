/*
 * Keeps string settings in a map that is filled from a JSON file once, on construction, and then
 * changed only in memory until Save writes the whole map. A file that does not parse is renamed
 * out of the way. If the renaming fails, the store still works in memory, and each Save tries it
 * again first.
 */
#include "engine/storage/Preferences.h"

#include "base/Files.h"
#include "base/Json.h"

#include <cstdio>

namespace Engine
{

Preferences::Preferences(std::string file) : _file(std::move(file))
{
    Base::RemoveDrafts(_file);
    if (!Base::FileExists(_file) || Load())
        return;
    // Load may have stored some members before it failed.
    _values.clear();
    _wasDamaged = true;
    _damagedFileInPlace = true;
    SetDamagedFileAside();
}

bool Preferences::Load()
{
    try
    {
        const auto json = Base::Json::Parse(Base::ReadFile(_file).value_or(""));
        for (const auto& [key, value] : json.Members())
            _values[key] = value.AsString();
        return true;
    }
    catch (const Base::JsonError&)
    {
        return false;
    }
}

bool Preferences::SetDamagedFileAside()
{
    // rename returns 0 on success, so a failure leaves the flag set for the next try.
    if (_damagedFileInPlace)
        _damagedFileInPlace = std::rename(_file.c_str(), (_file + ".damaged").c_str()) != 0;
    return !_damagedFileInPlace;
}

std::string Preferences::GetString(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

bool Preferences::Has(std::string_view key) const
{
    return _values.contains(key);
}

void Preferences::SetString(std::string_view key, std::string value)
{
    _values[std::string(key)] = std::move(value);
}

void Preferences::Delete(std::string_view key)
{
    _values.erase(std::string(key));
}

void Preferences::DeleteAll()
{
    _values.clear();
}

bool Preferences::Save()
{
    auto json = Base::Json::Object();
    for (const auto& [key, value] : _values)
        json.Set(key, value);
    // While the damaged file is still in place, the && keeps WriteFile from replacing it.
    return SetDamagedFileAside() && Base::WriteFile(_file, json.Write(), Base::FileAccess::OwnerOnly);
}

} // namespace Engine
