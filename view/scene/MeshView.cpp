/*
 * Keeps the pieces of one mesh renderer in step with its mesh, look, place, pose and visibility.
 * `Restyle` makes the parts and must come first; `Move` then works out the world bounds that
 * `Cull` tests against the cameras. Bending is split so that `StartBending` prepares the joint
 * matrices that the parts share, `Bend` writes to its own part alone, and `ShowBent` passes the
 * results to Qt.
 */
#include "view/scene/MeshView.h"

#include <algorithm>

namespace View
{
namespace
{

using Engine::Vec3;

/// How far a limb may reach out of the shape that it was bound in.
constexpr float kPoseReachMetres = 0.8f;

} // namespace

bool Sight::Sees(const Bounds& bounds) const
{
    return std::ranges::any_of(
        frustums, [&](const Engine::Frustum& frustum) { return frustum.Touches(bounds.centre, bounds.halfSize); });
}

bool Sight::IsInRange(Vec3 position, Engine::DetailRange range) const
{
    // A larger reach makes things count as nearer: at a reach of 2, something 30 metres away is
    // judged as if at 15.
    return range.Holds(glm::distance(position, eye) / detailReach);
}

void MeshView::Restyle(const Engine::QualityLevel& quality)
{
    // Parts are built for one mesh and either with or without an instance table, so a change of
    // either needs new ones. Anything else is just a new look.
    if (_mesh != _renderer.GetMesh() || _instanced == _renderer.Instances().empty())
        MakeParts();
    for (Part& part : _parts)
        part.piece->SetLook({_renderer.MaterialOf(*part.surface), _renderer.Opacity(), _renderer.Highlight(),
                             _renderer.IsOnTop(), quality.blendsMipmaps, quality.lightsLinearly, _feed});
}

void MeshView::Move(const Engine::Lighting* lighting)
{
    const Engine::Transform& place = _renderer.GetEntity().Global();
    Vec3 litAt = place.Apply(_meshBounds.centre);
    _instances.clear();
    for (const Engine::Instance& instance : _renderer.Instances())
    {
        const Engine::Transform placed = place * instance.place;
        _instances.push_back(
            {placed.position, _meshBounds.Placed(placed), InstanceTable::EntryFor(placed, instance.tint)});
        // A running mean of the instances' centres. The first has weight 1 and replaces the mesh's
        // own centre, the second has weight 1/2, the third 1/3, so all count equally and one light
        // sample serves them all.
        litAt = glm::mix(litAt, _instances.back().bounds.centre, 1 / float(_instances.size()));
    }

    const Engine::LightSample light = lighting ? lighting->At(litAt) : Engine::LightSample();
    for (Part& part : _parts)
    {
        // Bending leaves a geometry's own bounds as they were filled, so a posed part is tested
        // with the widened bounds of the whole mesh.
        part.bounds = (_pose ? _meshBounds : part.piece->GetGeometry().GetBounds()).Placed(place);
        part.piece->SetLight(light);
        if (!_instanced)
            part.piece->SetPlace(place);
    }
}

bool MeshView::Cull(const Sight& sight)
{
    const bool shown = _renderer.IsLive() && _renderer.Opacity() > 0 && !sight.frustums.empty();
    _seen = false;
    if (shown && _instanced)
        CullInstances(sight);
    else
    {
        const bool inRange = shown && sight.IsInRange(_renderer.GetEntity().Position(), _renderer.Range());
        for (Part& part : _parts)
        {
            const bool seen = inRange && sight.Sees(part.bounds);
            // A new part within range is made visible even outside the frustums, but `_seen`
            // records just what is really in sight.
            part.piece->SetVisible(seen || (inRange && _new));
            _seen |= seen;
        }
    }
    // `_new` is spent only when the renderer could be shown, so one that starts out hidden still
    // gets its first showing later.
    return shown && std::exchange(_new, false);
}

bool MeshView::LagsBehindPose() const
{
    return _pose && _poseRevision != _pose->Revision();
}

std::size_t MeshView::StartBending()
{
    // Needs a pose, which `LagsBehindPose` has checked when it returns true.
    _poseRevision = _pose->Revision();
    _joints = Engine::JointMatrices(_pose->BindPoses(), _pose->Joints());
    return _parts.size();
}

void MeshView::Bend(std::size_t part)
{
    Part& bending = _parts[part];
    Engine::Deform(*bending.surface, _joints, _pose->Morphs(), bending.positions, bending.normals);
    bending.bent = bending.piece->GetGeometry().Reshaped(bending.positions, bending.normals);
}

void MeshView::ShowBent()
{
    // Takes the bytes out of each part, so every part must have been bent since the last call, or
    // its geometry would be left without vertices.
    for (Part& part : _parts)
        part.piece->GetGeometry().Reshape(std::exchange(part.bent, {}));
}

void MeshView::MakeParts()
{
    // The old parts go before the mesh is let go, because they point to its surfaces and shared
    // geometries are cached by surface address.
    _parts.clear();
    _mesh = _renderer.GetMesh();
    _instanced = !_renderer.Instances().empty();
    // The new geometries are in the shape of the mesh itself, so they count as behind any pose
    // whose revision is not 0.
    _poseRevision = 0;
    const auto* skinned = dynamic_cast<const Engine::SkinnedRenderer*>(&_renderer);
    _pose = skinned ? skinned->GetPose() : nullptr;
    if (!_mesh)
        return;

    std::vector<Vec3> corners;
    for (const Engine::Surface& surface : _mesh->surfaces)
    {
        if (surface.indices.empty())
            continue;
        // A posed mesh gets geometries of its own, since reshaping a shared one would bend
        // everything else that uses it.
        auto geometry = _pose ? std::make_shared<Geometry>(surface) : _resources.GeometryOf(surface);
        const Bounds& bounds = geometry->GetBounds();
        corners.insert(corners.end(), {bounds.centre - bounds.halfSize, bounds.centre + bounds.halfSize});
        _parts.push_back({&surface, std::make_unique<Piece>(_resources, std::move(geometry), _instanced)});
    }
    _meshBounds = Bounds::Of(corners);
    _meshBounds.halfSize += _pose ? kPoseReachMetres : 0;
}

void MeshView::CullInstances(const Sight& sight)
{
    std::vector<InstanceTable::Entry> seen;
    // While new, the first instance within range is let in unseen if none came before it, so that
    // there is something to draw. `_seen` is then true as well.
    for (const PlacedInstance& instance : _instances)
        if (sight.IsInRange(instance.position, _renderer.Range()) &&
            (sight.Sees(instance.bounds) || (_new && seen.empty())))
            seen.push_back(instance.entry);

    _seen = !seen.empty();
    for (Part& part : _parts)
    {
        // With nothing in sight the table keeps its old entries, which do not show while the piece
        // is hidden.
        part.piece->SetVisible(_seen);
        if (_seen)
            part.piece->Instances().Fill(seen);
    }
}

} // namespace View
