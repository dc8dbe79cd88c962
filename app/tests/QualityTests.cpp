/*
 * Starts simulated machines and checks which display level is chosen from their hardware, the
 * score bands and a cache file. Each start builds a new world over the same temporary folder, so a
 * level cached by one start can decide the next. A reported score of 0 marks the starts in which
 * the cache was used in place of a rating.
 */
#include "app/quality/DeviceRating.h"
#include "app/quality/QualitySetter.h"
#include "base/Files.h"
#include "engine/storage/UserFolders.h"
#include "stage/navigation/Navigator.h"

#include <gtest/gtest.h>

namespace Quality
{
namespace
{

const Engine::DeviceInfo kWorkstation{.processorCount = 64, .memoryMegabytes = 128 * 1024};
const Engine::DeviceInfo kLaptop{.processorCount = 8, .memoryMegabytes = 8 * 1024};
const Engine::GraphicsInfo kSoftware{.device = "llvmpipe (LLVM 15.0.6, 256 bits)", .isSoftware = true};
const Engine::GraphicsInfo kOfficeChip{.device = "Mesa Intel(R) UHD Graphics 620", .isSoftware = false};
const Engine::GraphicsInfo kFastCard{.device = "NVIDIA GeForce RTX 3070/PCIe/SSE2", .isSoftware = false};

/// A machine with a data folder that lasts from start to start.
struct Machine
{
    /// Answers the level that is chosen.
    int Start(const QualitySetterSettings& settings = {})
    {
        // The world of the last start is destroyed here, while the folder and its cache file stay.
        world.emplace();
        world->Provide<Engine::UserFolders>(Engine::UserFolders{folder.Path(), folder.Path()});
        world->Provide<DeviceRating>(graphics, device);
        // The switch is set before the setter is added, so that it holds from the setter's first
        // step.
        world->Get<QualitySetter::Shared>().ScriptEn = mayRate;
        world->Create("Quality").Add<QualitySetter>(settings);
        world->StepFor(0.2);
        return world->Get<Engine::Display>().Quality();
    }
    [[nodiscard]] std::string CacheFile() const { return folder / "quality/quality_cache.txt"; }
    [[nodiscard]] float ReportedScore() { return world->Get<StageFramework::NavigatorState>().QualityScore; }

    // Tests fill in graphics and device by position, so these two must stay first and in this
    // order.
    Engine::GraphicsInfo graphics = kOfficeChip; ///< It scores 5.
    Engine::DeviceInfo device = kLaptop;
    bool mayRate = true;
    Base::TemporaryFolder folder;
    std::optional<Engine::World> world;
};

TEST(GraphicsQuality, TheWeakestPartOfAMachineHoldsItsLevelDown)
{
    EXPECT_EQ((Machine{kSoftware, kWorkstation}.Start()), 0);
    EXPECT_EQ((Machine{kOfficeChip, kWorkstation}.Start()), 2);
    EXPECT_EQ((Machine{kFastCard, {.processorCount = 2, .memoryMegabytes = 4096}}.Start()), 3);
    EXPECT_EQ((Machine{kFastCard, kWorkstation}.Start()), 6);
}

TEST(GraphicsQuality, AScoreBelongsToTheFirstBandAboveIt)
{
    // The score is 5. It lies below 5.1, giving 0, but not below 5, giving 1, and past both 1 and
    // 5, giving 2. A single band gives 0 even when the score is above it, and nine bands stop at
    // 6. Without averaging, the score falls between 14 and 16.
    const struct
    {
        QualitySetterSettings settings;
        int level;
    } cases[] = {{{{5.1f, 9}}, 0},
                 {{{5, 9}}, 1},
                 {{{1, 5}}, 2},
                 {{{1}}, 0},
                 {{std::vector<float>(9, 1)}, 6},
                 {{.QualityBands = {6, 14, 16}, .useAverage = false}, 2}};
    for (const auto& c : cases)
    {
        Machine machine;
        EXPECT_EQ(machine.Start(c.settings), c.level) << &c - cases;
        EXPECT_EQ(Base::ReadFile(machine.CacheFile()), std::to_string(c.level));
    }
}

TEST(GraphicsQuality, AReadableCacheSparesTheRating)
{
    // Numbers outside the levels are clamped, 99 to 6 and -1 to 0. Text that is not a whole number
    // leads to a rating, with level 2 and score 5.
    const struct
    {
        const char* cache;
        int level;
        float score;
    } cases[] = {{"3", 3, 0}, {"4\n", 4, 0}, {"99", 6, 0}, {"-1", 0, 0}, {"", 2, 5}, {"high", 2, 5}, {"3.5", 2, 5}};
    for (const auto& c : cases)
    {
        Machine machine;
        ASSERT_TRUE(Base::WriteFile(machine.CacheFile(), c.cache));
        EXPECT_EQ(machine.Start(), c.level) << c.cache;
        EXPECT_EQ(machine.ReportedScore(), c.score) << c.cache;
    }
}

TEST(GraphicsQuality, TheCacheAndTheRatingCanBeSwitchedOff)
{
    Machine machine;
    EXPECT_EQ(machine.Start({.relativeFileCache = ""}), 2);
    EXPECT_FALSE(Base::FileExists(machine.CacheFile()));

    machine.Start();
    // The rating would give 2, so a 5 at the next start can come only from the cache.
    QualitySetter::WriteQuality(*machine.world, 5);
    EXPECT_EQ(machine.Start(), 5);
    EXPECT_EQ(machine.Start({.useCache = false}), 2);

    // Without the wipe a cached level would answer, and the switched-off rating would go untested.
    QualitySetter::WipeCache(*machine.world);
    machine.mayRate = false;
    EXPECT_EQ(machine.Start(), 0);
}

} // namespace
} // namespace Quality
