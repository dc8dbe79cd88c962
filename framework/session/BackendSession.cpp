/*
 * Runs the session of one user: it starts lessons and cases, works out course results and syncs
 * the stored data with the platform. Both `Sync` overloads lead to `RunSync`, which waits for its
 * turn, refreshes the progress, lets the sync manager do the exchange and stores the merged
 * courses. Lessons and syncs are handed shared ownership of the session, so a `std::shared_ptr`
 * must already own it when they start.
 */
#include "framework/session/BackendSession.h"

#include "base/Errors.h"
#include "framework/LogService.h"
#include "framework/helpers/EnumerableExtensions.h"
#include "framework/helpers/KeepAlive.h"
#include "framework/results/CourseProgressCalculator.h"
#include "framework/session/LessonRunner.h"

#include <fmt/core.h>

namespace Kiv::Framework
{

// The initialisers build on one another in the order in which the class declares the members:
// `_userState` needs `_storage` and `_userPassword`, and the menu builder needs the result
// calculator. They read `_training` and `_menuConfig`, since the parameters have been moved from.
BackendSession::BackendSession(std::shared_ptr<ITrainerBackend> training, const LocalStorage& storage,
                               Framework::User user, std::shared_ptr<const IMenuConfig> menuConfig,
                               std::shared_ptr<IRandomProvider> randomProvider,
                               std::shared_ptr<const DataCleaner> cleaner)
    : _training(std::move(training)), _menuConfig(std::move(menuConfig)), _storage(storage),
      _userPassword(std::move(user)), _userState(_storage, _userPassword.Name),
      _pseudoRandomProviderFactory(std::move(randomProvider)), _courseResultCalculator(_training->ScoreConfig()),
      _menuBuilder(_menuConfig->Menu(), _courseResultCalculator, _userState),
      _syncManager(_training->Client(), CoursesDataMerger(_training->CourseConfig()), _courseResultCalculator,
                   std::move(cleaner), [this](const std::string& id) { return GetObjectiveDescription(id); })
{
    // A change for another user is ignored. The subscription is the last member and so is
    // destroyed first, before the credentials that its callback writes to.
    _onPasswordChanged = _storage.OnPasswordChanged([this](const Framework::User& changed) {
        if (changed.Name == _userPassword.Name)
            _userPassword = changed;
    });
}

std::shared_ptr<ILessonRunner> BackendSession::StartLesson(const ILessonInfo* lessonInfo)
{
    if (!lessonInfo)
        return nullptr;
    // Null gives null, but an entry of any type other than `LessonInfo` is an error, because only
    // that type carries the lesson to run.
    const auto* entry = dynamic_cast<const LessonInfo*>(lessonInfo);
    if (!entry)
        throw Base::UsageError("Only an entry of the session's menu can be started.");
    return std::make_shared<LessonRunner>(shared_from_this(), entry->Lesson, _courseResultCalculator);
}

CourseResult BackendSession::BuildCourseResult(const std::string& courseId) const
{
    return _courseResultCalculator.CalculateCourseResult(courseId, _userState.GetLessonData(courseId));
}

std::vector<std::string> BackendSession::Cases() const
{
    return _training->CaseDefinitionRepository().Ids();
}

Base::Routine BackendSession::Sync(SyncCallback callback)
{
    return KeepAlive(shared_from_this(), RunSync(std::nullopt, std::move(callback)));
}

Base::Routine BackendSession::Sync(std::string username, std::string password, SyncCallback callback)
{
    Framework::User user(std::move(username), std::move(password));
    return KeepAlive(shared_from_this(), RunSync(std::move(user), std::move(callback)));
}

// The parameters are taken by value, because the coroutine still needs them after it has been
// suspended.
Base::Routine BackendSession::RunSync(std::optional<Framework::User> credentials, SyncCallback callback)
{
    if (!callback)
        throw Base::UsageError("A sync needs a callback.");

    // Two writes under way at once could reach the platform in either order, and the older might win.
    const std::string name = credentials ? credentials->Name : _userPassword.Name;
    auto turn = _storage.TryBeginSync(name);
    for (; !turn; turn = _storage.TryBeginSync(name))
        co_await Base::NextFrame();

    // This waits until the turn is won, so that the progress covers lessons finished in the
    // meantime.
    if (CoursesDataLocal* stored = _storage.GetData(name))
        UpdateProgress(*stored, _training->CourseConfig());

    // Starting from failure means that the callback hears of an error even if `report` is never
    // called.
    auto result = NetworkResult::Error;
    auto status = AuthenticationType::Failed;
    std::optional<CoursesDataLocal> merged;
    // The late results are cleared at the moment the stored data is read, so `CompleteSync` finds
    // in `turn` only those that came later.
    const auto progressAtMerge = [&] {
        turn->lateResults.clear();
        return _storage.GetData(name);
    };
    const auto report = [&](NetworkResult network, std::optional<CoursesDataLocal> courses,
                            AuthenticationType account) {
        result = network;
        merged = std::move(courses);
        status = account;
    };
    const Base::Routine sync = _syncManager.Sync(credentials.value_or(_userPassword), progressAtMerge, report);
    co_await sync;

    if (result == NetworkResult::Ok)
    {
        // This must come first, as the next line moves the merged courses away.
        _userInfo = merged->UserInfo;
        _storage.CompleteSync(name, *turn, std::move(*merged));
    }
    // The turn ends before the callback runs, so a callback that starts another sync does not have
    // to wait for this one.
    turn.reset();
    callback(result, status);
}

std::string BackendSession::GetObjectiveDescription(const std::string& objectiveId) const
{
    const auto matches = [&](const ObjectiveConfig& objective) { return objective.Objective == objectiveId; };
    return EnumerableExtensions::Single(_training->ScoreConfig().ObjectiveConfig(), matches,
                                        "BackendSession.GetObjectiveDescription")
        .Description;
}

std::shared_ptr<ICaseRunner> BackendSession::CreateCaseRunner(const ICaseDefinition& definition,
                                                              std::optional<int> seed)
{
    // A given seed bypasses the case's pool and does not advance it.
    auto provider = seed ? std::make_shared<PseudoRandomProvider>(*seed)
                         : _pseudoRandomProviderFactory.GetPseudoRandomProvider(definition);
    // With the logged seed the same variation can be started again. The line has to precede the
    // move, which leaves `provider` empty.
    LogService::Instance()->LogInfo(fmt::format("Case: {} ({})", definition.Id, provider->Seed()), "scenario");
    return _training->CreateCaseRunner(definition, std::move(provider));
}

} // namespace Kiv::Framework
