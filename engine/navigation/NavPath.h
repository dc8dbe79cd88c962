#pragma once

#include "engine/navigation/NavMesh.h"

class dtPathCorridor;

namespace Engine
{

/// A walker's place on a mesh and its way from there, kept up to date as it moves.
class NavPath
{
public:
    NavPath(std::shared_ptr<const NavMesh> mesh, const NavMesh::Place& start);
    ~NavPath();

    [[nodiscard]] const NavMesh& Mesh() const { return *_mesh; }
    [[nodiscard]] NavMesh::Place Place() const;

    /// Answers false, and leaves no way, when `goal` cannot be reached.
    bool PlanTo(const NavMesh::Place& goal);
    /// Takes another way to the same goal, if there is one that stays off the polygon of `blocked`.
    bool PlanRound(const NavMesh::Place& blocked);
    /// Slides along the edge of the mesh rather than leave it.
    void MoveTo(Vec3 position);

    /// The walker's position, the bends and the goal. Empty without a goal.
    [[nodiscard]] std::span<const Vec3> Corners() const { return _corners; }
    [[nodiscard]] float Length() const { return _length; }

private:
    void Follow(const std::vector<std::uint32_t>& polygons);
    void FindCorners();

    std::shared_ptr<const NavMesh> _mesh;
    std::unique_ptr<dtPathCorridor> _corridor;
    NavMesh::Place _goal;
    std::vector<Vec3> _corners;
    float _length = 0;
};

} // namespace Engine
