/*
 * Passes a component's change to the world's `DrawChanges` service, and does nothing in a world
 * without one.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/World.h"

namespace Engine
{

void Drawable::Report(DrawChange change)
{
    if (const DrawChanges* changes = GetWorld().FindService<DrawChanges>())
        changes->Happened.Raise(*this, change);
}

} // namespace Engine
