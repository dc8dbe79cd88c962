#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace App
{

/// Switches the run mode, for those who have the developer credentials. In the mode "Development",
/// Control+Shift+T jumps to the tutorial, once.
class ModusSwitcher final : public Engine::Component
{
public:
    [[nodiscard]] static ModusSwitcher* Instance(Engine::World& world);

    [[nodiscard]] bool IsReady() const { return _isReady; }
    [[nodiscard]] const std::vector<std::string>& ModusList() const { return _modusList; }
    /// Of the active mode, or of the one that was last asked for.
    [[nodiscard]] int ModusIdx() const { return _modusIdx; }

    /// False for wrong credentials. A switch makes new back-ends, so it logs the user out.
    bool SwitchActiveModus(const std::string& user, const std::string& password, const std::string& modus);
    /// Switches to "Development" and logs the test account in, both by the settings.
    void AutoLoginTestUser();

    void OnStart() override { StartRoutine(Start()); }
    void OnUpdate() override;

private:
    Base::Routine Start();
    void PointAt(const std::string& modus);

    bool _isReady = false;
    std::vector<std::string> _modusList;
    int _modusIdx = 0;
    bool _switchedToTutorial = false;
};

/// The app's version, followed by the run mode when that is a demo or for development.
[[nodiscard]] std::string VersionText(Engine::World& world);

} // namespace App
