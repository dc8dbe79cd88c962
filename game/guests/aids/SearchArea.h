#pragma once

#include "game/guests/Vocabulary.h"

namespace Guest
{

/// A node of a graph to wander over. Its mesh turns from green to red as it is picked more often.
class WayPoint final : public Engine::Component
{
public:
    std::vector<Handle<WayPoint>> Connected;

    [[nodiscard]] int Chosen() const { return _chosen; }
    void Choose();

    void OnStart() override { Recolour(); }

private:
    void Recolour() const;

    int _chosen = 0;
};

/// A set of spots to wander between: everything below its entity.
class SearchArea final : public Engine::Component
{
public:
    explicit SearchArea(std::string id) : _id(std::move(id)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    /// One of the least picked waypoints connected to `point`. From anywhere else, or from a dead end, it is the
    /// area's first spot, which an empty area lacks.
    [[nodiscard]] Entity* GetWanderTarget(const Entity* point) const;

private:
    std::string _id;
};

} // namespace Guest
