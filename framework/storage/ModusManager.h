#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Kiv::Framework
{

class ILocalStorage;

/// A run mode.
struct Modus
{
    std::string Name;
    bool DemoActivated = false; ///< No traffic: the test client stands in for the learning platform.
    bool Development = false;   ///< Development aids are on.

    [[nodiscard]] const std::string& ToString() const { return Name; }
};

/// Who may switch the run mode. While either is empty, nobody may.
struct DeveloperCredentials
{
    std::string username;
    std::string password;
};

/// Keeps the active run mode in the device's record, and goes back to the default when a new version starts.
class ModusManager
{
public:
    /// The storage must outlive the manager.
    ModusManager(std::vector<Modus> availableModi, std::string defaultModus, const std::string& currentVersion,
                 ILocalStorage& storage, DeveloperCredentials developer = {});

    [[nodiscard]] const Modus& ActiveModus() const { return _activeModus; }
    [[nodiscard]] const std::vector<Modus>& AvailableModi() const { return _availableModi; }
    [[nodiscard]] const std::string& ActiveModusName() const { return _activeModus.Name; }

    /// False for wrong credentials. A mode that is not available raises `InvalidArgumentError`.
    bool SetActiveModus(const std::optional<std::string>& username, const std::optional<std::string>& password,
                        const std::string& activeModus);

private:
    void Activate(const std::string& name);

    std::vector<Modus> _availableModi;
    std::string _defaultModus;
    ILocalStorage& _storage;
    DeveloperCredentials _developer;
    Modus _activeModus;
};

} // namespace Kiv::Framework
