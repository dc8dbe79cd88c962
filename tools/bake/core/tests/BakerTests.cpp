/*
 * Bakes three tiny recipes into a temporary folder and checks which of them ran and what the
 * output folder then holds. The fixture wraps each recipe so that it notes its name once it has
 * run, and Bake hands over those names and clears them, so every call is judged by itself. Most
 * tests bake once, then change a source, a recipe, the cache or the output, and bake again. The
 * last test tries the parallel loop alone.
 */
#include "base/Encoding.h"
#include "base/Files.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Manifest.h"
#include "tools/bake/core/Baker.h"
#include "tools/bake/core/Cache.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/core/Sources.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <thread>

namespace Bake
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

/// A model from a source file, a portrait made from that model, and a sound that shares the portrait's bundle.
class Baking : public testing::Test
{
protected:
    // The order matters: tests reach people/anna as recipes[0], take sounds off the end, and cut
    // the list to its first one or three. The need "people" stands for people/anna.
    Baking()
    {
        WriteOrThrow(source, "anna");
        Add("people/anna", {source}, {}, [this](IJob& job) { job.Put("anna", "Anna.txt", ReadSource(source)); });
        Add("pictures", {}, {"people"}, [](IJob& job) {
            job.Put("lobby", "portrait.txt", "portrait of " + job.Get("anna", "Anna.txt"));
            job.Put(kWorkbench, "sketch.txt", "lines");
        });
        Add("sounds", {}, {}, [](IJob& job) {
            job.Put("lobby", "bell.txt", "ding");
            job.AddDependency("lobby", "anna");
        });
    }

    void Add(const std::string& name, std::vector<std::string> sources, std::vector<std::string> needs,
             const std::function<void(IJob&)>& run)
    {
        // The name is noted only after `run` returns, so a recipe that throws does not count as
        // run. Recipes may run on several threads, hence the lock.
        recipes.push_back({name, std::move(sources), "", std::move(needs), [this, name, run](IJob& job) {
                               run(job);
                               const std::lock_guard lock(_mutex);
                               _ran.push_back(name);
                           }});
    }

    /// Answers the recipes that ran.
    std::vector<std::string> Bake(std::vector<std::string> only = {}, const std::string& output = "/out")
    {
        std::ostringstream log;
        BakeBundles(recipes, {folder.Path() + output, folder.Path() + "/cache", std::move(only)}, log);
        const std::lock_guard lock(_mutex);
        return std::exchange(_ran, {});
    }

    // A missing file reads as empty, so a comparison with "" also serves to check that a file is
    // gone.
    std::string Output(const std::string& file) { return Base::ReadFile(folder.Path() + "/out/" + file).value_or(""); }
    std::string InLobby(const std::string& file)
    {
        return Engine::Archive(folder.Path() + "/out/lobby.zip").Read(file).value_or("");
    }
    /// Checks that the manifest describes each bundle that lies in the output folder as it is, and answers it.
    Engine::Manifest CheckedManifest()
    {
        auto manifest = Engine::Manifest::Parse(Output("manifest.json"));
        for (const auto& [name, info] : manifest.bundles)
        {
            const std::string bytes = Output(name + ".zip");
            EXPECT_EQ(info.size, bytes.size()) << name;
            EXPECT_EQ(info.sha256, Base::Sha256Hex(bytes)) << name;
        }
        return manifest;
    }

    // Must stay above `source`, whose initialiser asks it for its path.
    Base::TemporaryFolder folder;
    std::string source = folder.Path() + "/anna.txt";
    Recipes recipes;

private:
    std::mutex _mutex;
    std::vector<std::string> _ran;
};

TEST_F(Baking, JoinsWhatRecipesPutIntoBundlesThatTheManifestDescribes)
{
    Bake();

    const auto manifest = Engine::Manifest::Parse(Output("manifest.json"));
    // The workbench is absent although pictures puts a sketch into it.
    EXPECT_THAT(manifest.bundles, ElementsAre(testing::Key("anna"), testing::Key("lobby")));
    EXPECT_EQ(manifest.bundles.at("lobby").size, Output("lobby.zip").size());
    EXPECT_EQ(manifest.bundles.at("lobby").sha256, Base::Sha256Hex(Output("lobby.zip")));
    EXPECT_THAT(manifest.bundles.at("lobby").dependencies, ElementsAre("anna"));
    EXPECT_EQ(InLobby("portrait.txt"), "portrait of anna");
    EXPECT_EQ(InLobby("bell.txt"), "ding");
}

TEST_F(Baking, RunsOnlyWhatAChangeReaches)
{
    Bake();
    EXPECT_THAT(Bake(), IsEmpty());

    WriteOrThrow(source, "older anna");
    // The new source changes what people/anna puts, which pictures reads. Nothing that sounds
    // depends on has changed.
    EXPECT_THAT(Bake(), ElementsAre("people/anna", "pictures"));
    EXPECT_EQ(InLobby("portrait.txt"), "portrait of older anna");

    // The new data makes people/anna run again, but it puts the same bytes as before, so pictures
    // has no changed input and does not run.
    recipes[0].data = "changes nothing in the output";
    EXPECT_THAT(Bake(), ElementsAre("people/anna"));
}

TEST_F(Baking, NamedRecipesRunWithTheirNeedsAndLeaveTheRestAsItWas)
{
    EXPECT_THAT(Bake({"pictures"}), ElementsAre("people/anna", "pictures"));
    WriteOrThrow(source, "older anna");
    // The lobby is joined anew with the bell, but pictures was not asked for, so its portrait
    // still shows the older source.
    EXPECT_THAT(Bake({"sounds"}), ElementsAre("sounds"));
    EXPECT_EQ(InLobby("portrait.txt"), "portrait of anna");
}

TEST_F(Baking, NamedRecipesKeepTheBundlesOfTheOthersWhenTheCacheHasNotGotThem)
{
    // With the notes, the lobby's checksum shows that it is as it was written. Without them,
    // WriteBundles has to open the archive to see whether it can be read.
    const struct
    {
        const char* lost;
        std::vector<std::string> files;
    } cases[] = {
        {"the cache", {"cache"}},
        {"the cache and the output folder's notes", {"cache", "out/.recipes", "out/.bundles"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.lost);
        // The case before left "older anna" in the source and in the output, so each case starts
        // from a fresh bake of "anna".
        std::filesystem::remove_all(folder.Path() + "/out");
        WriteOrThrow(source, "anna");
        Bake();
        for (const auto& file : c.files)
            std::filesystem::remove_all(folder.Path() + "/" + file);

        WriteOrThrow(source, "older anna");
        EXPECT_THAT(Bake({"people"}), ElementsAre("people/anna"));
        const auto manifest = CheckedManifest();
        EXPECT_THAT(manifest.bundles, ElementsAre(testing::Key("anna"), testing::Key("lobby")));
        EXPECT_THAT(manifest.bundles.at("lobby").dependencies, ElementsAre("anna"));
        EXPECT_EQ(Engine::Archive(folder.Path() + "/out/anna.zip").Read("Anna.txt"), "older anna");
        // Only people/anna ran, and no output for the lobby is in the cache, so the whole bundle
        // stays as it was, with a portrait older than the new anna.
        EXPECT_EQ(InLobby("portrait.txt"), "portrait of anna");
        EXPECT_EQ(InLobby("bell.txt"), "ding");
    }
}

TEST_F(Baking, ABundleThatARecipeSharesWithOthersWhoseOutputIsLostKeepsTheirFilesUntilAllAreBaked)
{
    Bake();
    std::filesystem::remove_all(folder.Path() + "/cache");
    recipes.pop_back();
    Add("sounds", {}, {}, [](IJob& job) { job.Put("lobby", "horn.txt", "honk"); });
    // The code in `run` is no part of what decides whether a recipe is up to date, so the data has
    // to tell the new sounds from the old.
    recipes.back().data = "a horn in place of the bell";

    EXPECT_THAT(Bake({"sounds"}), ElementsAre("sounds"));
    CheckedManifest();
    EXPECT_EQ(InLobby("horn.txt"), "honk");
    EXPECT_EQ(InLobby("portrait.txt"), "portrait of anna");

    // The partial bake left sounds in the cache, so only the other two run. The lobby was noted
    // with no stamp then, which forces a new join, now from the parts alone.
    EXPECT_THAT(Bake(), ElementsAre("people/anna", "pictures"));
    // The new sounds adds no dependency. The one on anna had been kept from the old manifest, and
    // goes with the bell.
    EXPECT_THAT(CheckedManifest().bundles.at("lobby").dependencies, IsEmpty());
    EXPECT_EQ(InLobby("portrait.txt"), "portrait of anna");
    EXPECT_EQ(InLobby("bell.txt"), "") << "what no recipe makes any more goes once every recipe is at hand";
}

TEST_F(Baking, APartialBakeListsOnlyWhatItCanDescribeWhenTheOldManifestOrABundleIsDamaged)
{
    // A damaged lobby without new parts is dropped. When sounds is baked, the lobby is made from
    // its part alone: the bell is there, the portrait is lost, and the dependency on anna comes
    // from both the recipe and the old manifest.
    const struct
    {
        const char* damaged;
        std::string only;
        std::vector<std::string> lobby; ///< Empty when it is not listed.
    } cases[] = {
        {"manifest.json", "people", {}}, // only the manifest held what the lobby needs
        {"lobby.zip", "people", {}},
        {"lobby.zip", "sounds", {"bell.txt"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.damaged + (" and a bake of " + c.only));
        std::filesystem::remove_all(folder.Path() + "/out");
        Bake();
        std::filesystem::remove_all(folder.Path() + "/cache");
        // This text is neither a manifest nor an archive, so it serves to damage both.
        WriteOrThrow(folder.Path() + "/out/" + c.damaged, "{ damaged");

        EXPECT_NO_THROW(Bake({c.only}));
        const auto manifest = CheckedManifest();
        EXPECT_EQ(manifest.bundles.contains("lobby"), !c.lobby.empty());
        EXPECT_EQ(std::filesystem::exists(folder.Path() + "/out/lobby.zip"), !c.lobby.empty());
        if (!c.lobby.empty())
        {
            EXPECT_THAT(manifest.bundles.at("lobby").dependencies, ElementsAre("anna"));
            EXPECT_EQ(Engine::Archive(folder.Path() + "/out/lobby.zip").Files(), c.lobby);
        }

        // With every recipe at hand again, a full bake restores what the partial one had to leave
        // out.
        Bake();
        EXPECT_THAT(CheckedManifest().bundles.at("lobby").dependencies, ElementsAre("anna"));
        EXPECT_EQ(InLobby("portrait.txt"), "portrait of anna");
        EXPECT_EQ(InLobby("bell.txt"), "ding");
    }
}

TEST_F(Baking, GivesTheSameBytesFromNothingAndMendsItsOutputFolder)
{
    Bake();
    const std::string lobby = Output("lobby.zip");

    // With cache and bundle both gone, every recipe has to run again, so equal bytes show that
    // packing does not depend on time or on the order of the runs.
    std::filesystem::remove_all(folder.Path() + "/cache");
    std::filesystem::remove(folder.Path() + "/out/lobby.zip");
    Bake();
    EXPECT_EQ(Output("lobby.zip"), lobby);

    // Only people/anna is left and its output is cached, so WriteBundles sees every recipe and
    // removes the lobby, which none of them makes.
    recipes.resize(1);
    Bake();
    EXPECT_EQ(Output("lobby.zip"), "");
}

TEST_F(Baking, BakersThatShareACacheDoEachPieceOfWorkOnce)
{
    std::vector<std::string> ranThere;
    std::thread other([&] { ranThere = Bake({}, "/elsewhere"); });
    auto ran = Bake();
    other.join();
    // Both bakers note their runs in the same list, and either may carry off names from the other.
    // Only the two answers together tell that each recipe ran once.
    ran.insert(ran.end(), ranThere.begin(), ranThere.end());
    EXPECT_THAT(ran, UnorderedElementsAre("people/anna", "pictures", "sounds"));
}

TEST_F(Baking, ACachedPieceOutlivesAChangeOfItsRecipe)
{
    int made = 0;
    // The key "hello" does not change with the source, so the second run gets the stored "1". If
    // the piece were made again, the counter would give "2".
    Add("voices", {source}, {},
        [&](IJob& job) { job.Put("lobby", "hello.txt", job.Cached("hello", [&] { return std::to_string(++made); })); });
    Bake();
    WriteOrThrow(source, "older anna");
    EXPECT_THAT(Bake(), testing::Contains("voices"));
    EXPECT_EQ(InLobby("hello.txt"), "1");
}

TEST_F(Baking, SaysWhatIsWrongWithARecipe)
{
    // For the cases that fail by how the recipe is described, whatever it would do when run.
    const auto nothing = [](IJob&) {};
    // In the case that gets Anna.txt, people/anna does put that file, but the bad recipe does not
    // name it among its needs, and so may not read it.
    const struct
    {
        Recipe recipe;
        const char* message;
    } cases[] = {
        {{"bad", {"no/such/file"}, "", {}, nothing}, "bad: The source no/such/file does not exist"},
        {{"bad", {}, "", {"nobody"}, nothing}, "no recipe named nobody"},
        {{"bad", {}, "", {"bad"}, nothing}, "needs itself"},
        {{"sounds", {}, "", {}, nothing}, "Two recipes are named sounds"},
        {{"bad", {}, "", {}, [](IJob& job) { job.Put("../up", "a.txt", ""); }}, "cannot name a bundle"},
        {{"bad", {}, "", {}, [](IJob& job) { job.Put("a", "a.txt", job.Get("anna", "Anna.txt")); }}, "None of the"},
        {{"bad", {}, "", {}, [](IJob& job) { job.Put("lobby", "bell.txt", ""); }}, "as another recipe does"},
    };
    for (const auto& c : cases)
    {
        // Drops the bad recipe of the case before, so that each failure has one cause.
        recipes.resize(3);
        recipes.push_back(c.recipe);
        EXPECT_THAT([&] { Bake(); }, ThrowsMessage<std::exception>(HasSubstr(c.message)));
    }
    EXPECT_EQ(InLobby("bell.txt"), "ding") << "sound recipes are baked beside a failing one";
}

TEST(Parallel, NestedLoopsVisitEveryIndexOnceAndPassAFailureOn)
{
    std::vector<std::atomic<int>> visits(40 * 50);
    // Every pair has a counter of its own: i = 2 and j = 3 give 2 * 50 + 3 = 103. A skipped index
    // would leave 0 there and a repeated one 2.
    ParallelFor(40, [&](std::size_t i) { ParallelFor(50, [&](std::size_t j) { ++visits[i * 50 + j]; }); });
    EXPECT_TRUE(std::all_of(visits.begin(), visits.end(), [](const auto& count) { return count == 1; }));

    const auto failAtSeven = [](std::size_t i) { return i == 7 ? throw std::runtime_error("seven") : void(); };
    // Indexes are drawn in order and no other call fails, so 7 is sure to be reached. How many
    // later calls still run is left open.
    EXPECT_THROW(ParallelFor(100, failAtSeven), std::runtime_error);
}

} // namespace
} // namespace Bake
