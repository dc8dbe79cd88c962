#pragma once

#include "engine/scene/Entity.h"
#include "model/DialogOptionPm.h"
#include "model/Records.h"

namespace Guest
{

// The names from the content and the engine that the guests use on nearly every line.
using Engine::Entity;
using Engine::Handle;
using Engine::Quat;
using Engine::Vec3;
using Zel::Trainer::Backend::Category;
using Zel::Trainer::Backend::Characteristic;
using Zel::Trainer::Backend::DialogOptionPm;
using Zel::Trainer::Backend::GuestPm;
using Zel::Trainer::Backend::Motive;
using Zel::Trainer::Backend::PhaseType;
using Zel::Trainer::Backend::Tag;
using Zel::Trainer::Backend::Target;
using Zel::Trainer::Backend::TargetType;

} // namespace Guest
