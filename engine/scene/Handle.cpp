/*
 * Keeps the throw for empty handles out of the template header.
 */
#include "engine/scene/Handle.h"

#include "base/Errors.h"

namespace Engine
{

void ThrowEmptyHandle()
{
    throw Base::UsageError("An object was used that is not set or has been destroyed.");
}

} // namespace Engine
