#pragma once

#include "engine/render/Model.h"

namespace Bake::People
{

/// Makes the person whom assets/people/cast/`name`.shape describes: skinned, painted, and in four levels of detail.
[[nodiscard]] Engine::Model MakePerson(const std::string& name);

} // namespace Bake::People
