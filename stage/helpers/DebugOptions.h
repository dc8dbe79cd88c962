#pragma once

#include "engine/scene/Component.h"

namespace StageFramework
{

/// Marks the entity that holds a scene's aids for developers. It does nothing itself.
class DebugOptions final : public Engine::Component
{
};

} // namespace StageFramework
