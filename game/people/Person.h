#pragma once

#include "engine/animation/Gaze.h"
#include "engine/animation/Hands.h"
#include "engine/animation/LipSync.h"

namespace People
{

/// The motions of assets/motions. They are built into the program, so a figure moves even without its bundle.
[[nodiscard]] std::shared_ptr<const Engine::Motions> PersonMotions(Engine::World& world);

/// Makes an entity a person who stands on it and faces its +z: it gains an `Animator`, a `Gaze`, a `LipSync`, `Hands`,
/// a shadow and the model's meshes. Without a model the person has an average build and cannot be seen.
/// Throws `Base::MissingItemError` when the model lacks a bone or a landmark.
Engine::Animator& DressAsPerson(Engine::Entity& entity, const Engine::Model* model);

/// How a thing is carried, judged by its size. A node "Grip" in the model says where the palm goes, and that node's
/// property "pose" may name the hold pose.
[[nodiscard]] Engine::Grip GripFor(const Engine::Model& model);

} // namespace People
