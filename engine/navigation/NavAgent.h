#pragma once

#include "engine/navigation/NavPath.h"
#include "engine/scene/Entity.h"

namespace Engine
{

struct SteeringRequest;

/// Walks its entity over the navigation mesh to a destination, round other agents and obstacles.
///
/// Paths are found within the call that asks for them, and survive arrival, stopping and disabling.
/// A disabled agent on an active entity does not move but still takes up room.
class NavAgent final : public Component
{
public:
    float radius = 0.3f;
    float height = 1.8f;
    float speed = 1.2f;
    float acceleration = 8;
    /// In degrees per second.
    float angularSpeed = 120;
    /// It wants to go no farther once its way is this short.
    float stoppingDistance = 0;
    /// Whoever drives it is content this near, so the way beyond that need not be free.
    float arrivalDistance = 0;
    /// An agent does not steer round those with a higher number, and pushes them aside if they are walking.
    int avoidancePriority = 50;
    bool turnsEntity = true;
    bool isStopped = false;

    [[nodiscard]] bool IsOnMesh() const { return IsLive() && _path; }
    /// Answers false when the agent is off the mesh or there is no way.
    bool SetDestination(Vec3 point);
    /// The point of the mesh nearest to what was set. Before that, where the agent is.
    [[nodiscard]] Vec3 Destination() const;
    [[nodiscard]] bool HasPath() const { return !Corners().empty(); }
    /// From the agent's own position to the destination.
    [[nodiscard]] std::span<const Vec3> Corners() const { return _path ? _path->Corners() : std::span<const Vec3>(); }
    [[nodiscard]] float RemainingDistance() const { return _path ? _path->Length() : 0; }
    /// The corner that it heads for.
    [[nodiscard]] Vec3 SteeringTarget() const;

    /// Along the path and round what is in the way. Zero when it has arrived or has to wait.
    [[nodiscard]] Vec3 DesiredVelocity() const { return _desiredVelocity; }
    /// The desired velocity leaves the path to get round something.
    [[nodiscard]] bool IsSwerving() const { return _swerve != 0; }
    /// How long it has been walking without getting any nearer to its destination.
    [[nodiscard]] float SecondsWithoutProgress() const { return _secondsWithoutProgress; }
    [[nodiscard]] Vec3 Velocity() const { return _velocity; }
    /// Replaces the agent's own acceleration in this frame.
    void SetVelocity(Vec3 velocity);

    /// Puts it on the mesh near the point and plans anew. Without mesh there, it is put on the point and left off it.
    bool Warp(Vec3 point);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _velocity = Vec3(0); }
    void OnDestroy() override;

private:
    friend class Navigation;

    [[nodiscard]] bool TakesUpRoom() const { return _path && GetEntity().IsActive(); }
    [[nodiscard]] bool IsWalking() const { return IsOnMesh() && !isStopped && HasPath(); }
    void FollowEntity();
    void ResetProgress();
    void WatchProgress(float seconds);
    void Steer();
    /// Closes the sides on which the walls leave no room to pass someone who stands in the way.
    void CloseNarrowSides(const NavAgent& standing, SteeringRequest& request) const;
    void Walk(float seconds);
    [[nodiscard]] Vec3 KeptApart(Vec3 position) const;

    std::unique_ptr<NavPath> _path; ///< Null while off the mesh.
    std::optional<Vec3> _destination;
    Vec3 _lastEntityPosition{0};
    Vec3 _desiredVelocity{0};
    Vec3 _velocity{0};
    bool _isVelocityGiven = false;
    float _swerve = 0;
    /// The shortest that the way has been, and how long ago that was.
    float _bestDistance = 0;
    float _secondsWithoutProgress = 0;
    /// Obstacles are ignored until the way is this short.
    std::optional<float> _pushingUntil;
};

/// Something that agents steer round. It does not cut the mesh, so no path is planned round it.
/// An agent that it holds up for seconds on end pushes past.
class NavObstacle final : public Component
{
public:
    Vec3 centre{0};
    float radius = 0.3f;
    float height = 1.8f;
    /// Along the entity's forward axis, ends included, and scaled with the entity. 0 makes it round.
    float length = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
