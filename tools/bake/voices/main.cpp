/*
 * A command-line tool for listening to voices: it reads the same script as the bake, picks some
 * lines of each chosen speaker, and writes their clips with a list into a folder for each. Clips
 * are made directly through MakeClip, without the cache. Errors end it with a message and exit
 * code 1.
 */
#include "base/Errors.h"
#include "tools/bake/core/Cache.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/voices/Script.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>
#include <set>

namespace
{

/// Evenly spread over the speaker's different lines, so the same ones every time.
std::vector<const Bake::Cue*> Sample(const std::vector<Bake::Cue>& cues, std::size_t count)
{
    std::vector<const Bake::Cue*> different;
    std::set<std::string> seen;
    for (const auto& cue : cues)
        if (!cue.line.empty() && seen.insert(cue.line).second)
            different.push_back(&cue);

    count = std::min(count, different.size());
    std::vector<const Bake::Cue*> sample(count);
    // Of 10 lines and a count of 4, this takes 0, 2, 5 and 7. The count was cut to the number of
    // lines, so none is taken twice, and a count of 0 never reaches the division.
    for (std::size_t i = 0; i < count; ++i)
        sample[i] = different[i * different.size() / count];
    return sample;
}

/// Writes the clips as the game would play them, and lists their lines in "lines.tsv".
void Audition(const std::vector<const Bake::Cue*>& cues, const std::string& folder)
{
    Bake::ParallelFor(cues.size(), [&](std::size_t index) {
        const Bake::Cue& cue = *cues[index];
        Bake::WriteOrThrow(fmt::format("{}/{}.opus", folder, cue.clip), Bake::MakeClip(cue.take));
    });
    // Put together after the parallel part, so the list keeps the sample's order.
    std::string list;
    for (const Bake::Cue* cue : cues)
        list += fmt::format("{}\t{}\n", cue->clip, cue->line);
    Bake::WriteOrThrow(folder + "/lines.tsv", list);
}

} // namespace

int main(int argc, char** argv)
{
    std::string folder;
    std::vector<std::string> speakers;
    std::size_t count = 30;

    CLI::App app("Speaks a sample of each speaker's lines into a folder of their own, without baking any bundle.");
    app.add_option("folder", folder, "Where the speakers' folders go")->required();
    app.add_option("speakers", speakers, "Only these, such as Amber or Coach");
    app.add_option("--lines", count, "How many lines of each speaker")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try
    {
        const Bake::Script script = Bake::ReadScript();
        if (speakers.empty())
            for (const auto& [speaker, cues] : script)
                speakers.push_back(speaker);
        for (const std::string& speaker : speakers)
        {
            // Unlike the names in the voice files, these have to match in case. Speakers before an
            // unknown one have been written by then.
            if (!script.contains(speaker))
                throw Base::MissingItemError("There is no speaker named " + speaker + ".");
            Audition(Sample(script.at(speaker), count), fmt::format("{}/{}", folder, speaker));
        }
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
