/*
 * Bakes the pictures that the shape files ask for. Each `picture` line is staged in a world of its
 * own, with props, people, a scene and a camera, runs for a moment, and is then photographed and
 * stored as a JPEG. The pictures are made in parallel and share only the job, the script and the
 * loaded models. The recipe is registered with the other recipes whose bundles it reads as its
 * needs.
 */
#include "tools/bake/pictures/PictureRecipes.h"

#include "base/Text.h"
#include "engine/assets/Gltf.h"
#include "engine/assets/Images.h"
#include "engine/render/Lighting.h"
#include "engine/render/PlaceModel.h"
#include "engine/scene/World.h"
#include "game/people/Person.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/kit/Exporter.h"
#include "tools/bake/kit/Workshop.h"
#include "tools/bake/pictures/Photograph.h"

namespace Bake
{
namespace
{

using namespace Engine;

constexpr const char* kBundle = "backstage_bundles/backstage";
constexpr const char* kCoach = "Kim";
// Gives the animations and gazes time to leave their starting pose.
constexpr float kSettleSeconds = 1.5f;
const std::vector<std::string> kShapeFiles = {"assets/brand.shape", "assets/pictures.shape"};

/// The shape file, in which a `picture` line names a file, its size, and the shape that stages it.
class Script : public Kit::Workshop
{
public:
    Script() : Workshop({"picture", "camera", "person"}) { ReadSources(kShapeFiles); }
};

/// The models that the pictures share.
class Cast
{
public:
    explicit Cast(const IJob& job) : _job(job) {}

    const Model& Get(const std::string& bundle, const std::string& asset)
    {
        // Held while the file is read, so that two pictures in want of one model do not both read
        // it. The reference stays good after unlocking, since a map does not move its elements.
        const std::lock_guard lock(_mutex);
        // The key is the asset's name alone, so assets of different bundles need different names.
        const auto [model, isNew] = _models.try_emplace(asset);
        if (isNew)
            model->second = ReadGlb(_job.Get(bundle, asset + ".glb"));
        return model->second;
    }

private:
    const IJob& _job;
    std::mutex _mutex;
    std::map<std::string, Model> _models;
};

void Hold(Entity& person, const Model& model)
{
    // Starts at the person's own place; the hand takes it from there.
    Entity& thing = person.GetWorld().Create("Held", person.Global());
    PlaceModel(model, thing);
    person.Get<Hands>().PickUp(Side::Right, thing.Add<Holdable>(People::GripFor(model)));
}

void AddPerson(World& world, Cast& cast, const Kit::Arguments& a, const Transform& place)
{
    const std::string name = a[0].Text();
    // Only the bundle's name is in lower case. The asset keeps the spelling of the script, as in
    // `Kim_Prefab`.
    const std::string bundle = name == kCoach ? "tutorial_bundles" : "guests/" + Base::ToLower(name) + "_model";
    Entity& person = world.Create(name, place);
    Animator& animator = People::DressAsPerson(person, &cast.Get(bundle, name + "_Prefab"));
    if (a.Has("is"))
        animator.SetBool(a.Text("is"), true);
    if (a.Has("holds"))
        Hold(person, cast.Get("store_bundles/store", a.Text("holds")));
    person.Get<Gaze>().LookAt(a.Get("looks").Vec3());
}

Pixels TakePicture(const IJob& job, Cast& cast, const Kit::Assembly& staged, Vec2 size)
{
    World world;
    PlaceModel(Kit::ToModel(staged), world.Create("Props"));
    const Camera* camera = nullptr;
    for (const Kit::Note& note : staged.notes)
    {
        const Kit::Arguments& a = note.arguments;
        const Transform place = Kit::ToTransform(staged.WorldOf(note));
        if (note.command == "person")
        {
            AddPerson(world, cast, a, place);
            continue;
        }
        // What is not a person is taken for a camera, whose first argument names the scene around
        // it. The scene is placed and lit here, so a picture gets its surroundings through its
        // camera.
        const std::string scene = a[0].Text(), bundle = "scene_bundles/" + Base::ToLower(scene);
        Entity& root = world.Create(scene);
        PlaceModel(cast.Get(bundle, scene), root);
        // `value()` throws if the light grid cannot be read, which ends the picture rather than
        // leaving it unlit.
        root.Add<Lighting>(LightGrid::FromBytes(job.Get(bundle, scene + ".light")).value());
        Entity& eye = world.Create("Camera", place);
        eye.LookAt(a.Get("looks").Vec3());
        // The last camera wins. The view is in degrees, 40 unless given.
        camera = &eye.Add<Camera>(Lens{.fieldOfView = a.Number("view", 40)});
    }
    if (!camera)
        throw Kit::ScriptError(staged.nodes[0].name, "a picture needs a camera");
    // Runs after everyone is placed, as the photograph shows the world as it stands and does not
    // step it.
    world.StepFor(kSettleSeconds);
    return Photograph(*camera, static_cast<int>(size.x), static_cast<int>(size.y));
}

void BakePictures(IJob& job)
{
    const Script script;
    Cast cast(job);
    // The arguments are the file's name, its size and the shape to build. The job is used from
    // several threads at once, and the cast's lock covers only the reading of models.
    ParallelFor(script.Notes().size(), [&](size_t i) {
        const Kit::Arguments& a = script.Notes()[i].arguments;
        job.Put(kBundle, a[0].Text() + ".jpg",
                EncodeJpeg(TakePicture(job, cast, script.Build(a[2].Text()), a[1].Vec2())));
    });
}

} // namespace

void AddPictureRecipes(Recipes& recipes)
{
    Recipe recipe{.name = "pictures", .sources = kShapeFiles, .run = BakePictures};
    recipe.sources.insert(recipe.sources.end(),
                          {"tools/bake/pictures", "tools/bake/kit", "assets/motions", "build/packages/icons"});
    // Finds only recipes that are already in the list, so those for places, people and products
    // must be added before this one.
    for (const Recipe& other : recipes)
        if (other.name.starts_with("places/") || other.name.starts_with("people/") || other.name == "products")
            recipe.needs.push_back(other.name);
    recipes.push_back(std::move(recipe));
}

} // namespace Bake
