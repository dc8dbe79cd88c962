/*
 * Simulates a device on which the app is started, used and started again. `TestDevice` keeps the
 * preference file and the log for its whole life, while each `Restart` puts a new `TestRun`,
 * trainer and backend on top of them. What a test finds after a restart has therefore come through
 * the saved file. Login and sync run their routines to the end before they return, so tests read
 * as plain sequences.
 */
#include "framework/tests/TestDevice.h"

#include "framework/clients/RuqHubClient.h"
#include "framework/clients/RuqTestClient.h"
#include "stage/platform/RuqPlatformDataManager.h"

namespace Kiv::Framework
{
namespace
{

// Searches depth first and returns the first match. A topic is never a match itself; only its
// items are searched.
std::shared_ptr<const ILessonInfo> FindEntry(const MenuItems& items, std::string_view lesson)
{
    for (const auto& item : items.Items)
    {
        const auto* topic = dynamic_cast<const MenuTopic*>(item.get());
        auto entry = topic ? FindEntry(topic->Items, lesson) : std::dynamic_pointer_cast<const ILessonInfo>(item);
        if (entry && entry->LessonId == lesson)
            return entry;
    }
    return nullptr;
}

} // namespace

// `_data` uses `preferences` and `world`, which are declared before it and so exist by now.
// `_onLog` is declared last and thus destroyed first, while the `_log` that its callback writes to
// is still there.
TestRun::TestRun(const std::string& file, std::shared_ptr<LogRecorder> log)
    : preferences(file), _log(std::move(log)),
      _data(std::make_shared<StageFramework::RuqPlatformDataManager>(
          std::make_unique<StageFramework::DataSource>(preferences), kTestCrypt, world.GetLog())),
      _onLog(world.GetLog().Written.Subscribe([this](const Engine::LogEntry& entry) { _log->LogInfo(entry.text, ""); }))
{
    // Makes the platform usable even for a run that stands alone, as in `SavedText`. `Restart`
    // connects again with its own gateway.
    Connect("");
}

void TestRun::Connect(const std::string& gateway, const std::string& versionUri, const std::string& version)
{
    // The lambda reads `demo` when it is called, so a test can change the flag after connecting.
    platform.InitRuqPlatform([this] { return Modus{.DemoActivated = demo}; }, _log, {gateway, versionUri}, version,
                             _data);
}

TestDevice::TestDevice(std::string gateway) : _gateway(std::move(gateway))
{
    Restart();
}

void TestDevice::Restart()
{
    // The backend works on the platform inside the current run, so it is released before that run
    // is replaced.
    backend.reset();
    LogService::Init(log);
    run = std::make_unique<TestRun>(file, log);
    run->Connect(_gateway);
    NewBackend();
}

void TestDevice::NewBackend()
{
    std::unique_ptr<IRuqHubClient> client = std::make_unique<RuqHubClient>(run->platform);
    // Without a gateway the client made above gives way to the test client, which is given both
    // courses of `TestContent`.
    if (_gateway.empty())
        client = std::make_unique<RuqTestClient>(run->platform, std::vector<std::string>{"extra", "shop"}, "test");
    // A new trainer brings new `TestContent`: rows that a test changed are back to their first
    // state after `NewBackend` or `Restart`.
    trainer = std::make_shared<TestTrainer>(run->platform, std::move(client));
    backend = std::make_shared<Backend>(trainer, run->platform, false);
}

LoginResult TestDevice::Login(const std::string& user, const std::string& password, bool remember) const
{
    std::vector<LoginResult> reports;
    // The routine has ended when `RunToEnd` returns, so the local `reports` outlives the callback.
    // More than one report fails the test but continues; none at all makes `at(0)` throw.
    Base::RunToEnd(backend->Login(user, password, remember, [&](LoginResult result) { reports.push_back(result); }));
    EXPECT_EQ(reports.size(), 1u);
    return reports.at(0);
}

NetworkResult TestDevice::Sync() const
{
    std::vector<NetworkResult> reports;
    Base::RunToEnd(Session().Sync([&](NetworkResult result, AuthenticationType) { reports.push_back(result); }));
    EXPECT_EQ(reports.size(), 1u);
    return reports.at(0);
}

IBackendSession& TestDevice::Session() const
{
    if (!backend->Session())
        throw Base::UsageError("Nobody is logged in.");
    return *backend->Session()->Wex;
}

std::shared_ptr<const ILessonInfo> TestDevice::Entry(std::string_view lesson) const
{
    for (const MenuCourse& course : Session().BuildMenu())
        if (auto entry = FindEntry(course.Items, lesson))
            return entry;
    throw Base::MissingItemError("The menu has no such lesson.");
}

void TestDevice::Play(std::string_view lesson, Base::Decimal score) const
{
    // Scores and feedback are set before `ManualFinish` ends the lesson. "Approach" gets no score
    // here.
    const auto runner = Session().StartLesson(Entry(lesson).get());
    runner->SetScores({{"Contact", score}, {"Address", score}});
    runner->SetGuestFeedback({{"Amber", score, "Nice…", FeedbackType::Top}});
    runner->SetCoachFeedback({{"coach", 1, "Smile", FeedbackType::Tip}});
    runner->ManualFinish();
}

std::string TestDevice::SavedText() const
{
    // A second run over the same file reads what was really stored, not what the current run holds
    // in memory. Text that cannot be decrypted comes back empty.
    return kTestCrypt.Decrypt(TestRun(file, log).platform.Data()).value_or("");
}

void TestDevice::SaveText(std::string_view text)
{
    // The restart makes the framework load the new text; the current backend would go on with its
    // old record.
    EXPECT_TRUE(run->platform.SetData(kTestCrypt.Encrypt(text)));
    Restart();
}

} // namespace Kiv::Framework
