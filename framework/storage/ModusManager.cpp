/*
 * Picks the run mode at start and lets a developer switch it later. The constructor first settles
 * which name is stored and then activates it, while a switch activates first and stores
 * afterwards. Both go through `Activate`, which copies the mode out of the list.
 */
#include "framework/storage/ModusManager.h"

#include "base/Errors.h"
#include "framework/helpers/EnumerableExtensions.h"
#include "framework/storage/LocalStorage.h"

#include <algorithm>

namespace Kiv::Framework
{
namespace
{

// Holds a reference to `name`, so use the result only while that string lives.
auto Named(const std::string& name)
{
    return [&name](const Modus& modus) { return modus.Name == name; };
}

bool Matches(const std::optional<std::string>& given, const std::string& configured)
{
    return !configured.empty() && given == configured;
}

} // namespace

ModusManager::ModusManager(std::vector<Modus> availableModi, std::string defaultModus,
                           const std::string& currentVersion, ILocalStorage& storage, DeveloperCredentials developer)
    : _availableModi(std::move(availableModi)), _defaultModus(std::move(defaultModus)), _storage(storage),
      _developer(std::move(developer))
{
    // A first run lands here too, because an absent version differs from every string.
    if (_storage.LastStartedVersionNumber() != currentVersion || !_storage.ActiveModus())
    {
        _storage.SetActiveModus(_defaultModus);
        _storage.SetLastStartedVersionNumber(currentVersion);
        _storage.Save();
    }
    Activate(_storage.ActiveModus().value_or(_defaultModus));
}

bool ModusManager::SetActiveModus(const std::optional<std::string>& username,
                                  const std::optional<std::string>& password, const std::string& activeModus)
{
    if (!Matches(username, _developer.username) || !Matches(password, _developer.password))
        return false;
    // Must come before `Activate`, which would quietly choose the default for an unknown name.
    if (std::ranges::none_of(_availableModi, Named(activeModus)))
        throw Base::InvalidArgumentError("Tried setting a nonexistend mode");
    Activate(activeModus);
    _storage.SetActiveModus(ActiveModusName());
    _storage.Save();
    return true;
}

void ModusManager::Activate(const std::string& name)
{
    using namespace EnumerableExtensions;
    // A stored name can be missing from the current list; the default then takes its place.
    const Modus* modus = SingleOrDefault(_availableModi, Named(name), "ModusManager.SetActiveModus 1");
    _activeModus = modus ? *modus : Single(_availableModi, Named(_defaultModus), "ModusManager.SetActiveModus 2");
}

} // namespace Kiv::Framework
