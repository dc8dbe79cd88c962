/*
 * Keeps a user's preferences in two maps: the local values, and the record that is exchanged with
 * the platform. A routine polls for a session, then makes the client and starts the read; its
 * callback merges the two maps. From then on a setter changes both and restarts a short timer that
 * leads to a write. One write runs at a time, and a save that comes due meanwhile waits in
 * `_nextWrite`. Logging out drops the record and client and starts the polling again.
 */
#include "stage/account/AccountDtosFrontend.h"

#include "base/Text.h"
#include "framework/session/IBackendSession.h"
#include "stage/TrainingGlobals.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace StageFramework
{

using namespace Kiv::Framework;

constexpr double kAutoSaveSeconds = 0.5;
constexpr double kSessionPollSeconds = 0.1;

PreferenceKey::PreferenceKey(StaticDtos name) : PreferenceKey(std::string_view(Base::NameOf(name))) {}

PreferenceKey::PreferenceKey(std::string_view key) : text(Base::ToLower(key)) {}

AccountDtosFrontend* AccountDtosFrontend::Instance(Engine::World& world)
{
    return world.Single<AccountDtosFrontend>();
}

void AccountDtosFrontend::OnStart()
{
    GetEntity().KeepAcrossScenes();
    StopRoutine(_waiting);
    _waiting = StartRoutine(WaitForSession());
}

bool AccountDtosFrontend::SetString(const PreferenceKey& key, std::string value)
{
    // The local copy is kept up even when there is a record, because a retried read puts these
    // values over what it fetched.
    _localPrefs[key.text] = value;
    if (!_prefsDto)
        return false;
    _prefsDto->Properties[key.text] = std::move(value);
    AutoSave();
    return true;
}

bool AccountDtosFrontend::SetFloat(const PreferenceKey& key, float value)
{
    return SetString(key, fmt::format("{:.5f}", value));
}

bool AccountDtosFrontend::SetInt(const PreferenceKey& key, int value)
{
    return SetString(key, std::to_string(value));
}

bool AccountDtosFrontend::SetBool(const PreferenceKey& key, bool value)
{
    return SetInt(key, value ? 1 : 0);
}

std::string AccountDtosFrontend::GetString(const PreferenceKey& key, std::string defaultValue) const
{
    // One map answers alone: once there is a record, a key missing from it gives the default.
    const std::string* value = (_prefsDto ? _prefsDto->Properties : _localPrefs).Find(key.text);
    return value ? *value : std::move(defaultValue);
}

float AccountDtosFrontend::GetFloat(const PreferenceKey& key, float defaultValue) const
{
    const std::string stored = GetString(key);
    std::string_view text = Base::Trim(stored);
    // `std::from_chars` accepts no leading plus, and it stops at the first character that does not
    // fit. Hence the plus is cut off here, and the end is compared below: "1.5x" gives the
    // default. It also reads "inf" and "nan", which `isfinite` turns down.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() && std::isfinite(value) ? value : defaultValue;
}

int AccountDtosFrontend::GetInt(const PreferenceKey& key, int defaultValue) const
{
    // 2^31 is the first value above the range of `int`, so as a default it marks what is missing
    // or no number. Fractions are cut off: "2.9" gives 2.
    constexpr float kBeyondInt = 0x1p31f;
    const float value = GetFloat(key, kBeyondInt);
    return std::abs(value) < kBeyondInt ? static_cast<int>(value) : defaultValue;
}

bool AccountDtosFrontend::GetBool(const PreferenceKey& key, bool defaultValue) const
{
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool AccountDtosFrontend::LoadPreference()
{
    if (!HasAccess() || _isLoading)
        return false;
    _isLoading = true;
    _reading =
        StartRoutine(_accountClient->ReadPrefs(_user, [this](NetworkResult result, std::optional<PrefsDto> record) {
            OnLoadCallBack(result, std::move(record));
        }));
    return true;
}

bool AccountDtosFrontend::SavePreference()
{
    if (!_prefsDto || !HasAccess())
        return false;
    // The record holds local values only, so a read goes first; `OnLoadCallBack` then does the
    // save.
    if (!_hasRead)
        return LoadPreference();
    if (_isSaving)
    {
        // The record and client are copied, since a logout may reset both before this runs. A
        // later save replaces the waiting one, so only the newest record follows.
        _nextWrite = [this, record = *_prefsDto, client = *_accountClient] { Write(record, client); };
        return false;
    }
    Write(*_prefsDto, *_accountClient);
    return true;
}

void AccountDtosFrontend::ClearPreference()
{
    if (_prefsDto)
        _prefsDto->Properties.clear();
    _localPrefs.clear();
}

void AccountDtosFrontend::LogoutAndWaitOnLogin()
{
    ClearPreference();
    _prefsDto.reset();
    _accountClient.reset();
    _hasRead = false;
    _isLoading = false;
    // Stopping the read keeps a late answer from filling the record of the next user. A write that
    // is under way is not stopped, so `_isSaving` stays as it is.
    for (const Engine::RoutineId routine : {_reading, _dueSave, _waiting})
        StopRoutine(routine);
    _waiting = StartRoutine(WaitForSession());
}

Base::Routine AccountDtosFrontend::WaitForSession()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    // The first look comes after one pause, even when there already is a session.
    do
        co_await Base::Seconds(kSessionPollSeconds);
    while (!globals.UserSession());

    _user = globals.UserSession()->User();
    _accountClient = std::make_unique<AccountClient>(globals.Backend->RegistrationClient());
    if (_settings.autoLoadOnWake)
        LoadPreference();
}

void AccountDtosFrontend::AutoSave()
{
    if (!_settings.autoSave)
        return;
    // Each change restarts the wait: changes at 0 and 0.3 seconds give one save at 0.8.
    StopRoutine(_dueSave);
    _dueSave = CallAfter(kAutoSaveSeconds, [this] { SavePreference(); });
}

void AccountDtosFrontend::Write(const PrefsDto& record, AccountClient client)
{
    _isSaving = true;
    StartRoutine(client.WritePrefs(record, [this](NetworkResult result, const auto&) { OnSaveCallBack(result); }));
}

void AccountDtosFrontend::OnLoadCallBack(NetworkResult networkResult, std::optional<PrefsDto> prefsDto)
{
    _isLoading = false;
    const bool succeeded = networkResult == NetworkResult::Ok;
    const bool isRetry = _prefsDto && !_hasRead;
    if (!succeeded)
        GetLog().Warning("AccountDTo's ReadPrefs Error: " + Base::NameOf(networkResult));
    // A failed retry leaves the record and `_hasRead` alone, so the next save tries to read again.
    if (!succeeded && _prefsDto)
        return;

    const bool keepsLocalValues = isRetry || (!_prefsDto && _settings.transferLocalOnLoad);
    _hasRead = succeeded;
    _prefsDto = succeeded && prefsDto ? std::move(*prefsDto) : PrefsDto{};
    // The platform files a write under this name.
    _prefsDto->Username = _user;
    // The loop runs over a copy because `SetString` writes to `_localPrefs` itself.
    if (keepsLocalValues)
        for (const auto& [key, value] : TextMap(_localPrefs))
            SetString(std::string_view(key), value);
    _localPrefs = _prefsDto->Properties;

    if (isRetry)
    {
        // The save that asked for this read is still owed. It goes out now, even without
        // `autoSave`, and replaces the one that `SetString` may have scheduled above.
        StopRoutine(_dueSave);
        SavePreference();
    }
}

void AccountDtosFrontend::OnSaveCallBack(NetworkResult networkResult)
{
    if (networkResult != NetworkResult::Ok)
        GetLog().Warning("AccountDTo's WritePrefs Error: " + Base::NameOf(networkResult));
    // This comes before the waiting write, which sets the flag again. `_nextWrite` is emptied
    // before the call, so a write runs once.
    _isSaving = false;
    if (const auto write = std::exchange(_nextWrite, nullptr))
        write();
}

} // namespace StageFramework
