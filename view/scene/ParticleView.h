#pragma once

#include "engine/render/ParticleEffect.h"
#include "view/scene/Piece.h"

namespace View
{

/// Draws the particles of a playing effect as soft discs that face the camera.
class ParticleView
{
public:
    ParticleView(Resources& resources, const Engine::ParticleEffect& effect);

    void Update(Engine::Quat cameraRotation);

private:
    const Engine::ParticleEffect& _effect;
    Piece _piece;
};

} // namespace View
