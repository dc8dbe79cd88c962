/*
 * Keeps Qt's scene in step with the world's drawables. Notice mostly files changes into sets, and
 * Sync works them off each frame: it aims the main eye, applies the changes, aims the monitors
 * that are due, culls, and then poses and bends the figures in sight. The sets feed one another,
 * as a restyled mesh counts as moved and a moved one must be culled again, so the order of these
 * steps matters. Tidy comes before Sync, because the monitors it makes anew queue their screens
 * for restyling.
 */
#include "view/scene/SceneView.h"

#include "view/Desktop.h"
#include "view/scene/Space.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <atomic>
#include <future>

namespace View
{
namespace
{

using Engine::Camera;
using Engine::DrawChange;
using Engine::MeshRenderer;

// Real seconds between two pictures of one monitor, so at most four a second.
constexpr double kMonitorFrameSeconds = 0.25;
constexpr int kMostRetiredModels = 256;
constexpr QColor kNoCameraColor(12, 31, 25);
/// Threads that bend skinned meshes beside the main one, and how many parts make it worth starting one.
constexpr std::size_t kBendingThreads = 3;
// With 9 jobs, 9 / 4 starts two helpers; below 4 the main thread works alone, and from 12 on all
// three help.
constexpr std::size_t kJobsPerThread = 4;

// Serves the main eye and the monitors' eyes alike, so both need these properties.
void Aim(QObject& eye, const Camera& camera)
{
    eye.setProperty("eyePosition", ToQt(camera.GetEntity().Position()));
    eye.setProperty("eyeRotation", ToQt(camera.GetEntity().Rotation()));
    eye.setProperty("fieldOfView", camera.lens.fieldOfView);
    eye.setProperty("nearest", camera.lens.nearest);
    eye.setProperty("farthest", camera.lens.farthest);
    eye.setProperty("parallelHeight", camera.lens.parallelHeight);
    eye.setProperty("background", ToQt(camera.background));
}

} // namespace

SceneView::SceneView(Engine::World& world, Qml& qml, Resources& resources, QObject& root)
    : _world(world), _qml(qml), _resources(resources), _root(root)
{
}

void SceneView::Notice(Engine::Drawable& drawable, DrawChange change)
{
    if (auto* renderer = dynamic_cast<MeshRenderer*>(&drawable))
    {
        // The sets hold bare pointers, and Cull and the posing look them up with `at`, so a
        // renderer must leave the sets together with its view.
        if (change == DrawChange::Removal)
        {
            for (auto* set : {&_restyled, &_moved, &_unculled, &_skinned})
                set->erase(renderer);
            _meshes.erase(renderer);
        }
        else if (renderer->IsLive() || _meshes.contains(renderer))
            (change == DrawChange::Place ? _moved : _restyled).insert(renderer);
    }
    else if (change == DrawChange::Place)
        return;
    else if (auto* effect = dynamic_cast<Engine::ParticleEffect*>(&drawable))
    {
        // `try_emplace` leaves a view that is already there untouched, so a repeated notice does
        // not start the effect's view over.
        if (effect->IsLive() && effect->IsPlaying())
            _effects.try_emplace(effect, _resources, *effect);
        else
            _effects.erase(effect);
    }
    else if (auto* lighting = dynamic_cast<Engine::Lighting*>(&drawable))
    {
        // Erasing first keeps a lighting from being listed twice, and makes the one noticed last
        // the one that counts.
        std::erase(_lightings, lighting);
        if (lighting->IsLive())
            _lightings.push_back(lighting);
        // Move is what hands the lighting to a mesh, so every mesh has to go through it again.
        for (const auto& mesh : _meshes)
            _moved.insert(mesh.first);
    }
    else if (auto* camera = dynamic_cast<Camera*>(&drawable))
        NoticeCamera(*camera);
}

void SceneView::Tidy()
{
    // Qt Quick 3D keeps what it made for every model, texture and buffer it has ever drawn, long after they are gone,
    // until the window's render context goes; and that goes with the last of the window's 3D renderers. So once most
    // of a scene has just gone, the main eye leaves the window for one unseen frame, and the monitors are made anew.
    // Shaders are then built anew too.
    auto& models = _resources.models;
    // Counts what went since the last call, even if that call returned early. With 400 retired,
    // 100 of them before, and 120 live, 300 have just gone; that is more than 120, so the caches
    // go.
    const int justRetired = models.retired - std::exchange(_retiredBefore, models.retired);
    if (models.retired < kMostRetiredModels || justRetired <= models.live)
        return;
    auto& eye = PartOf<QQuickItem>(_root, "eye");
    QQuickItem* const parent = eye.parentItem();
    if (!parent || !eye.window())
        return;
    // Both start over together, or the next difference would come out negative.
    models.retired = _retiredBefore = 0;

    // A monitor's eye is the source of its picture, and cannot leave the window on its own: the monitors go, and
    // are made anew.
    std::vector<Camera*> cameras;
    // ForgetMonitor erases from `_monitors`, so the cameras are listed before any is forgotten.
    for (const auto& monitor : _monitors)
        cameras.push_back(monitor.first);
    for (Camera* camera : cameras)
        ForgetMonitor(*camera);

    // Setting a parent puts an item on top of its siblings. The next sibling is remembered, so
    // that the eye can go back beneath it.
    const QList<QQuickItem*> siblings = parent->childItems();
    const auto after = std::next(std::ranges::find(siblings, &eye));
    QQuickItem* const next = after == siblings.end() ? nullptr : *after;
    // Fetched while the eye is still in the window; without a parent it has none.
    QQuickWindow& window = *eye.window();
    eye.setParentItem(nullptr);
    window.grabWindow(); // Draws without showing.
    eye.setParentItem(parent);
    if (next)
        eye.stackBefore(next);

    for (Camera* camera : cameras)
        NoticeCamera(*camera);
    _returnsMemory = true;
}

void SceneView::Sync()
{
    // `_quality` starts at -1, which no level has as its index, so the first frame counts as a
    // change too.
    if (const int quality = _world.Get<Engine::Display>().Quality(); std::exchange(_quality, quality) != quality)
        for (const auto& mesh : _meshes)
            _restyled.insert(mesh.first);

    // AimMonitors adds a frustum for each monitor it draws, so a frame that draws one differs from
    // a frame that draws none, and all meshes are tested again.
    const Sight before = _sight;
    AimMainEye();
    ApplyChanges();
    AimMonitors();
    _sightChanged = _sight.frustums != before.frustums;
    Cull();
    PoseFigures();

    std::erase_if(_effects, [](const auto& effect) { return !effect.first->IsPlaying(); });
    if (const Camera* camera = Camera::Main(_world))
        for (auto& effect : _effects)
            effect.second.Update(camera->GetEntity().Rotation());
}

// The screen gives up its feed before the erase destroys the picture behind it. A screen without a
// view needs nothing, and only the picture goes.
void SceneView::ForgetMonitor(Camera& camera)
{
    const auto known = _monitors.find(&camera);
    if (known == _monitors.end())
        return;
    if (MeshView* screen = ViewOf(known->second.screen))
    {
        screen->SetFeed(nullptr);
        screen->Restyle(Quality());
        _moved.insert(known->second.screen);
    }
    _monitors.erase(known);
}

// Drops the old monitor first, so any change to the camera rebuilds it, and a camera that is no
// longer live or has no screen simply loses it.
void SceneView::NoticeCamera(Camera& camera)
{
    ForgetMonitor(camera);
    if (!camera.IsLive() || !camera.Monitor())
        return;

    auto picture = _qml.Create(
        "Monitor",
        {{"parent", _root.property("offstage")}, {"width", Camera::kMonitorWidth}, {"height", Camera::kMonitorHeight}});
    // The monitor's eye draws the same scene as the main one, not a copy.
    PartOf(*picture, "eye").setProperty("importScene", _root.property("world"));
    _monitors[&camera] = {std::move(picture), camera.Monitor()};
    // Queues the screen for ApplyChanges, which finds this monitor and connects its picture.
    Notice(*camera.Monitor(), DrawChange::Looks);
}

void SceneView::ApplyChanges()
{
    // The set is emptied before the loop, so whatever is noticed meanwhile lands in a fresh one
    // and cannot upset the iteration.
    for (MeshRenderer* renderer : std::exchange(_restyled, {}))
    {
        MeshView& view = _meshes.try_emplace(renderer, _resources, *renderer).first->second;
        for (const auto& monitor : _monitors)
            if (monitor.second.screen == renderer)
                view.SetFeed(static_cast<QQuickItem*>(monitor.second.picture.get()));
        view.Restyle(Quality());
        _moved.insert(renderer);
        if (view.Pose())
            _skinned.insert(renderer);
    }
    for (MeshRenderer* renderer : std::exchange(_moved, {}))
    {
        // A renderer can be reported as moved before it was ever styled; it has no view yet and is
        // passed over.
        if (MeshView* view = ViewOf(renderer))
        {
            view->Move(_lightings.empty() ? nullptr : _lightings.back());
            _unculled.insert(renderer);
        }
    }
}

void SceneView::AimMainEye()
{
    auto& eye = PartOf<QQuickItem>(_root, "eye");
    QQuickWindow& window = *eye.window();
    const Camera* camera = Camera::Main(_world);
    // Without a camera the sight stays empty, and no frustum of the last frame lingers.
    _sight.frustums.clear();
    eye.setVisible(camera);
    window.setColor(camera ? ToQt(camera->background) : kNoCameraColor);
    if (!camera)
        return;

    _sight = {{Engine::Frustum(*camera)}, camera->GetEntity().Position(), Quality().detailReach};
    Aim(eye, *camera);
    // A window 1080 units high at a pixel ratio of 2 has 2160 lines. If the quality allows 1080,
    // the eye is made half as large and scaled up by 2. Smaller windows stay at 1.
    const double stretch = std::max(1.0, window.height() * window.devicePixelRatio() / Quality().mostLines);
    eye.setSize(QSizeF(window.size()) / stretch);
    eye.setScale(stretch);
    eye.setProperty("samples", Quality().samples);
    // Drawing straight into the window saves copying every pixel, but can neither stretch nor smooth.
    eye.setProperty("renderMode", stretch == 1 && Quality().samples == 1 ? "Underlay" : "Offscreen");
}

void SceneView::AimMonitors()
{
    const double now = _world.GetTime().RealSeconds();
    for (auto& entry : _monitors)
    {
        Monitor& monitor = entry.second;
        const MeshView* screen = ViewOf(monitor.screen);
        // IsSeen still holds the last culling's answer. An unseen screen does not push its due
        // time on, so its picture is renewed as soon as it is seen again.
        if (!screen || !screen->IsSeen() || now < monitor.dueSeconds)
            continue;
        monitor.dueSeconds = now + kMonitorFrameSeconds;
        // Adds the monitor's view to the sight, so that Cull also counts what only this camera
        // sees.
        _sight.frustums.emplace_back(*entry.first);
        Aim(PartOf(*monitor.picture, "eye"), *entry.first);
        QMetaObject::invokeMethod(monitor.picture.get(), "scheduleUpdate");
    }
}

void SceneView::Cull()
{
    const std::unordered_set<MeshRenderer*> changed = std::exchange(_unculled, {});
    const auto cull = [this](MeshRenderer* renderer, MeshView& view) {
        // A mesh that answers true is tested again in the next pass, even if the sight stays as it
        // is.
        if (view.Cull(_sight))
            _unculled.insert(renderer);
    };
    if (_sightChanged)
        for (auto& mesh : _meshes)
            cull(mesh.first, mesh.second);
    else
        for (MeshRenderer* renderer : changed)
            cull(renderer, _meshes.at(renderer));
}

void SceneView::PoseFigures()
{
    // Meshes may share a pose, and the set raises its event once. The poses are gathered first,
    // because handlers can report changes that alter the sets looped over here.
    std::unordered_set<Engine::SkinPose*> seen;
    for (MeshRenderer* renderer : _skinned)
        if (const MeshView& view = _meshes.at(renderer); view.IsSeen() && view.Pose())
            seen.insert(view.Pose());
    for (Engine::SkinPose* pose : seen)
        _world.GetLog().Guard([pose] { pose->AboutToBeDrawn.Raise(); });

    // Posing moves what the hands hold.
    if (!_moved.empty() || !_restyled.empty())
    {
        ApplyChanges();
        // The sight is the same as in the first culling, so only the meshes queued since need a
        // test.
        _sightChanged = false;
        Cull();
    }
    FollowPoses();
}

void SceneView::FollowPoses()
{
    struct Job
    {
        MeshView* view;
        std::size_t part;
    };
    // The pointers into `_meshes` stay good, as nothing is added or erased until the bending is
    // done.
    std::vector<MeshView*> bending;
    std::vector<Job> jobs;
    for (MeshRenderer* renderer : _skinned)
        if (MeshView& view = _meshes.at(renderer); view.IsSeen() && view.LagsBehindPose())
        {
            bending.push_back(&view);
            for (std::size_t part = 0, count = view.StartBending(); part < count; ++part)
                jobs.push_back({&view, part});
        }

    // Bending is arithmetic on each part's own buffers, and the renderer's threads wait for the frame meanwhile.
    std::atomic<std::size_t> next = 0;
    // Each thread draws the next index from the shared counter, so no part is bent twice and a
    // slow part holds up only its own thread.
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++)
            jobs[job].view->Bend(jobs[job].part);
    };
    std::vector<std::future<void>> others;
    for (std::size_t thread = 0; thread < std::min(kBendingThreads, jobs.size() / kJobsPerThread); ++thread)
        others.push_back(std::async(std::launch::async, work));
    work();
    // All parts must be finished before ShowBent, and the helpers use this function's locals by
    // reference.
    for (std::future<void>& other : others)
        other.get();

    for (MeshView* view : bending)
        view->ShowBent();
}

MeshView* SceneView::ViewOf(MeshRenderer* renderer)
{
    const auto found = _meshes.find(renderer);
    return found == _meshes.end() ? nullptr : &found->second;
}

const Engine::QualityLevel& SceneView::Quality() const
{
    // The display's quality serves as an index, so it must lie within the table.
    return Engine::QualityLevels()[_world.Get<Engine::Display>().Quality()];
}

} // namespace View
