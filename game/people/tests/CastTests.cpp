/*
 * Checks the baked models against the code that drives them. People are dressed and stepped in a
 * real world, and their vertices are then deformed on the CPU, so the tests measure what would be
 * drawn and not just the skeleton. The back-end's tables supply the guests, emotions, gestures and
 * products, so a new row there is tested without a change here.
 */
#include "backend/ConfigDatabase.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "engine/assets/BakedBundles.h"
#include "engine/assets/Bundles.h"
#include "engine/render/PlaceModel.h"
#include "engine/render/Skinning.h"
#include "engine/scene/World.h"
#include "game/people/Person.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;
namespace Backend = Zel::Trainer::Backend;

namespace
{

/// Tests of what the baker has made.
class CastTest : public testing::Test
{
protected:
    template <typename T = Model>
    std::shared_ptr<const T> Load(const std::string& bundle, const std::string& name)
    {
        LoadBakedBundle(world, bundle);
        return world.Get<Bundles>().Get<T>(bundle, name);
    }

    /// Where the vertices of a person's finest mesh are drawn now; only those that follow chiefly the bones from
    /// `first` to `last`, if they are given.
    static std::vector<Vec3> DrawnPoints(Entity& person, Bone first = Bone::Hips, Bone last = Bone::RightLittle3)
    {
        auto& pose = person.Get<SkinPose>();
        // Nothing is drawn in a test, so the event is raised by hand. It makes `Puppet` copy the
        // animator's pose to the skin; otherwise the joints would be out of date.
        pose.AboutToBeDrawn.Raise();
        std::vector<Vec3> all, positions, normals;
        for (const Surface& surface : person.FindInChildren<SkinnedRenderer>()->GetMesh()->surfaces)
        {
            Deform(surface, JointMatrices(pose.BindPoses(), pose.Joints()), pose.Morphs(), positions, normals);
            for (std::size_t i = 0; i < positions.size(); ++i)
            {
                int heaviest = 0;
                // Finds the strongest of four influences, the earlier one on a tie: weights of
                // 0.2, 0.5, 0.2 and 0.1 give 1. A surface without weights keeps 0.
                for (int k = 1; !surface.weights.empty() && k < 4; ++k)
                    heaviest = surface.weights[i][k] > surface.weights[i][heaviest] ? k : heaviest;
                const int joint = surface.joints.empty() ? 0 : surface.joints[i][static_cast<std::size_t>(heaviest)];
                // Compares the skin's joint number with the number of the bone, so the filter
                // relies on a skin whose joints stand in the order of `Bone`.
                if (joint >= static_cast<int>(first) && joint <= static_cast<int>(last))
                    all.push_back(person.Global().Apply(positions[i]));
            }
        }
        return all;
    }

    World world;
    const Backend::ConfigDatabaseBase tables;
};

} // namespace

// Dresses each member of the cast in turn and checks the build, the soles, stray vertices and the
// levels of detail.
TEST_F(CastTest, EverybodyLoadsWithAllThatTheGameDrives)
{
    std::vector<std::pair<std::string, std::string>> cast{{"Kim", "tutorial_bundles"}};
    for (const auto& guest : tables.Guests)
    {
        // The bundle's name is in lower case, but the assets keep the guest's spelling: "Sharon"
        // leads to "guests/sharon_model", "Sharon_Prefab" and "portrait_Sharon".
        cast.emplace_back(guest.Guest, "guests/" + Base::ToLower(guest.Guest) + "_model");
        EXPECT_TRUE(Load<Image>("backstage_bundles/backstage", "portrait_" + cast.back().first));
    }

    for (const auto& [name, bundle] : cast)
    {
        SCOPED_TRACE(name);
        Entity& person = world.Create(name);
        Animator& animator = People::DressAsPerson(person, Load(bundle, name + "_Prefab").get());
        // Half a second lets the animator settle into a standing pose before anything is measured.
        world.StepFor(0.5);
        // Accepts a head bone between 1.43 and 1.77 metres high.
        EXPECT_NEAR(animator.BoneEntity(Bone::Head).Position().y, 1.6f, 0.17f);
        const std::vector<Vec3> points = DrawnPoints(person);
        EXPECT_NEAR(std::ranges::min(points, {}, &Vec3::y).y, 0, 0.01f) << "the soles";
        // A few of the package's sculpting targets fling the lashes far from the face.
        EXPECT_TRUE(std::ranges::all_of(points, [](Vec3 point) { return glm::length(Flattened(point)) < 0.5f; }));

        // Some level of detail shows at every distance, and a face can be read in all but the last.
        const auto levels = person.FindAllInChildren<SkinnedRenderer>();
        float reach = 0;
        for (const SkinnedRenderer* level : levels)
        {
            // The exchange yields the end of the previous level, which must be exactly where this
            // one begins, and 0 for the first. Ranges of 0 to 4 and 4 to 12 pass; 0 to 4 and 5 to
            // 12 leave a gap and fail.
            EXPECT_EQ(std::exchange(reach, level->Range().toMetres), level->Range().fromMetres);
            std::set<std::string> morphs;
            // Shapes are gathered over all surfaces of a level, because one surface needn't carry
            // the whole face.
            for (const Surface& surface : level->GetMesh()->surfaces)
                for (const Morph& morph : surface.morphs)
                    morphs.insert(morph.name);
            for (const FaceShape shape : Base::ValuesOf<FaceShape>())
                EXPECT_TRUE(level == levels.back() || morphs.contains(Base::NameOf(shape))) << Base::NameOf(shape);
        }
        // By now this is the end of the last level, so a person stays visible beyond 100 metres.
        EXPECT_GT(reach, 100);
        person.Destroy();
    }
}

// Builds each parameter name from a table row, sets it on a fresh person and expects the motion of
// the same name to play after one step. A fresh person each time keeps an earlier motion from
// standing in for a missing one.
TEST_F(CastTest, EveryEmotionAndGestureOfTheLinesHasItsMotion)
{
    std::vector<std::string> parameters;
    for (const auto& row : tables.Emotions)
        parameters.push_back("Is" + Base::NameOf(row.Emotion));
    for (const auto& row : tables.Gestures)
        parameters.push_back("Do" + Base::NameOf(row.Gesture));
    for (const std::string& parameter : parameters)
    {
        // No model is needed: the motions are built into the program and run on the average
        // skeleton.
        Animator& animator = People::DressAsPerson(world.Create("Person"), nullptr);
        animator.SetBool(parameter, true);
        world.Step();
        // Dropping the two letters of "Is" or "Do" leaves the motion's name.
        EXPECT_TRUE(animator.IsPlaying(parameter.substr(2))) << parameter;
    }
}

// Has one person pick up each thing in turn, walk a little and then stand for measurement. The gap
// runs from the grip point to the nearest vertex of the right hand's skin.
TEST_F(CastTest, WhatIsCarriedTouchesThePalmAndClearsTheFloor)
{
    std::vector<std::pair<std::string, std::string>> things{{"store_bundles/store", "CarrierBag"}};
    for (const char* item : {"Item_Bag_Guest", "Item_Umbrella", "Item_Sodacan"})
        things.emplace_back("store_bundles/guest_products", item);
    for (const auto& row : tables.PoiTargets)
        things.emplace_back("store_bundles/store",
                            "Product-" + Base::NameOf(row.Category) + "-" + Base::NameOf(row.Target));

    // The shortest of the cast.
    Entity& person = world.Create("Sharon");
    People::DressAsPerson(person, Load("guests/sharon_model", "Sharon_Prefab").get());
    float widestGap = 0;
    for (const auto& [bundle, name] : things)
    {
        const auto model = Load(bundle, name);
        Entity& thing = person.AddChild(name);
        PlaceModel(*model, thing);
        Holdable& holdable = thing.Add<Holdable>(People::GripFor(*model));
        person.Get<Hands>().PickUp(Side::Right, holdable);
        // Twenty steps of 2 cm carry the person 0.4 metres, so the grip is judged in motion and
        // after the hand has had time to close.
        for (int frame = 0; frame < 20; ++frame)
        {
            person.SetPosition(person.Position() + kForward * 0.02f);
            world.Step();
        }

        // The hand itself, so that a thing pressed against the hip does not pass.
        const Vec3 grip = thing.Global().Apply(holdable.grip.point);
        // Starts far above the limit, so the check fails if no vertex belongs to the hand.
        float gap = 1;
        for (const Vec3 point : DrawnPoints(person, Bone::RightHand, Bone::RightLittle3))
            gap = std::min(gap, glm::distance(point, grip));
        widestGap = std::max(widestGap, gap);
        EXPECT_LT(gap, 0.02f) << name;
        EXPECT_GT(thing.Position().y, 0) << name;
        // Gone before the next thing is picked up, so the things don't pile up in one hand.
        thing.Destroy();
    }
    // Recorded for the test report, to show how near the worst case comes to the 2 cm limit.
    RecordProperty("widestGap", std::to_string(widestGap));
}

// Covers two ways to be refused: a skin with a joint whose name is no bone, and a model that isn't
// a figure at all.
TEST_F(CastTest, AModelThatIsNoPersonIsRefused)
{
    // A copy, since the loaded model is shared and constant.
    Model model = *Load("tutorial_bundles", "Kim_Prefab");
    // Picks the node by the bone's number, which relies on the nodes standing in the order of
    // `Bone`. `Puppet` looks names up and finds none for this one.
    model.nodes[static_cast<std::size_t>(Bone::LeftHand)].name = "Paw";
    EXPECT_THROW(People::DressAsPerson(world.Create("Odd"), &model), Base::MissingItemError);
    EXPECT_THROW(People::DressAsPerson(world.Create("Can"), Load("store_bundles/store", "CarrierBag").get()),
                 Base::MissingItemError);
}
