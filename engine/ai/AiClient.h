#pragma once

#include "engine/ai/DecisionGraph.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// Gives an AI client what its scorers and actions work on.
template <typename Context>
class IContextProvider
{
public:
    virtual ~IContextProvider() = default;
    /// Null until there is something to decide about.
    [[nodiscard]] virtual Context* GetContext(std::string_view aiId) = 0;
};

/// Makes decisions at a steady pace of game time, between `StartDeciding` and `StopDeciding`.
class AiClient : public Component
{
public:
    AiClient(std::string id, float intervalSeconds) : _id(std::move(id)), _intervalSeconds(intervalSeconds) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    /// The first decision falls in the next update.
    void StartDeciding();
    void StopDeciding() { _isDeciding = false; }

    /// With the name of the option that was taken.
    Base::Event<const std::string&> Decided;

    void OnUpdate() final;

private:
    [[nodiscard]] virtual const std::string* Decide() = 0;

    std::string _id;
    float _intervalSeconds;
    double _dueAt = 0;
    bool _isDeciding = false;
};

/// A client that runs a decision graph of its own. The provider must last as long as the client decides.
template <typename Context>
class GraphClient final : public AiClient
{
public:
    GraphClient(std::string id, float intervalSeconds, DecisionGraph<Context> graph,
                IContextProvider<Context>& provider)
        : AiClient(std::move(id), intervalSeconds), _graph(std::move(graph)), _provider(provider)
    {
    }

private:
    const std::string* Decide() override
    {
        Context* context = _provider.GetContext(Id());
        return context ? _graph.Decide(*context) : nullptr;
    }

    DecisionGraph<Context> _graph;
    IContextProvider<Context>& _provider;
};

} // namespace Engine
