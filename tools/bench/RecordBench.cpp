/*
 * Times the handling of a trainee's full record, once as load, merge and save alone and once as a
 * whole login. The input is made by the same code that is measured: a trainee logs in on a
 * platform held in memory, plays each lesson of the menu and syncs. The stored text and the last
 * request of that run become the device's record and the platform's reply for the benchmarks. Each
 * timed iteration gets a new platform with a copy of them, so none starts from what another has
 * saved.
 */
#include "backend/ConfigDatabase.h"
#include "backend/TrainerBackend.h"
#include "base/Encoding.h"
#include "framework/IBackend.h"
#include "framework/catalogue/LessonRepository.h"
#include "framework/platform/IPlatform.h"
#include "framework/randoms/RandomProviders.h"
#include "framework/session/IBackendSession.h"
#include "framework/storage/LocalStorage.h"
#include "framework/storage/ModusManager.h"
#include "framework/sync/CoursesDataMerger.h"
#include "framework/sync/DataCleaner.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Kiv::Framework;
using Zel::Trainer::Backend::TrainerBackend;

struct CannedRequest : IHttpRequest
{
    explicit CannedRequest(std::string text) : reply(std::move(text)) {}

    std::int64_t StatusCode() const override { return 200; }
    std::optional<std::string> Response() const override { return reply; }
    // Nothing to wait for: the reply is there from the start.
    Base::Routine Send() override { return {}; }

    std::string reply;
};

/// One run of the app without a disk or a network: everything else, from Base64 to the JSON of the requests, is real.
struct MemoryPlatform : IPlatform
{
    std::unique_ptr<IHttpRequest> HttpRequest(const std::string& uri, std::string data, const std::string&,
                                              const Header&) override
    {
        // Each request replaces the one before, so whoever wants a body must read it before the
        // next is made.
        lastRequest = std::move(data);
        // Only reading the state needs content; other requests are just told that they succeeded.
        // `state` must therefore be set before a login.
        return std::make_unique<CannedRequest>(uri.ends_with("ReadState") ? state : R"({"Status":200})");
    }
    std::shared_ptr<IDovLogger> Logger() const override { return logger; }
    std::shared_ptr<IRandomProvider> RandomProvider() const override
    {
        // A fresh provider with the same seed on each call, so that runs can be compared.
        return std::make_shared<PseudoRandomProvider>(1);
    }
    Base::TimedWait TestDelayObject() const override { return {}; }
    std::string UriToLmsGateway() const override { return "https://platform.test/"; }
    std::string AppVersionCheckUri() const override { return {}; }
    std::string AppVersion() const override { return {}; }

    void Deserialize(std::string_view text, std::string_view, const RecordReader& read) override
    {
        read(Base::Json::Parse(text));
    }
    std::string Serialize(const Base::Json& value, std::string_view) override { return value.Write(); }
    // Text that is not Base64 makes `value()` throw.
    std::string Data() override { return Base::FromBase64(stored).value(); }
    bool SetData(std::string_view bytes) override
    {
        stored = Base::ToBase64(bytes);
        return true;
    }
    void BackUpData() override {}
    DeviceRecord& Record() override { return record; }

    std::string stored;
    std::string state;
    std::string lastRequest;
    std::shared_ptr<IDovLogger> logger = std::make_shared<NullLogger>();
    DeviceRecord record{StorageCrypt("0123456789abcdef", "0123456789abcdef")};
};

/// Reads and cleans the record, merges it with the platform's, writes that back and saves.
std::shared_ptr<IBackendSession> LogIn(MemoryPlatform& platform)
{
    std::shared_ptr<TrainerBackend> trainer;
    const auto backend = TrainerBackend::Create(platform, Modus{"Production"}, trainer);
    Base::RunToEnd(backend->Login("ann", "password", true, {}));
    // Without this check, a login that failed early would be timed as a very fast one.
    if (!backend->Session() || !backend->Session()->Wex->UserInfo())
        throw Base::InvalidOperationError("The login did not sync.");
    return backend->Session()->Wex;
}

// The reply to ReadState, with the given courses as the platform's side of the merge.
std::string StateReply(const Base::Json& courses)
{
    return Base::Json::Object({{"UserInfo", Base::Json::Object()},
                               {"CourseData", courses},
                               {"Status", 200},
                               {"AuthenticationStatus", "succeeded"}})
        .Write();
}

void Play(IBackendSession& session, const ILessonInfo& lesson)
{
    ScoreMap scores;
    // Each objective of this lesson gets a score. 6/7 has no finite decimal form, so the scores
    // are stored with many digits and not as short numbers.
    for (const LessonObjective& objective : TrainerBackend::Database()->LessonObjectivesConfig())
        if (objective.Lesson == lesson.LessonId)
            scores[objective.Objective] = Base::Decimal(6) / 7;
    // Four lines of 100 characters for the guest and the same for the coach, which gives every
    // result a good length.
    const std::vector<FeedbackLine> lines(4, {"Amber", Base::Decimal(2) / 3, std::string(100, 'x')});

    const auto runner = session.StartLesson(&lesson);
    runner->SetScores(scores);
    runner->SetGuestFeedback(lines);
    runner->SetCoachFeedback(lines);
    // Comes last, so that the result has its scores and feedback when the lesson ends.
    runner->ManualFinish();
}

/// A trainee who has played every lesson, as the device stores it and as the platform tells it.
struct FullProgress
{
    std::string stored;
    std::string state;
};

FullProgress PlayAllLessons()
{
    MemoryPlatform first;
    Base::Json courses = Base::Json::Array();
    // The platform knows the courses only by their ids, so this trainee starts without results.
    for (const auto& course : TrainerBackend::Database()->Courses())
        courses.Append(Base::Json::Object({{"Id", course.Course}}));
    first.state = StateReply(courses);

    const auto session = LogIn(first);
    // The cast is to a reference, so a menu item that is not a lesson throws and is not silently
    // left out.
    for (const MenuCourse& course : session->BuildMenu())
        for (const auto& item : course.Items.Items)
            Play(*session, dynamic_cast<const ILessonInfo&>(*item));
    // The sync leaves the request with all courses in `lastRequest`, which the next line turns
    // into a reply. Without it, that would still be a request from before or during play.
    Base::RunToEnd(session->Sync([](NetworkResult, AuthenticationType) {}));
    return {first.stored, StateReply(Base::Json::Parse(first.lastRequest)["Courses"]["CourseData"])};
}

void LoadMergeAndSaveAllLessons(benchmark::State& state)
{
    const FullProgress progress = PlayAllLessons();
    MemoryPlatform other;
    other.stored = progress.stored;
    // Both sides of the merge come from the same record, so every lesson is present on each of
    // them.
    const CoursesDataLocal onPlatform = *LocalStorage(other).GetData("ann");

    // The catalogue, cleaner and merger are built once, outside the timing; the login benchmark
    // pays for its own.
    std::shared_ptr<TrainerBackend> trainer;
    const auto backend = TrainerBackend::Create(other, Modus{"Production"}, trainer);
    const LessonRepository catalogue(trainer->CourseConfig(), trainer->CaseDefinitionRepository(), false);
    const DataCleaner cleaner(DataCleanerConfigExtractor(catalogue, trainer->ScoreConfig()).Config);
    const CoursesDataMerger merger(trainer->CourseConfig());

    for ([[maybe_unused]] auto iteration : state)
    {
        // Starting again from the stored text makes each iteration decode and parse the whole
        // record.
        MemoryPlatform platform;
        platform.stored = progress.stored;
        LocalStorage storage(platform, &cleaner);
        storage.SetData("ann", merger.Merge(*storage.GetData("ann"), onPlatform));
        storage.Save();
    }
    // Adds up over the courses, after the loop, so the number of iterations does not affect it.
    for (const CourseDataLocal& course : onPlatform.CourseData)
        state.counters["lessons"] += static_cast<double>(course.LessonsOrEmpty().size());
    // The size as Base64, which is a third more than the bytes it encodes: 300 bytes count as 400.
    state.counters["storedBytes"] = static_cast<double>(progress.stored.size());
}
BENCHMARK(LoadMergeAndSaveAllLessons)->Unit(benchmark::kMillisecond);

/// Adds the catalogue, the JSON of both requests, every result and a second save.
void LogInWithAllLessons(benchmark::State& state)
{
    const FullProgress progress = PlayAllLessons();
    for ([[maybe_unused]] auto iteration : state)
    {
        MemoryPlatform platform;
        platform.stored = progress.stored;
        platform.state = progress.state;
        // The returned session is dropped within the iteration, before the platform it was made
        // with.
        benchmark::DoNotOptimize(LogIn(platform));
    }
}
BENCHMARK(LogInWithAllLessons)->Unit(benchmark::kMillisecond);

} // namespace
