/*
 * Rebuilds all particles of an effect as one surface in each `Update`, so that they take a single
 * draw call. The piece's look is set once, in the constructor.
 */
#include "view/scene/ParticleView.h"

#include "engine/render/Shapes.h"

namespace View
{

ParticleView::ParticleView(Resources& resources, const Engine::ParticleEffect& effect)
    : _effect(effect), _piece(resources, std::make_shared<Geometry>(Engine::Surface()))
{
    // An empty geometry counts as coloured, so the shader is built from the start to read the
    // colours that `Update` adds.
    _piece.SetLook(
        {{.shading = Engine::Shading::Unlit, .color = effect.Settings().color, .alphaMode = Engine::AlphaMode::Blend}});
}

void ParticleView::Update(Engine::Quat cameraRotation)
{
    const Engine::Surface disc = Engine::Turned({{0.5f, 0}, {0.36f, 0}, {0.14f, 0}, {0, 0}}, 10);
    const Engine::Quat towardsCamera = cameraRotation * Engine::AxisAngle(Engine::kRight, -90);

    Engine::Surface puffs;
    for (const Engine::Particle& particle : _effect.Particles())
    {
        Engine::Append(puffs, disc, {particle.position, towardsCamera, Engine::Vec3(particle.size)});
        // One colour for each point of the disc, in the order of its positions, keeps both lists
        // in step. Opacity falls from full at the centre to 0 at the rim, where 1 - 2 * 0.5 = 0.
        for (const Engine::Vec3& point : disc.positions)
            puffs.colors.emplace_back(1, 1, 1, particle.opacity * Engine::SmoothStep(1 - 2 * glm::length(point)));
    }
    _piece.SetVisible(!puffs.indices.empty());
    if (!puffs.indices.empty())
        _piece.GetGeometry().Fill(puffs);
}

} // namespace View
