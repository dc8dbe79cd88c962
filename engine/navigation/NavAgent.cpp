/*
 * Keeps agents on the mesh, chooses a velocity along the path and moves the entity. Steer sets the
 * desired velocity from the path, the neighbours and the obstacles; Walk turns it, or a velocity
 * given by game code, into one step that KeptApart corrects. The last entity position written here
 * is remembered, so that a different one means the entity was moved from outside and the agent has
 * to warp there. Agents and obstacles find each other through the lists in Navigation, in which
 * they enter and remove themselves.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/navigation/Steering.h"
#include "engine/scene/World.h"

namespace Engine
{
namespace
{

/// How far from the mesh an agent may be put down.
constexpr float kSnapMetres = 1.5f;
constexpr float kArrivedMetres = 0.02f;
/// A corner this near counts as turned.
constexpr float kCornerMetres = 0.15f;
constexpr float kMinLookAheadMetres = 0.7f;
constexpr float kMaxLookAheadMetres = 2;
constexpr float kNeighbourMetres = 4;
/// A swerve needs this much room to the edge of the mesh.
constexpr float kSwerveRoomMetres = 0.2f;
/// The gap that an agent leaves to someone who stands on its destination.
constexpr float kWaitingGapMetres = 0.5f;
constexpr float kOccupiedSlackMetres = 0.1f;
constexpr float kDetourAfterSeconds = 1;
constexpr float kPoliteSeconds = 1.5f;
/// An agent that has waited this long behind someone tries its luck for a while, in case the walls misled it.
constexpr float kWaitSeconds = 15;
constexpr float kPatienceSeconds = 4;
constexpr float kProgressMetres = 0.1f;
constexpr float kPushMetres = 1.5f;

Vec2 OnGround(Vec3 v)
{
    return {v.x, v.z};
}

Vec3 InSpace(Vec2 v)
{
    return {v.x, 0, v.y};
}

// The shape is a segment with a radius. Since the length includes the round ends, a length of 2
// with radius 0.3 at scale 1 reaches 0.7 to either side of the centre; a length below the diameter
// leaves a circle. The radius is not scaled.
Footprint FootprintOf(const NavObstacle& obstacle)
{
    const Transform& place = obstacle.GetEntity().Global();
    const Vec2 centre = OnGround(place.Apply(obstacle.centre));
    const float reach = std::max(obstacle.length * place.scale.z / 2 - obstacle.radius, 0.0f);
    const Vec2 along = OnGround(place.rotation * kForward) * reach;
    return {centre - along, centre + along, obstacle.radius};
}

} // namespace

// Listed from creation to destruction, not just while enabled, because a disabled agent must still
// be found by the Steer and KeptApart of others.
void NavAgent::OnCreate()
{
    GetWorld().Get<Navigation>()._agents.push_back(this);
}

void NavAgent::OnEnable()
{
    if (_path)
        FollowEntity();
    else
        Warp(GetEntity().Position());
}

void NavAgent::OnDestroy()
{
    std::erase(GetWorld().Get<Navigation>()._agents, this);
}

bool NavAgent::SetDestination(Vec3 point)
{
    // Comes before the mesh check, since following a moved entity can gain or lose the path, and
    // planning must start from where the entity is now.
    if (IsLive())
        FollowEntity();
    const auto goal = IsOnMesh() ? _path->Mesh().NearestPlace(point, NavMesh::kReachMetres) : std::nullopt;
    if (!goal)
        return false;
    // The mesh does not change, so the way to the same destination is still good, and may be a detour worth keeping.
    if (std::exchange(_destination, goal->position) == goal->position && HasPath())
        return true;
    const bool isFound = _path->PlanTo(*goal);
    ResetProgress();
    Steer();
    return isFound;
}

Vec3 NavAgent::Destination() const
{
    return _destination.value_or(GetEntity().Position());
}

// The first corner is the agent's own position. Skipping those within 0.15 m of it keeps the
// direction from being taken from a corner that is all but reached.
Vec3 NavAgent::SteeringTarget() const
{
    const auto corners = Corners();
    for (const Vec3& corner : corners)
        if (glm::distance(corner, corners.front()) > kCornerMetres)
            return corner;
    return Destination();
}

void NavAgent::SetVelocity(Vec3 velocity)
{
    _velocity = Flattened(velocity);
    _isVelocityGiven = true;
}

bool NavAgent::Warp(Vec3 point)
{
    const auto& mesh = GetWorld().Get<Navigation>().Mesh();
    const auto place = mesh ? mesh->NearestPlace(point, kSnapMetres) : std::nullopt;
    _path = place ? std::make_unique<NavPath>(mesh, *place) : nullptr;
    if (_path)
        _path->MoveTo(KeptApart(place->position));
    _velocity = Vec3(0);
    GetEntity().SetPosition(_path ? _path->Place().position : point);
    // Without this, FollowEntity would take the move just made for one from outside and warp
    // again.
    _lastEntityPosition = GetEntity().Position();

    // The destination is kept even while the agent is off the mesh, so a later warp back onto it
    // resumes the journey.
    if (place && _destination)
        if (const auto goal = mesh->NearestPlace(*_destination, kSnapMetres))
            _path->PlanTo(*goal);
    ResetProgress();
    Steer();
    return place.has_value();
}

void NavAgent::FollowEntity()
{
    if (GetEntity().Position() != _lastEntityPosition)
        Warp(GetEntity().Position());
}

void NavAgent::ResetProgress()
{
    _bestDistance = RemainingDistance();
    _secondsWithoutProgress = 0;
    _pushingUntil.reset();
}

// A gain counts once it beats the best distance by 0.1 m, so jitter does not restart the clock.
// Stuck for over 4 seconds with 10 m to go, the agent ignores obstacles until less than 8.5 m are
// left. An empty mark compares as less than any distance, so the last branch then does nothing.
void NavAgent::WatchProgress(float seconds)
{
    const float distance = RemainingDistance();
    _secondsWithoutProgress += seconds;
    if (distance < _bestDistance - kProgressMetres)
    {
        _bestDistance = distance;
        _secondsWithoutProgress = 0;
    }
    if (_secondsWithoutProgress > kPatienceSeconds)
        _pushingUntil = distance - kPushMetres;
    else if (_pushingUntil > distance)
        _pushingUntil.reset();
}

void NavAgent::Steer()
{
    // Zero first, so that each early return below means standing still.
    _desiredVelocity = Vec3(0);
    const float toGo = RemainingDistance() - stoppingDistance;
    if (toGo <= kArrivedMetres || speed <= 0)
        return;

    const NavMesh::Place place = _path->Place();
    const Vec3 toCorner = Flattened(SteeringTarget() - place.position);
    // With 3 m to go and an arrival distance of 1, only 2 m must be free. Inside the arrival
    // distance the small minimum remains, so the look-ahead stays above zero.
    const float mustBeFree = std::max(std::min(toGo, RemainingDistance() - arrivalDistance), kArrivedMetres);
    SteeringRequest request{
        .position = OnGround(place.position),
        .radius = radius,
        .speed = speed,
        .direction = OnGround(Normalized(toCorner)),
        .lookAhead = std::min(mustBeFree, glm::clamp(glm::length(toCorner), kMinLookAheadMetres, kMaxLookAheadMetres)),
        .lastSwerve = _swerve,
        .isPolite = mustBeFree > kMinLookAheadMetres && _secondsWithoutProgress < kPoliteSeconds};

    const auto& navigation = GetWorld().Get<Navigation>();
    // Waiting repeats in rounds of 19 seconds: at 16 the agent is impatient and standing agents no
    // longer close sides or prompt a detour; at 20 the remainder is 1 and they do again.
    const bool isImpatient = std::fmod(_secondsWithoutProgress, kWaitSeconds + kPatienceSeconds) > kWaitSeconds;
    std::vector<Footprint> footprints;
    const NavAgent* inTheWay = nullptr;
    for (const NavAgent* other : navigation._agents)
    {
        if (other == this || !other->TakesUpRoom())
            continue;
        const Vec3 position = other->_path->Place().position;
        const float distance = glm::distance(position, place.position);
        // Walking agents with a higher number are left out because their own KeptApart makes them
        // give way. Standing ones do not move, so they count whatever their number.
        if (distance > kNeighbourMetres || (other->IsWalking() && other->avoidancePriority > avoidancePriority))
            continue;
        const float contact = radius + other->radius;
        // With two radii of 0.3 and no stopping or arrival distance, someone within 0.7 m of the
        // destination stands on it, and this agent waits once it is nearer than 1.1 m to them.
        const bool standsOnGoal = glm::distance(position, Destination()) + std::max(stoppingDistance, arrivalDistance) <
                                  contact + kOccupiedSlackMetres;
        if (!other->IsWalking() && standsOnGoal && distance < contact + kWaitingGapMetres)
            return;
        footprints.push_back({OnGround(position), OnGround(position), other->radius, OnGround(other->_velocity)});
        // Closed sides add up over all who stand in the way, while the detour is planned round the
        // last one found.
        if (!other->IsWalking() && !isImpatient && !Passes(request, request.direction, footprints.back(), 0))
        {
            CloseNarrowSides(*other, request);
            inTheWay = other;
        }
    }
    for (const NavObstacle* obstacle : navigation._obstacles)
    {
        // Compares the middles of both bodies. For an agent 1.8 m high on a floor at 0, an
        // obstacle 1 m high centred at 2.5 is 1.6 above its middle, more than the limit of 1.4, so
        // it passes underneath.
        const float rise = obstacle->GetEntity().Global().Apply(obstacle->centre).y - (place.position.y + height / 2);
        if (!_pushingUntil && std::abs(rise) < (height + obstacle->height) / 2 &&
            !obstacle->GetEntity().IsBelowOrSame(GetEntity()))
            footprints.push_back(FootprintOf(*obstacle));
    }

    const auto isWalkable = [&](Vec2 direction) {
        return _path->Mesh().IsClear(place, place.position + InSpace(direction) * kSwerveRoomMetres);
    };
    const auto swerve = ChooseSwerve(request, footprints, isWalkable);
    if (!swerve)
    {
        // Progress is counted afresh because the detour may be longer than the best distance so
        // far. The velocity stays zero for this call; the new path is used from the next one.
        if (inTheWay && _secondsWithoutProgress > kDetourAfterSeconds && _path->PlanRound(inTheWay->_path->Place()))
            ResetProgress();
        return;
    }
    _swerve = *swerve;
    _desiredVelocity = InSpace(Swerved(request.direction, _swerve)) * speed;
}

// The mesh is where a walker's middle may be, so passing needs clear mesh from the standing agent
// out to the sum of both radii, 0.6 m for two of 0.3.
void NavAgent::CloseNarrowSides(const NavAgent& standing, SteeringRequest& request) const
{
    const NavMesh::Place place = standing._path->Place();
    const Vec3 right = InSpace(Swerved(request.direction, 90)) * (radius + standing.radius);
    request.mayGoLeft &= _path->Mesh().IsClear(place, place.position - right);
    request.mayGoRight &= _path->Mesh().IsClear(place, place.position + right);
}

void NavAgent::Walk(float seconds)
{
    // Taken even if the agent is not walking, so that a velocity given now cannot take effect in
    // some later frame.
    const bool isVelocityGiven = std::exchange(_isVelocityGiven, false);
    if (!IsWalking())
    {
        _velocity = Vec3(0);
        return;
    }
    WatchProgress(seconds);
    if (!isVelocityGiven)
    {
        // Stopping from speed v takes v * v / (2 * acceleration), so this cap uses half of the way
        // left. At acceleration 8 and 0.08 m to go it is 0.8 m/s, which needs 0.04 m.
        const float brakingSpeed = std::sqrt(acceleration * std::max(RemainingDistance() - stoppingDistance, 0.0f));
        const Vec3 wanted = Normalized(_desiredVelocity) * std::min(speed, brakingSpeed);
        _velocity = MoveTowards(_velocity, wanted, acceleration * seconds);
    }

    const Vec3 start = _path->Place().position;
    // Also done at zero velocity, so an agent that waits with a path is still moved out of an
    // overlap.
    const Vec3 end = KeptApart(start + _velocity * seconds);
    if (end == start)
        return;
    _path->MoveTo(end);
    Quat rotation = GetEntity().Rotation();
    if (turnsEntity && Normalized(_velocity) != Vec3(0))
        rotation = TurnTowards(rotation, Facing(_velocity), angularSpeed * seconds);
    GetEntity().Place(_path->Place().position, rotation);
    _lastEntityPosition = GetEntity().Position();
}

/// Steering is only a wish, which game code may overrule. This is what keeps two bodies out of each other.
Vec3 NavAgent::KeptApart(Vec3 position) const
{
    for (const NavAgent* other : GetWorld().Get<Navigation>()._agents)
    {
        if (other == this || !other->TakesUpRoom() ||
            (other->IsWalking() && other->avoidancePriority > avoidancePriority))
            continue;
        const Vec3 apart = position - other->_path->Place().position;
        // Measured in space, so someone on another floor does not push. Radii of 0.3 at 0.5 m
        // apart overlap by 0.1, and this agent makes up all of it. Straight above or below the
        // other there is no direction on the ground, so a fixed one is used.
        const float overlap = radius + other->radius - glm::length(apart);
        if (overlap > 0)
            position += overlap * (Normalized(Flattened(apart)) == Vec3(0) ? kRight : Normalized(Flattened(apart)));
    }
    return position;
}

// Listed only while enabled, unlike agents, so a disabled obstacle is no longer steered round.
void NavObstacle::OnEnable()
{
    GetWorld().Get<Navigation>()._obstacles.push_back(this);
}

void NavObstacle::OnDisable()
{
    std::erase(GetWorld().Get<Navigation>()._obstacles, this);
}

} // namespace Engine
