#include "tools/bake/core/Baker.h"

#include "base/Encoding.h"
#include "base/Errors.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Gltf.h"
#include "tools/bake/core/Bundling.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/core/Sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <ostream>

namespace Bake
{

void IJob::PutModel(const std::string& bundle, const std::string& asset, const Engine::Model& model)
{
    Put(bundle, asset + ".glb", Engine::WriteGlb(model));
}

namespace
{

using Clock = std::chrono::steady_clock;

constexpr auto kProgressInterval = std::chrono::seconds(3);

/// The code behind `IJob::PutModel`, which counts as a source of every recipe.
constexpr const char* kModelWriter = "engine/assets/GltfWriter.cpp";

class Console
{
public:
    explicit Console(std::ostream& out) : _out(out) {}

    void Say(std::string_view recipe, std::string_view text)
    {
        const std::lock_guard lock(_mutex);
        _out << recipe << ": " << text << std::endl;
    }

private:
    std::mutex _mutex;
    std::ostream& _out;
};

/// A recipe's place in one bake.
struct Step
{
    const Recipe* recipe = nullptr;
    std::vector<Step*> needs;
    std::string key;
    int depth = -1; ///< The length of the longest chain of needs below it.
    bool isWanted = false;
    std::optional<Engine::Manifest> output;
    std::string failure;
};

class Job final : public IJob
{
public:
    Job(const Step& step, const Cache& cache, Console& console) : _step(step), _cache(cache), _console(console) {}

    void Put(const std::string& bundle, const std::string& file, std::string bytes) override
    {
        RequireSafe(bundle);
        RequireSafe(file);
        const std::lock_guard lock(_mutex);
        if (!_output[bundle].files.emplace(file, std::move(bytes)).second)
            throw Base::UsageError(fmt::format("{} is put into {} twice.", file, bundle));
    }

    void AddDependency(const std::string& bundle, const std::string& dependency) override
    {
        RequireSafe(bundle);
        RequireSafe(dependency);
        const std::lock_guard lock(_mutex);
        _output[bundle].dependencies.push_back(dependency);
    }

    std::string Get(const std::string& bundle, const std::string& file) const override
    {
        for (const Step* need : _step.needs)
            if (need->output->bundles.contains(bundle))
                if (auto bytes = Engine::Archive(_cache.PartPath(need->key, bundle)).Read(file))
                    return std::move(*bytes);
        throw Base::MissingItemError(fmt::format("None of the recipes it needs puts {} into {}.", file, bundle));
    }

    std::string Cached(std::string_view key, const std::function<std::string()>& make) override
    {
        return _cache.Piece(fmt::format("{}\n{}", _step.recipe->name, key), make);
    }

    void Progress(std::string_view step, std::size_t done, std::size_t total) override
    {
        const std::lock_guard lock(_mutex);
        if (Clock::now() < _nextReport)
            return;
        _nextReport = Clock::now() + kProgressInterval;
        _console.Say(_step.recipe->name, fmt::format("{} {}%", step, 100 * done / std::max<std::size_t>(total, 1)));
    }

    [[nodiscard]] const RecipeOutput& Output() const { return _output; }

private:
    static void RequireSafe(const std::string& name)
    {
        if (!Engine::IsSafeName(name))
            throw Base::InvalidArgumentError(fmt::format("\"{}\" cannot name a bundle or a file in one.", name));
    }

    const Step& _step;
    const Cache& _cache;
    Console& _console;
    std::mutex _mutex;
    RecipeOutput _output;
    Clock::time_point _nextReport = Clock::now() + kProgressInterval;
};

class Baker
{
public:
    Baker(const Recipes& recipes, const BakeOptions& options, std::ostream& log)
        : _options(options), _cache(options.cacheFolder), _console(log)
    {
        for (const Recipe& recipe : recipes)
            if (!_steps.emplace(recipe.name, Step{.recipe = &recipe}).second)
                throw Base::UsageError(fmt::format("Two recipes are named {}.", recipe.name));
        for (auto& [name, step] : _steps)
        {
            step.needs = Named(step.recipe->needs);
            step.isWanted = options.only.empty();
        }
        for (auto& [name, step] : _steps)
            Measure(step, 0);
        for (Step* step : Named(options.only))
            Want(*step);
    }

    void Run()
    {
        for (int depth = 0; !StepsAt(depth).empty(); ++depth)
        {
            const auto wave = StepsAt(depth);
            ParallelFor(wave.size(), [&](std::size_t index) { TryUpdate(*wave[index]); });
        }

        const RecipeKeys before = ReadRecipeKeys(_options.outputFolder);
        RecipeKeys keys;
        std::string failures;
        for (const auto& [name, step] : _steps)
        {
            if (step.output)
                keys[name] = step.key;
            else if (before.contains(name))
                keys[name] = before.at(name);
            if (step.isWanted && !step.failure.empty())
                failures += fmt::format("{}{}: {}", failures.empty() ? "" : "\n", name, step.failure);
        }
        WriteBundles(keys, keys.size() == _steps.size(), _cache, _options.outputFolder);
        if (!failures.empty())
            throw Base::Error(failures);
    }

private:
    std::vector<Step*> Named(const std::vector<std::string>& names)
    {
        std::vector<Step*> found;
        for (const auto& wanted : names)
        {
            const std::size_t before = found.size();
            for (auto& [name, step] : _steps)
                if (name == wanted || name.starts_with(wanted + "/"))
                    found.push_back(&step);
            if (found.size() == before)
                throw Base::MissingItemError(fmt::format("There is no recipe named {}.", wanted));
        }
        return found;
    }

    int Measure(Step& step, std::size_t chainLength)
    {
        if (chainLength > _steps.size())
            throw Base::UsageError(fmt::format("The recipe {} needs itself.", step.recipe->name));
        if (step.depth >= 0)
            return step.depth;
        int depth = 0;
        for (Step* need : step.needs)
            depth = std::max(depth, Measure(*need, chainLength + 1) + 1);
        return step.depth = depth;
    }

    static void Want(Step& step)
    {
        step.isWanted = true;
        for (Step* need : step.needs)
            Want(*need);
    }

    std::vector<Step*> StepsAt(int depth)
    {
        std::vector<Step*> wave;
        for (auto& [name, step] : _steps)
            if (step.depth == depth)
                wave.push_back(&step);
        return wave;
    }

    void TryUpdate(Step& step)
    {
        try
        {
            Update(step);
        }
        catch (const std::exception& error)
        {
            step.failure = error.what();
        }
    }

    void Update(Step& step)
    {
        const Recipe& recipe = *step.recipe;
        for (const Step* need : step.needs)
            if (!need->output)
                throw Base::Error(fmt::format("It needs {}, which failed.", need->recipe->name));

        step.key = KeyOf(step);
        step.output = _cache.Find(step.key);
        if (step.output || !step.isWanted)
            return;

        const FileLock lock = _cache.Lock(step.key, [&] { _console.Say(recipe.name, "waiting for another bake"); });
        step.output = _cache.Find(step.key);
        if (step.output)
            return;

        RequireCurrentProgram(recipe);
        _console.Say(recipe.name, "baking");
        const auto start = Clock::now();
        Job job(step, _cache, _console);
        recipe.run(job);
        step.output = _cache.Store(step.key, job.Output());
        const std::chrono::duration<double> took = Clock::now() - start;
        _console.Say(recipe.name, fmt::format("done in {:.1f} s", took.count()));
    }

    /// Goes by what the needed recipes made, not by their keys: a change that leaves their output alone ends there.
    static std::string KeyOf(const Step& step)
    {
        auto sources = step.recipe->sources;
        sources.emplace_back(kModelWriter);
        std::string inputs = step.recipe->name + HashOfSources(sources) + Base::Sha256Hex(step.recipe->data);
        for (const Step* need : step.needs)
            for (const auto& [bundle, info] : need->output->bundles)
                inputs += bundle + info.sha256;
        return Base::Sha256Hex(inputs);
    }

    void RequireCurrentProgram(const Recipe& recipe) const
    {
        if (_options.program.empty())
            return;
        const auto built = std::filesystem::last_write_time(_options.program);
        for (const auto& file : ListSources(recipe.sources))
        {
            const bool isCode = file.starts_with("tools/bake/") && (file.ends_with(".cpp") || file.ends_with(".h"));
            if (isCode && std::filesystem::last_write_time(SourcePath(file)) > built)
                throw Base::Error(fmt::format("{} is newer than this program. Build kestrow-bake first.", file));
        }
    }

    const BakeOptions& _options;
    Cache _cache;
    Console _console;
    std::map<std::string, Step> _steps;
};

} // namespace

void BakeBundles(const Recipes& recipes, const BakeOptions& options, std::ostream& log)
{
    Baker(recipes, options, log).Run();
}

} // namespace Bake
