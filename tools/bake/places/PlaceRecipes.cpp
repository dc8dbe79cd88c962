/*
 * Bakes each place from its shape files into scene models, a navigation mesh, a light map and a
 * light grid. `BakePlace` moves the parts into world space, stocks the shelves, adds colliders,
 * and then has one `LightBaker` work through its steps in order. `PutScenes` comes last: it moves
 * the parts back into the space of their nodes and splits the tree into one model for each scene.
 */
#include "tools/bake/places/PlaceRecipes.h"

#include "base/Text.h"
#include "engine/assets/Images.h"
#include "tools/bake/core/Sources.h"
#include "tools/bake/kit/Exporter.h"
#include "tools/bake/places/Layout.h"
#include "tools/bake/places/Stock.h"
#include "tools/bake/places/light/LightBaker.h"

#include <glm/matrix.hpp>

#include <cstdlib>

namespace Bake
{
namespace
{

using namespace Places;

/// The only place with products in it.
constexpr const char* kShop = "Store";
constexpr float kPlaceTolerance = 0.002f;
constexpr LightQuality kDraft{.density = 0.5f, .rays = 0.4f};

std::string BundleOf(const std::string& scene)
{
    return "scene_bundles/" + Base::ToLower(scene);
}

std::vector<std::string> ShapeFilesOf(const std::string& scene)
{
    return {"assets/brand.shape", "assets/places/common", "assets/places/" + Base::ToLower(scene)};
}

/// A node with the property `scene` starts a scene of its own. For each node, the node that starts its scene.
std::vector<int> SceneRoots(const Kit::Assembly& place)
{
    // A parent precedes its children, so its answer is ready when they ask for it. With a root 0,
    // its child 1 that has `scene`, and 2 below 1, the answers are 0, 1, 1.
    std::vector<int> roots;
    for (const Kit::Node& node : place.nodes)
        roots.push_back(node.parent < 0 || node.properties.Has("scene") ? static_cast<int>(roots.size())
                                                                        : roots[node.parent]);
    return roots;
}

void PutScenes(IJob& job, Kit::Assembly& place, const Engine::Pixels& lightMap)
{
    // These pointers lead into `place.parts`, which must not grow from here on.
    std::vector<const Kit::Part*> all;
    std::vector<std::vector<const Kit::Part*>> byNode(place.nodes.size());
    for (Kit::Part& part : place.parts)
    {
        Transform(part.mesh, glm::inverse(place.nodes[part.node].world));
        all.push_back(&part);
        byNode[part.node].push_back(&part);
    }
    Kit::Exporter exporter(all, {.name = place.nodes[0].name,
                                 .shading = Engine::Shading::Baked,
                                 .lightMap = Engine::MakeImage("light", Engine::EncodePng(lightMap)),
                                 .lightScale = kLightScale});

    // The first node to enter a model is the one that starts the scene, and gets no parent. Any
    // later one has the same scene as its parent, so the parent's index is an index into the same
    // model.
    const std::vector<int> roots = SceneRoots(place);
    std::map<int, Engine::Model> models;
    std::vector<int> indexInModel;
    for (size_t i = 0; i < place.nodes.size(); ++i)
    {
        const Kit::Node& node = place.nodes[i];
        std::vector<Engine::ModelNode>& nodes = models[roots[i]].nodes;
        indexInModel.push_back(static_cast<int>(nodes.size()));
        nodes.push_back({node.name, nodes.empty() ? -1 : indexInModel[node.parent], Kit::ToTransform(node.local),
                         exporter.MeshOf(node.name, byNode[i])});
        for (const auto& [key, value] : node.properties.named)
            nodes.back().properties[key] = value.Text();
    }
    for (const auto& [root, model] : models)
        job.PutModel(BundleOf(place.nodes[root].name), place.nodes[root].name, model);
}

void BakePlace(IJob& job, const std::string& scene, bool draft)
{
    Kit::Workshop workshop({"solid", "hitbox", "stock", "lamp", "sun", "sky"});
    workshop.ReadSources(ShapeFilesOf(scene));
    Kit::Assembly place = workshop.Build(scene, {.tolerance = kPlaceTolerance});
    for (Kit::Part& part : place.parts)
        Transform(part.mesh, place.nodes[part.node].world);

    // Stocking adds nodes and markers, so it comes before the colliders and the navigation. A
    // place without products gets empty levels.
    Stock stock = scene == kShop ? StockShelves(place, Catalogue(), workshop) : Stock();
    AddColliders(place, stock[0]);
    // This comes before the light, so a marker that cannot be reached stops the bake before the
    // slow tracing.
    job.Put(BundleOf(scene), scene + ".nav", BakeNavigation(place));

    // The bounces are traced without the stock, so the sources of the products are left out of the
    // key, and a change to a product alone does not trace them again. Draft and full light are
    // kept apart, as their sizes and rays differ.
    std::vector<std::string> lightSources = ShapeFilesOf(scene);
    lightSources.insert(lightSources.end(), {"tools/bake/kit", "tools/bake/places/light"});
    LightBaker baker(place.parts, Lighting::Of(place), draft ? kDraft : LightQuality{});
    const std::string bounces = job.Cached(HashOfSources(lightSources) + (draft ? " draft" : ""), [&] {
        return baker.TraceBounces([&](size_t done, size_t total) { job.Progress("bounces", done, total); });
    });

    // The middle level of detail casts the shadows, as it lies nearest to both others.
    const Engine::Pixels lightMap = baker.MakeLightMap(bounces, stock[1]);
    // The grid gathers from the light that `MakeLightMap` leaves in the baker, so it cannot come
    // earlier.
    job.Put(BundleOf(scene), scene + ".light", baker.MakeGrid(WalkedBounds(place)).ToBytes());
    for (std::vector<Kit::Part>& level : stock)
        baker.LightStock(level);
    // This replaces the meshes that the steps above trace against, so it must be the baker's last.
    baker.Finish(stock[1]);

    // Only now may the parts grow, since the baker holds pointers to them.
    for (std::vector<Kit::Part>& level : stock)
        std::move(level.begin(), level.end(), std::back_inserter(place.parts));
    PutScenes(job, place, lightMap);
}

} // namespace

void AddPlaceRecipes(Recipes& recipes)
{
    // The variable only has to be set; its value is not looked at.
    const bool draft = std::getenv("KESTROW_DRAFT") != nullptr;
    for (const std::string scene : {kShop, "Backstage"})
    {
        std::vector<std::string> sources = ShapeFilesOf(scene);
        sources.insert(sources.end(), {"tools/bake/places", "tools/bake/kit", "build/packages/icons",
                                       "engine/navigation/NavMeshBaker.cpp", "engine/navigation/NavMesh.h",
                                       "engine/navigation/NavMeshFile.h"});
        for (const std::string& source : scene == kShop ? Catalogue::Sources() : std::vector<std::string>())
            sources.push_back(source);
        // `run` is called after this loop has moved on, so it keeps its own copies of the name and
        // the flag.
        recipes.push_back({.name = "places/" + Base::ToLower(scene),
                           .sources = sources,
                           .data = draft ? "draft" : "",
                           .run = [scene, draft](IJob& job) { BakePlace(job, scene, draft); }});
    }
}

} // namespace Bake
