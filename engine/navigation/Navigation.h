#pragma once

#include "engine/navigation/NavAgent.h"

namespace Engine
{

/// The mesh in use and everything that walks or stands on it. A world service.
class Navigation
{
public:
    explicit Navigation(World& world);

    /// Null when no scene has brought one.
    [[nodiscard]] const std::shared_ptr<const NavMesh>& Mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const NavMesh> mesh);
    [[nodiscard]] std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;

private:
    friend class NavAgent;
    friend class NavObstacle;

    void Step(float seconds);

    std::shared_ptr<const NavMesh> _mesh;
    std::vector<NavAgent*> _agents;
    std::vector<NavObstacle*> _obstacles;
    Base::Subscription _onFrame;
};

/// Puts a mesh in use for as long as it is live, and so for as long as its scene is loaded.
class NavSurface final : public Component
{
public:
    explicit NavSurface(std::shared_ptr<const NavMesh> mesh) : _mesh(std::move(mesh)) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const NavMesh> _mesh;
};

} // namespace Engine
