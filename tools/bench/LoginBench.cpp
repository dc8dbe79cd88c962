#include "app/login/LoginRules.h"

#include <benchmark/benchmark.h>

namespace
{

/// Judging a new password against the platform's rule, while the new-password page waits. The first is a rule as
/// platforms write them; the others fail a password in exponentially many ways, and must be given up on within a
/// frame or two.
void JudgeANewPassword(benchmark::State& state, const std::string& rule, const std::string& password)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(App::MeetsPasswordRule(password, rule));
}

const std::string kFortyA(40, 'a');
const std::string kFortyX(40, 'x');
// A comment pads the rule to the longest that is judged, 256 characters, which gives the matcher the most steps
// before it gives up.
const std::string kWorstRule = "^(.*.*)*!";
const std::string kLongestRule = "(?#" + std::string(256 - kWorstRule.size() - 4, '-') + ")" + kWorstRule;

BENCHMARK_CAPTURE(JudgeANewPassword, Typical, "^(?=.*\\d)(?=.*[a-z])(?=.*[A-Z]).{8,}$", "Winter-Coat 2024")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JudgeANewPassword, NestedPlus, "^(a+)+$", kFortyA + "b")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JudgeANewPassword, RepeatedAlternatives, "(a|aa)+$", kFortyA + "b")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JudgeANewPassword, NestedStar, "(a*)*b", kFortyA)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JudgeANewPassword, TwoPluses, "(x+x+)+y", kFortyX)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JudgeANewPassword, LongestRuleAndPassword, kLongestRule, std::string(128, 'x'))
    ->Unit(benchmark::kMillisecond);

} // namespace
