/*
 * Checks which options a decision graph asks and runs, first by calling it directly, then through
 * a client that a stepped world drives. Both tests read the result from a string to which the
 * steps append their letters, so it shows the order as well as the number of calls.
 */
#include "engine/ai/AiClient.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

/// The context is a trace, to which everything that is asked or run adds its letter.
struct Step final : Scorer<std::string>, AiAction<std::string>
{
    Step(char name, float result) : letter(name) { score = result; }
    float Score(std::string& trace) override
    {
        trace += letter;
        return score;
    }
    void Execute(std::string& trace) override { trace += letter; }

    char letter;
};

std::shared_ptr<Step> Make(char letter, float score = 1)
{
    return std::make_shared<Step>(letter, score);
}

struct Trace final : IContextProvider<std::string>
{
    std::string* GetContext(std::string_view /*aiId*/) override { return &text; }

    std::string text;
};

TEST(Ai, TheFirstOptionThatScoresRunsAndNothingIsAskedInVain)
{
    DecisionGraph<std::string> graph;
    graph.Add("fails", {Make('a'), Make('b', 0), Make('c')}, {Make('X')});
    graph.Add("fits",
              {std::make_shared<AnyOf<std::string>>(ScorerList<std::string>{Make('d', 0), Make('e'), Make('f')})},
              {Make('Y'), Make('Z')});
    graph.Add("too late", {Make('g')}, {Make('W')});
    std::string trace;
    EXPECT_EQ(*graph.Decide(trace), "fits");
    // b scores 0, so c is not asked and X does not run. In the second option d scores 0 and e is
    // enough for AnyOf, so f is skipped. Y and Z run, and g is not reached.
    EXPECT_EQ(trace, "abdeYZ");
}

TEST(Ai, AClientDecidesAtItsPaceBetweenStartAndStop)
{
    World world;
    Trace trace;
    DecisionGraph<std::string> graph;
    graph.Add("always", {Make('a')}, {});
    auto& client = world.Create("Mind").Add<GraphClient<std::string>>("Test", 0.1f, std::move(graph), trace);
    world.StepFor(1);
    client.StartDeciding();
    world.StepFor(0.95);
    client.StopDeciding();
    world.StepFor(1);
    // Decisions at 0, 0.1 and so on up to 0.9 seconds make ten. The seconds before the start and
    // after the stop add none.
    EXPECT_EQ(trace.text, std::string(10, 'a'));
}

} // namespace
} // namespace Engine
