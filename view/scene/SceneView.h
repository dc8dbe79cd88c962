#pragma once

#include "engine/scene/World.h"
#include "view/scene/MeshView.h"
#include "view/scene/ParticleView.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace View
{

/// Keeps Qt's scene like the world's meshes, particles and cameras. It works through what the world reports as
/// changed; the rest is only tested against the camera, and only when that has moved.
class SceneView
{
public:
    SceneView(Engine::World& world, Qml& qml, Resources& resources, QObject& root);

    void Notice(Engine::Drawable& drawable, Engine::DrawChange change);
    /// Frees what Qt keeps of scenes that are gone, when that is due. It comes first in a frame.
    void Tidy();
    void Sync();
    /// Whether this frame let Qt's caches go. Their memory is freed as the frame is drawn, and can then go back to the
    /// system.
    [[nodiscard]] bool TakeMemoryToReturn() { return std::exchange(_returnsMemory, false); }

private:
    struct Monitor
    {
        std::unique_ptr<QObject> picture;
        Engine::Handle<Engine::MeshRenderer> screen;
        double dueSeconds = 0;
    };

    void NoticeCamera(Engine::Camera& camera);
    /// Lets a camera's monitor go, and the screen that showed its picture.
    void ForgetMonitor(Engine::Camera& camera);
    void ApplyChanges();
    void AimMainEye();
    void AimMonitors();
    void Cull();
    void PoseFigures();
    /// Bends the skinned meshes in sight whose poses changed.
    void FollowPoses();
    [[nodiscard]] MeshView* ViewOf(Engine::MeshRenderer* renderer);
    [[nodiscard]] const Engine::QualityLevel& Quality() const;

    Engine::World& _world;
    Qml& _qml;
    Resources& _resources;
    QObject& _root;

    std::unordered_map<Engine::Camera*, Monitor> _monitors;
    std::unordered_map<Engine::MeshRenderer*, MeshView> _meshes;
    std::unordered_map<Engine::ParticleEffect*, ParticleView> _effects;
    std::vector<Engine::Lighting*> _lightings; ///< The last one counts.
    std::unordered_set<Engine::MeshRenderer*> _skinned;

    std::unordered_set<Engine::MeshRenderer*> _restyled;
    std::unordered_set<Engine::MeshRenderer*> _moved;
    std::unordered_set<Engine::MeshRenderer*> _unculled;
    Sight _sight;
    bool _sightChanged = true;
    int _quality = -1;
    int _retiredBefore = 0;
    bool _returnsMemory = false;
};

} // namespace View
