/*
 * Picks how far a walker turns off its path, by trying turns in steps of four degrees until one
 * clears every footprint and, off the path, the walls. `ChooseSwerve` relaxes its demands from try
 * to try: a wide gap with small turns, then a tight gap, then a shorter look ahead with larger
 * turns. No state is kept here; the caller brings the previous answer back in the request.
 */
#include "engine/navigation/Steering.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr float kStepDegrees = 4;
/// How much smaller the swerve on the other side must be before a walker changes sides.
constexpr int kSideLoyaltySteps = 15;
constexpr float kPoliteGapMetres = 0.25f;
constexpr float kTightGapMetres = 0.02f;
constexpr float kCloseUpMetres = 0.6f;
constexpr float kTouchingMetres = 0.15f;

/// One way to look for a swerve.
struct Attempt
{
    float gap;
    float maxDegrees;
    bool mayChangeSides = true;
};

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

float DistanceToLine(Vec2 point, Vec2 start, Vec2 end)
{
    const Vec2 along = end - start;
    // A round footprint has equal ends; the floor under the divisor then gives share 0, and so the
    // distance to that point.
    const float share = glm::dot(point - start, along) / std::max(glm::dot(along, along), 1e-8f);
    return glm::distance(point, start + along * std::clamp(share, 0.0f, 1.0f));
}

float DistanceBetweenLines(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    // Lines cross when each has the other's ends on opposite sides. Otherwise the shortest gap
    // touches one of the four ends.
    if (Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0)
        return 0;
    return std::min(
        {DistanceToLine(a, c, d), DistanceToLine(b, c, d), DistanceToLine(c, a, b), DistanceToLine(d, a, b)});
}

std::optional<float> Search(const SteeringRequest& request, const Attempt& attempt,
                            std::span<const Footprint> footprints, const std::function<bool(Vec2)>& isWalkable)
{
    const auto isFree = [&](float swerve) {
        if (std::abs(swerve) > attempt.maxDegrees || (swerve < 0 && !request.mayGoLeft) ||
            (swerve > 0 && !request.mayGoRight))
            return false;
        const Vec2 direction = Swerved(request.direction, swerve);
        const auto passes = [&](const Footprint& other) { return Passes(request, direction, other, attempt.gap); };
        return std::ranges::all_of(footprints, passes) && (swerve == 0 || isWalkable(direction));
    };
    const float side = request.lastSwerve < 0 ? -1 : 1;
    // With no previous swerve the order is 0, 4, 8, -4, 12, -8 and so on. After a swerve to the
    // left it is 0, -4, down to -64, and only then 4.
    const int loyalty = request.lastSwerve == 0 ? 1 : kSideLoyaltySteps;
    // The extra steps let the other side reach the full angle too: 60 degrees take 15 + 15 steps.
    const int steps = static_cast<int>(attempt.maxDegrees / kStepDegrees) + loyalty;
    for (int step = 0; step <= steps; ++step)
    {
        const float sameSide = side * kStepDegrees * static_cast<float>(step);
        const float otherSide = -side * kStepDegrees * static_cast<float>(step - loyalty);
        if (isFree(sameSide))
            return sameSide;
        if (attempt.mayChangeSides && step > loyalty && isFree(otherSide))
            return otherSide;
    }
    return std::nullopt;
}

} // namespace

bool Passes(const SteeringRequest& request, Vec2 direction, const Footprint& footprint, float gap)
{
    // Taking the footprint's motion off the walker's lets the footprint stand still. Looking 3
    // metres ahead at 1.5 metres a second takes 2 seconds, so a footprint coming on at 1 metre a
    // second adds 2 metres to the stretch. The speed must be above zero.
    const float seconds = request.lookAhead / request.speed;
    const Vec2 end = request.position + direction * request.lookAhead - footprint.velocity * seconds;
    // A walker that is too close already may go anywhere that is no closer.
    const float needed = std::min(request.radius + footprint.radius + gap,
                                  DistanceToLine(request.position, footprint.start, footprint.end) - 0.001f);
    // With two radii of 0.3 and a gap of 0.25 the distance needed is 0.85, but only 0.499 for a
    // walker that is 0.5 away now.
    return DistanceBetweenLines(request.position, end, footprint.start, footprint.end) >= needed;
}

Vec2 Swerved(Vec2 direction, float degrees)
{
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {direction.x * cosine + direction.y * sine, direction.y * cosine - direction.x * sine};
}

std::optional<float> ChooseSwerve(const SteeringRequest& request, std::span<const Footprint> footprints,
                                  const std::function<bool(Vec2)>& isWalkable)
{
    if (request.isPolite)
        if (const auto swerve =
                Search(request, {kPoliteGapMetres, 45, request.lastSwerve == 0}, footprints, isWalkable))
            return swerve;
    if (const auto swerve = Search(request, {kTightGapMetres, 60}, footprints, isWalkable))
        return swerve;

    // Go closer and look again. Only a walker that is wedged in may back off: from farther away, one step back would
    // make the way seem free, and it would go to and fro.
    SteeringRequest closeUp = request;
    closeUp.lookAhead = std::min(request.lookAhead, kCloseUpMetres);
    const bool isWedged = std::ranges::any_of(footprints, [&](const Footprint& other) {
        return DistanceToLine(request.position, other.start, other.end) <
               request.radius + other.radius + kTouchingMetres;
    });
    return Search(closeUp, {kTightGapMetres, isWedged ? 176.0f : 90.0f}, footprints, isWalkable);
}

} // namespace Engine
