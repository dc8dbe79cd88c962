/*
 * Checks the helpers in isolation with fixed inputs and exact expected results, covering list
 * lookups, lazy walks, shuffling, text slices, seeded random numbers, log fallback and address
 * resolving. No state passes between the tests, so they can run in any order. Where chance is
 * involved, a provider of zeros or a fixed seed makes the outcome repeatable. Much of what is
 * pinned down is edge behaviour, such as empty lists, overflow and characters outside the 16-bit
 * range.
 */
#include "framework/helpers/EnumerableExtensions.h"
#include "framework/helpers/LazySequences.h"
#include "framework/helpers/ListExtensions.h"
#include "framework/helpers/StringExtensions.h"
#include "framework/randoms/PseudoRandomProviderFactory.h"
#include "framework/tests/TestDevice.h"

#include <gmock/gmock.h>

#include <climits>

namespace Kiv::Framework
{
namespace
{

using namespace EnumerableExtensions;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(Lookups, FailWithTheCallersMessage)
{
    const Texts none;
    const Texts two{"x", "y"};
    const auto message = [](auto call) { return MessageOf<Base::InvalidOperationError>(call); };
    EXPECT_EQ(message([&] { return Single(none, "M"); }), "No items found. M");
    EXPECT_EQ(message([&] { return First(none, "M"); }), "No items found. M");
    // The last argument decides whether the items found are listed under the message, which the
    // next line shows by leaving them out.
    EXPECT_EQ(message([&] { return Single(two, "M", true); }), "M\nx, y");
    EXPECT_EQ(message([&] { return SingleOrDefault(two, "M", false); }), "M");
    EXPECT_EQ(SingleOrDefault(none, "M"), nullptr);
    EXPECT_EQ(Last(two, "M"), "y");
}

TEST(LazySequences, WalkOnlyAsFarAsAsked)
{
    Texts expanded;
    const auto tree = Traverse(Texts{"A", "B"}, [&](const std::string& item) {
        expanded.push_back(item);
        return item == "A" ? Texts{"A1", "A2"} : item == "B" ? Texts{"B1"} : Texts{};
    });
    // The walk is depth-first from the last item, and a node's children are asked for only when
    // the walk moves past it. Reading the first item therefore expands nothing.
    EXPECT_EQ(*tree.begin(), "B");
    EXPECT_TRUE(expanded.empty());

    Texts seen;
    for (const std::string& item : tree)
        seen.push_back(item);
    for (const std::string& item : DistinctBy(Texts{"1x", "2y", "1z"}, [](const std::string& text) { return text[0]; }))
        seen.push_back(item);
    // `1z` is missing because its key `1` was already taken by `1x`; the first item of a key wins.
    EXPECT_THAT(seen, ElementsAre("B", "B1", "A", "A2", "A1", "1x", "2y"));
}

TEST(Lists, ShuffleAndCompare)
{
    struct Zeros : IRandomProvider
    {
        double GetNextDouble() override { return 0; }
        int GetNext(int) override { return 0; }
    } zeros;
    Texts list{"a", "b", "c"};
    ListExtensions::Shuffle(list, zeros);
    // This is what swapping from the end down to index 0 gives: a b c, then c b a, then b c a.
    EXPECT_THAT(list, ElementsAre("b", "c", "a"));
    EXPECT_THAT(RandomProviderExtensions::Pick(zeros, 2, 5, false), ElementsAre(1, 2));
    EXPECT_THAT(RandomProviderExtensions::Pick(zeros, 9, 3, true), ElementsAre(1, 2, 0));

    using Comparer = MultiSetComparer<std::string>;
    // `ListEquals` ignores both order and repeats, while the multiset comparer below ignores order
    // but counts repeats, and tells none from empty.
    EXPECT_TRUE(ListExtensions::ListEquals(Texts{"a", "a", "b"}, Texts{"b", "a"}));
    EXPECT_FALSE(Comparer::Equals(Texts{"a", "a", "b"}, Texts{"a", "b", "b"}));
    EXPECT_TRUE(Comparer::Equals(Texts{"a", "b"}, Texts{"b", "a"}));
    EXPECT_FALSE(Comparer::Equals(std::nullopt, Texts{}));
}

TEST(Slice, CountsSixteenBitUnits)
{
    EXPECT_EQ(StringExtensions::Slice("abcdef", 1, -1), "bcde");
    // The emoji takes two units, so units 1 to 4, with the end excluded, hold it and the `x`. A
    // negative end counts from the back.
    EXPECT_EQ(StringExtensions::Slice("é😀xy", 1, 4), "😀x");
    EXPECT_THROW(static_cast<void>(StringExtensions::Slice("abc", 2, -2)), Base::ArgumentOutOfRangeError);
}

TEST(MsRandom, GivesTheSameNumbersEverywhere)
{
    MsRandom random(0);
    EXPECT_THAT((std::vector{random.Next(), random.Next(), random.Next()}),
                ElementsAre(1559595546, 1755192844, 1649316166));
    EXPECT_EQ(MsRandom(0).NextDouble(), 1559595546 * (1.0 / INT_MAX));
    // The first sample is about 0.726 of `INT_MAX`, so the span of 10 gives 7, and 10 + 7 is 17.
    EXPECT_EQ(MsRandom(0).Next(10, 20), 17);
    // The second sample is even, so the first counts as negative.
    EXPECT_EQ(MsRandom(0).Next(INT_MIN, INT_MAX), -1559595548);
    EXPECT_EQ(MsRandom(-5).Next(), MsRandom(5).Next());
    // `INT_MIN` has no positive counterpart in an int, so it must share the seed of `INT_MAX`.
    EXPECT_EQ(MsRandom(INT_MIN).Next(), MsRandom(INT_MAX).Next());
    EXPECT_THROW(random.Next(-1), Base::ArgumentOutOfRangeError);
}

TEST(SeedPools, ServeAFixedSetInACycle)
{
    // Each step multiplies by 31 and adds the next 16-bit unit: (97 * 31 + 98) * 31 + 99 is 96354.
    // Longer texts wrap around, as the third case shows.
    EXPECT_EQ(PseudoRandomProviderFactory::CalculateHash("abc"), 96354);
    EXPECT_EQ(PseudoRandomProviderFactory::CalculateHash("😀"), 0xD83D * 31 + 0xDE00);
    EXPECT_EQ(PseudoRandomProviderFactory::CalculateHash("polygenelubricants"), INT_MIN);

    const ICaseDefinition visit("visit", false, 3);
    PseudoRandomProviderFactory one(std::make_shared<PseudoRandomProvider>(1));
    PseudoRandomProviderFactory other(std::make_shared<PseudoRandomProvider>(2));
    std::vector<int> served;
    for (int i = 0; i < 3; ++i)
        served.push_back(one.GetPseudoRandomProvider(visit)->Seed());
    EXPECT_EQ(one.GetPseudoRandomProvider(visit)->Seed(), served[0]);
    std::ranges::sort(served);
    // Factories with different random sources may serve the pool in another order, but its seeds
    // depend on the case alone.
    EXPECT_EQ(other.GetSeeds(visit), served);
    EXPECT_THROW(one.GetPseudoRandomProvider(ICaseDefinition("empty", false, 0)), Base::IndexOutOfRangeError);
}

TEST(LogService, FallsBackOnTheConsoleWhenItsGameHasEnded)
{
    {
        const TestDevice device;
        EXPECT_EQ(LogService::Instance(), device.log);
    }
    // The device is gone by now, so the service must not hand out its log any more.
    testing::internal::CaptureStdout();
    LogService::Instance()->LogError("message", "category");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "message\n");
}

TEST(Addresses, ResolveAgainstTheGateway)
{
    // A base without a closing slash loses its last segment, and a slash inside the query does not
    // count as part of the path.
    const std::pair<const char*, const char*> cases[] = {{"https://lms.test/api/", "https://lms.test/api/GateWay/log"},
                                                         {"https://lms.test/api?a/b", "https://lms.test/GateWay/log"},
                                                         {"https://lms.test", "https://lms.test/GateWay/log"},
                                                         {"", ""}};
    for (const auto& [base, expected] : cases)
        EXPECT_EQ(PlatformExtensions::ResolveUri(base, "GateWay/log"), expected);
}

} // namespace
} // namespace Kiv::Framework
