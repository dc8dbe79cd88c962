/*
 * Each frame in which the stick is held, its tilt becomes a step in metres, sideways for one
 * entity and forward for the other.
 */
#include "engine/input/StickDrive.h"

#include "engine/scene/Entity.h"

namespace Engine
{

void StickDrive::OnUpdate()
{
    if (!_stick->IsHeld())
        return;
    const Vec2 metres = _stick->Tilt() * metresPerSecond * GetTime().Delta();
    if (horizontalTarget)
        horizontalTarget->SetPosition(horizontalTarget->Position() + horizontalTarget->Right() * metres.x);
    if (verticalTarget)
        verticalTarget->SetPosition(verticalTarget->Position() + verticalTarget->Forward() * metres.y);
}

} // namespace Engine
