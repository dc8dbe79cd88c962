#pragma once

#include "engine/scene/Entity.h"

#include <string>
#include <vector>

namespace Engine
{

/// The layers that a place's colliders name as "Floor" and "Bounce". All others lie on layer 0.
inline constexpr int kFloorLayer = 8;
inline constexpr int kBounceLayer = 9;

/// Puts the place `name` of a loaded bundle into the world, with its meshes, colliders, navigation mesh and light.
/// Markers are found with `root.Child("Name")`. See docs/places.md.
Entity& BuildPlace(World& world, const std::string& bundle, const std::string& name);

/// The markers `prefix` + "0", "1" and so on. Throws `Base::MissingItemError` when there is not even one.
[[nodiscard]] std::vector<Entity*> NumberedMarkers(const Entity& root, const std::string& prefix);
/// All the markers that have a property, such as "target".
[[nodiscard]] std::vector<Entity*> MarkersWith(const Entity& root, const std::string& property);

[[nodiscard]] bool HasProperty(const Entity& marker, const std::string& property);
/// Throws `Base::MissingItemError` when the marker has no such property.
[[nodiscard]] const std::string& PropertyOf(const Entity& marker, const std::string& property);
/// A property of one to three numbers, such as a screen's "size". The components that it lacks are 0.
[[nodiscard]] Vec3 NumbersOf(const Entity& marker, const std::string& property);

} // namespace Engine
