/*
 * Makes a recipe for each speaker, and bakes that speaker's clips in parallel with a cache entry
 * for each. KeyOf serves twice: in the recipe's data, where a changed take shows, and in the cache
 * key, where it decides whether a clip is made again.
 */
#include "tools/bake/voices/VoiceRecipes.h"

#include "base/Text.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/core/Sources.h"
#include "tools/bake/voices/Script.h"

#include <fmt/format.h>

#include <atomic>

namespace Bake
{
namespace
{

/// The code that turns a take into bytes.
std::vector<std::string> ClipSources()
{
    // Code that shapes the sound has to be listed here, or old clips stay in the cache. Script.cpp
    // can be left out, since its results reach the key through the take.
    return {"tools/bake/voices/speech", "tools/bake/voices/Clips.h", "tools/bake/voices/Clips.cpp", "tools/bake/signal",
            "engine/audio/OpusWriter.cpp"};
}

void BakeCues(const std::vector<Cue>& cues, IJob& job)
{
    const std::string code = HashOfSources(ClipSources());
    std::atomic<std::size_t> done = 0;
    ParallelFor(cues.size(), [&](std::size_t index) {
        const Cue& cue = cues[index];
        // Bundle and name are not in the cache key, so cues with equal takes can share one result.
        job.Put(cue.bundle, cue.clip + ".opus", job.Cached(code + KeyOf(cue.take), [&] { return MakeClip(cue.take); }));
        job.Progress("speaking", ++done, cues.size());
    });
}

} // namespace

void AddVoiceRecipes(Recipes& recipes)
{
    for (const auto& speaker : ReadScript())
    {
        Recipe recipe{.name = "voices/" + Base::ToLower(speaker.first), .sources = ClipSources()};
        for (const Cue& cue : speaker.second)
            recipe.data += fmt::format("{} {} {}\n", cue.bundle, cue.clip, KeyOf(cue.take));
        // Copies the cues, because the script is gone by the time the recipe runs.
        recipe.run = [cues = speaker.second](IJob& job) { BakeCues(cues, job); };
        recipes.push_back(std::move(recipe));
    }
}

} // namespace Bake
