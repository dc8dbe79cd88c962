#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

/// Judges how well an option fits the situation: 0 for not at all.
template <typename Context>
class Scorer
{
public:
    virtual ~Scorer() = default;
    [[nodiscard]] virtual float Score(Context& context) = 0;

    /// What the scorer gives when its condition holds.
    float score = 1;
};

template <typename Context>
class AiAction
{
public:
    virtual ~AiAction() = default;
    virtual void Execute(Context& context) = 0;
};

/// Scorers may keep timers, so two options share one only on purpose.
template <typename Context>
using ScorerList = std::vector<std::shared_ptr<Scorer<Context>>>;

template <typename Context>
using AiActionList = std::vector<std::shared_ptr<AiAction<Context>>>;

/// The sum of its parts, or 0 as soon as one gives nothing. Parts after that one are not asked.
template <typename Context>
class AllOf final : public Scorer<Context>
{
public:
    explicit AllOf(ScorerList<Context> parts) : _parts(std::move(parts)) {}

    float Score(Context& context) override
    {
        float sum = 0;
        for (const auto& part : _parts)
        {
            const float value = part->Score(context);
            if (value <= 0)
                return 0;
            sum += value;
        }
        return sum;
    }

private:
    ScorerList<Context> _parts;
};

/// The first of its parts that scores. Parts after that one are not asked.
template <typename Context>
class AnyOf final : public Scorer<Context>
{
public:
    explicit AnyOf(ScorerList<Context> parts) : _parts(std::move(parts)) {}

    float Score(Context& context) override
    {
        for (const auto& part : _parts)
            if (const float value = part->Score(context); value > 0)
                return value;
        return 0;
    }

private:
    ScorerList<Context> _parts;
};

/// Options in order of importance. A decision takes the first one that scores.
template <typename Context>
class DecisionGraph
{
public:
    /// Appends an option that is taken when all of `conditions` score.
    void Add(std::string name, ScorerList<Context> conditions, AiActionList<Context> actions)
    {
        _options.push_back({std::move(name), AllOf<Context>(std::move(conditions)), std::move(actions)});
    }

    /// Runs the actions of the option taken, in order, and answers its name; null when no option scores.
    const std::string* Decide(Context& context)
    {
        for (Option& option : _options)
        {
            if (option.conditions.Score(context) <= 0)
                continue;
            for (const auto& action : option.actions)
                action->Execute(context);
            return &option.name;
        }
        return nullptr;
    }

private:
    struct Option
    {
        std::string name;
        AllOf<Context> conditions;
        AiActionList<Context> actions;
    };

    std::vector<Option> _options;
};

} // namespace Engine
