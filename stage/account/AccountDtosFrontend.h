#pragma once

#include "base/NamedEnum.h"
#include "engine/scene/Component.h"
#include "framework/clients/AccountClient.h"

namespace StageFramework
{

KESTROW_NAMED_ENUM(StaticDtos, FirstName, LastName, NickName, AvatarId, QualityLevel, InvertMouseLook, VRTeleportMode,
                   MoveControllerPositionRight, IntroductionCompleted, DialogHintShown, CleanHintShown, IsRadioOn,
                   HideTipsAndHints, LookSpeed, TutorialLevelCompleted)

/// The key of a preference, from its name or from a text, in lower case.
struct PreferenceKey
{
    PreferenceKey(StaticDtos name);
    PreferenceKey(std::string_view key);
    PreferenceKey(const char* key) : PreferenceKey(std::string_view(key)) {}

    std::string text;
};

struct AccountDtosSettings
{
    bool autoSave = true;
    /// Loads as soon as somebody has logged in.
    bool autoLoadOnWake = true;
    /// What was set before the record arrived overrides it.
    bool transferLocalOnLoad = true;
};

/// The trainee's settings and progress flags, which the learning platform keeps for each user.
///
/// When the record cannot be read, the local values count as loaded. Nothing is then written until a read has
/// succeeded, since a write replaces the whole record: each save first tries the read again.
class AccountDtosFrontend final : public Engine::Component
{
public:
    explicit AccountDtosFrontend(AccountDtosSettings settings = {}) : _settings(settings) {}

    /// Null when the world has none.
    [[nodiscard]] static AccountDtosFrontend* Instance(Engine::World& world);

    [[nodiscard]] bool IsLoaded() const { return _prefsDto.has_value(); }
    [[nodiscard]] bool IsBusy() const { return _isSaving || _isLoading; }
    /// Somebody is logged in.
    [[nodiscard]] bool HasAccess() const { return _accountClient != nullptr; }

    // Each answers whether the value went into a loaded record, which is saved half a second after the last change.
    bool SetString(const PreferenceKey& key, std::string value);
    bool SetFloat(const PreferenceKey& key, float value);
    bool SetInt(const PreferenceKey& key, int value);
    bool SetBool(const PreferenceKey& key, bool value);

    // What is missing, or is no number where one is wanted, gives the default.
    [[nodiscard]] std::string GetString(const PreferenceKey& key, std::string defaultValue = {}) const;
    [[nodiscard]] float GetFloat(const PreferenceKey& key, float defaultValue = 0) const;
    [[nodiscard]] int GetInt(const PreferenceKey& key, int defaultValue = 0) const;
    [[nodiscard]] bool GetBool(const PreferenceKey& key, bool defaultValue = false) const;

    // Each answers whether its request began.
    bool LoadPreference();
    bool SavePreference();

    void ClearPreference();
    /// Forgets the user and all values, and waits for the next login.
    void LogoutAndWaitOnLogin();

    void OnStart() override;

private:
    using PrefsDto = Kiv::Framework::PrefsDto;
    using NetworkResult = Kiv::Framework::NetworkResult;

    Base::Routine WaitForSession();
    void AutoSave();
    void Write(const PrefsDto& record, Kiv::Framework::AccountClient client);
    void OnLoadCallBack(NetworkResult networkResult, std::optional<PrefsDto> prefsDto);
    void OnSaveCallBack(NetworkResult networkResult);

    AccountDtosSettings _settings;
    std::optional<PrefsDto> _prefsDto;
    Kiv::Framework::TextMap _localPrefs;
    std::unique_ptr<Kiv::Framework::AccountClient> _accountClient;
    std::string _user;
    /// `_prefsDto` holds what the platform has, and not just the local values.
    bool _hasRead = false;
    bool _isLoading = false;
    bool _isSaving = false;
    /// A save that came due during a write. It goes out even if its user has logged out by then.
    std::function<void()> _nextWrite;
    Engine::RoutineId _waiting{};
    Engine::RoutineId _reading{};
    Engine::RoutineId _dueSave{};
};

} // namespace StageFramework
