/*
 * Drives the agents in two passes a frame: all live ones follow their entities and walk before any
 * steers. A surface brings its mesh into use, and each change of mesh makes the agents drop their
 * paths.
 */
#include "engine/navigation/Navigation.h"

#include "engine/scene/World.h"

namespace Engine
{

Navigation::Navigation(World& world)
    : _onFrame(world.At(Phase::Navigation).Subscribe([this, &world] { Step(world.GetTime().Delta()); }))
{
}

void Navigation::SetMesh(std::shared_ptr<const NavMesh> mesh)
{
    _mesh = std::move(mesh);
    for (NavAgent* agent : _agents)
    {
        // The path holds on to the old mesh, so it goes before the agent is placed on the new one.
        agent->_path.reset();
        if (agent->IsLive())
            agent->Warp(agent->GetEntity().Position());
    }
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) const
{
    return _mesh ? _mesh->NearestPoint(point, maxDistance) : std::nullopt;
}

void Navigation::Step(float seconds)
{
    for (NavAgent* agent : _agents)
    {
        if (!agent->IsLive())
            continue;
        agent->FollowEntity();
        agent->Walk(seconds);
    }
    for (NavAgent* agent : _agents)
        if (agent->IsWalking())
            agent->Steer();
}

void NavSurface::OnEnable()
{
    GetWorld().Get<Navigation>().SetMesh(_mesh);
}

void NavSurface::OnDisable()
{
    // Another surface may have put its own mesh in use since, and that one must stay.
    if (auto& navigation = GetWorld().Get<Navigation>(); navigation.Mesh() == _mesh)
        navigation.SetMesh(nullptr);
}

} // namespace Engine
