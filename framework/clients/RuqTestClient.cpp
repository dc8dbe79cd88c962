/*
 * Plays the hub in memory, with one stored state for each user name. The client is a thin shell:
 * the data and the coroutines live in a shared `Hub`, which `KeepAlive` ties to each routine that
 * uses it. Reading and writing both wait first, then check the user, then touch the states and
 * report. The version check alone goes to `RuqHubClient`.
 */
#include "framework/clients/RuqTestClient.h"

#include "framework/clients/RuqHubClient.h"
#include "framework/helpers/KeepAlive.h"

namespace Kiv::Framework
{

// Its coroutines use `this` after their wait, when the client may already be gone, so whatever
// they need has to be kept here.
struct RuqTestClient::Hub
{
    // Being offline is tested first, so a wrong password then gives `Error` and not
    // `AccessDenied`.
    [[nodiscard]] NetworkResult Admit(const User& user) const
    {
        if (!isOnline)
            return NetworkResult::Error;
        return !testPassword.empty() && user.Password == testPassword ? NetworkResult::Ok : NetworkResult::AccessDenied;
    }

    // A fresh state has an entry for each course with a lesson list that is present but empty. The
    // status is set explicitly because its default is `Failed`.
    [[nodiscard]] CoursesDataMessage NewState() const
    {
        CoursesDataMessage state{.AuthenticationStatus = AuthenticationType::Succeeded};
        state.CourseData.emplace();
        for (const std::string& id : courses)
            state.CourseData->push_back({.Id = id,
                                         .Lessons = std::vector<LessonDataMessage>(),
                                         .AuthenticationStatus = AuthenticationType::Succeeded});
        return state;
    }

    Base::Routine Delay() const { co_await delay; }

    Base::Routine Get(User user, GetCallback callback)
    {
        co_await delay;
        // Checked after the wait, so a switch to offline during the delay still affects this call.
        if (const NetworkResult result = Admit(user); result != NetworkResult::Ok)
            co_return callback(result, std::nullopt);
        // The first read stores a new state; later reads find the stored one and leave it as it
        // is. The callback gets a copy, so it cannot change what is stored.
        CoursesDataMessage copy = states.try_emplace(user.Name, NewState()).first->second;
        // `Set` stores the caller's data as it comes, whatever its status, so an admitted user
        // gets `Succeeded` stamped on the copy.
        copy.AuthenticationStatus = AuthenticationType::Succeeded;
        callback(NetworkResult::Ok, std::move(copy));
    }

    Base::Routine Set(User user, CoursesDataMessage data, SetCallback callback)
    {
        co_await delay;
        const NetworkResult result = Admit(user);
        // Replaces the whole state without merging. This comes before the callback, which can
        // therefore already see the new data.
        if (result == NetworkResult::Ok)
            states[user.Name] = std::move(data);
        callback(result);
    }

    // The constructor fills the members from here to `delay` by position, so their order must
    // match.
    IPlatform& platform;
    std::vector<std::string> courses;
    std::string testPassword;
    Base::TimedWait delay;
    States states;
    bool isOnline = true;
};

RuqTestClient::RuqTestClient(IPlatform& platform, std::vector<std::string> courses, std::string testPassword,
                             Base::TimedWait testDelayObject)
    : _hub(std::make_shared<Hub>(Hub{platform, std::move(courses), std::move(testPassword), testDelayObject}))
{
}

Base::Routine RuqTestClient::Get(User user, GetCallback callback)
{
    return KeepAlive(_hub, _hub->Get(std::move(user), std::move(callback)));
}

Base::Routine RuqTestClient::Set(User user, CoursesDataMessage dataLocal, SetCallback callback)
{
    return KeepAlive(_hub, _hub->Set(std::move(user), std::move(dataLocal), std::move(callback)));
}

Base::Routine RuqTestClient::SendLogData(LoggingDto)
{
    // The log data is dropped; only the delay is imitated.
    return KeepAlive(_hub, _hub->Delay());
}

Base::Routine RuqTestClient::GetVersion(VersionCallback callback)
{
    // The temporary client may go at once, as the routine keeps only the platform and the
    // callback. Neither the delay nor the online switch applies here.
    return RuqHubClient(_hub->platform).GetVersion(std::move(callback));
}

bool RuqTestClient::IsOnline() const
{
    return _hub->isOnline;
}

void RuqTestClient::SetIsOnline(bool isOnline)
{
    _hub->isOnline = isOnline;
}

RuqTestClient::States& RuqTestClient::InternalData()
{
    return _hub->states;
}

CoursesDataMessage* RuqTestClient::GetServerState(const std::string& user)
{
    const auto found = _hub->states.find(user);
    // Points into the map itself, so changes through it alter the stored state. It stays valid
    // until that entry is removed, and is null for a user without a state.
    return found == _hub->states.end() ? nullptr : &found->second;
}

} // namespace Kiv::Framework
