/*
 * Builds the stages of a guided tour from named markers below one place entity. A builder creates
 * a stage as a child of the place, and each chained call adds goals to it, looking up markers by
 * name. Player spots are made first, because the settings of several stages refer to them. The
 * main stages go into an ordered list, while the extra and closing stages get fields of their own.
 */
#include "app/tutorial/TourSetUp.h"

#include "engine/physics/Collider.h"
#include "engine/place/Place.h"
#include "game/player/hud/Highlights.h"
#include "game/tutorial/TutorialStage.h"
#include "stage/Sounds.h"

using namespace Engine;
using namespace Tutorial;

namespace App
{
namespace
{

using Direction = Player::MovementInputController::Direction;
using LookMode = Player::FPSLookController::LookMode;
using GoalType = GoalFactory::GoalType;

/// Roomy, because someone who is new to this stops well short of a person.
constexpr float kBesideCoachMetres = 2;

/// Fills in one stage, a goal to a call. All names are those of markers.
class StageBuilder
{
public:
    StageBuilder(Entity& place, const std::string& key, StageSettings settings = {})
        : _place(place), _stage(place.AddChild(key).Add<TutorialStage>(WithLine(std::move(settings), key)))
    {
    }

    // Lets a finished chain go straight into a Tour field. The builder may be a temporary, since
    // the stage belongs to the place and the builder holds just references.
    operator Handle<TutorialStage>() const { return _stage; }

    // Changes the entity's name after the constructor has used the key, so the stage still
    // explains itself with "tut_stage_colleaguevolgen".
    StageBuilder& Named(std::string name)
    {
        _stage.GetEntity().SetName(std::move(name));
        return *this;
    }

    /// A goal that needs no settings.
    StageBuilder& Do(GoalType type)
    {
        _stage.AddGoal(type);
        return *this;
    }

    StageBuilder& Reach(const char* spot)
    {
        // The marker's position is read now, so moving the marker later does not move a goal that
        // is already built.
        _stage.AddGoal(GoalType::IsAtLocation).IsAtLocation.targetLocation = _place.Child(spot).Position();
        return *this;
    }

    // Puts the things into one goal, not one goal each. Hints may be empty, as for the ski
    // helmets.
    StageBuilder& LookAt(const std::vector<const char*>& things, std::vector<HintType> hints)
    {
        LookedAtObject& goal = _stage.AddGoal(GoalType::LookedAtObject).LookedAtObject;
        goal.hintsToShow = std::move(hints);
        for (const char* name : things)
            goal.objectsToLookAt.emplace_back(MakeLookTarget(_place.Child(name)));
        return *this;
    }

    StageBuilder& Find(const char* things)
    {
        FindObjects& goal = _stage.AddGoal(GoalType::FindObjects).FindObjects;
        for (Entity* marker : NumberedMarkers(_place, things))
            goal.objectsToLookAt.emplace_back(MakeLookTarget(*marker));
        return *this;
    }

    // The coach gets the route's points in the order in which NumberedMarkers returns them.
    StageBuilder& SendCoach(const char* route)
    {
        const std::vector<Entity*> points = NumberedMarkers(_place, route);
        _stage.AddGoal(GoalType::CoachIsAt).CoachIsAt.coachTarget = {points.begin(), points.end()};
        return *this;
    }

    // Adds two goals: the coach has to arrive, and the player has to be within 2 metres of the
    // coach.
    StageBuilder& Follow(const char* route)
    {
        SendCoach(route);
        _stage.AddGoal(GoalType::IsNearCoach).IsNearCoach.thresholdMetres = kBesideCoachMetres;
        return *this;
    }

    StageBuilder& WalkOut(const char* pointer)
    {
        Entity& arrow = Player::AddGuidanceArrow(_place, _place.Child(pointer).Position());
        arrow.SetLocalScale(Vec3(1.6f)); // To be seen from the back of the shop.
        // The arrow starts hidden, and the goal is given a handle to it.
        arrow.SetActive(false);
        _stage.AddGoal(GoalType::WalkOutDoor).WalkOutDoor.doorPointer = arrow;
        return *this;
    }

private:
    // Derives the line from the stage's key, so "kiezen" gets "tut_stage_kiezen". An id already in
    // the settings is overwritten, and renaming a key also changes which line is looked up.
    static StageSettings WithLine(StageSettings settings, const std::string& key)
    {
        settings.explanationAssetId = "tut_stage_" + key;
        return settings;
    }

    static ObjectInteraction::ObjectLookAt& MakeLookTarget(Entity& marker)
    {
        // The marker is switched off before it gets its components, so the target starts out
        // inactive.
        marker.SetActive(false);
        // The marker's "around" property names the object to highlight. It is looked up in the
        // whole world, not just below the place, and must exist because the handle is
        // dereferenced.
        marker.Add<LookHighlight>(*Handle(marker.GetWorld().FindByName(PropertyOf(marker, "around"))));
        // The viewfinder is built from the marker's box collider, so a look target needs one.
        AddViewfinder(marker.Get<BoxCollider>());
        return marker.Add<ObjectInteraction::ObjectLookAt>();
    }

    Entity& _place;
    TutorialStage& _stage;
};

Player::PlayerSpot& AddSpot(Entity& marker)
{
    auto& spot = marker.Add<Player::PlayerSpot>();
    spot.UseInteractionSpot = false;
    // A stage that limits the controls relies on the view being as the spot leaves it.
    spot.LockHead = true;
    return spot;
}

// Ties the limits on walking and looking to a spot, so that the player stands in a known place
// when they apply. By default the move comes after the explanation.
StageSettings Limited(Direction walking, LookMode looking, Player::PlayerSpot& spot,
                      PlayerPositioningTime time = PlayerPositioningTime::AfterExplanation)
{
    return {.allowedMovementDirection = walking,
            .useMouseAxis = looking,
            .PlayerTargetPosition = spot,
            .TimeToWarpPlayer = time};
}

StageSettings Talking(CoachState state)
{
    return {.CanTalkToCoach = true, .CurrentCoachState = state};
}

} // namespace

Tour BuildTour(Entity& place)
{
    const auto stage = [&place](const char* key, StageSettings settings = {}) {
        return StageBuilder(place, key, std::move(settings));
    };
    // Each spot is added once and then shared. "InsideDoor" is where the first stage leads and
    // also where both looking stages put the player.
    auto& inStreet = AddSpot(place.Child("TutorialStart"));
    auto& insideDoor = AddSpot(place.Child("InsideDoor"));
    auto& atWinterSports = AddSpot(place.Child("AtWinterSports"));
    auto& atCases = AddSpot(place.Child("AtCases"));

    Tour tour;
    // A braced list is evaluated from left to right, so the stages are created in the order in
    // which they are listed. The first one moves the player before its explanation, so that the
    // tour begins in the street.
    tour.stages = {
        stage("naarvorenlopen",
              Limited(Direction::Forward, LookMode::None, inStreet, PlayerPositioningTime::BeforeExplanation))
            .Do(GoalType::MoveForward)
            .Reach("InsideDoor"),
        stage("rondkijkenhorizontaal", Limited(Direction::None, LookMode::OnlyX, insideDoor))
            .LookAt({"LookSnowboards", "LookBackpacks"}, {HintType::MouseBoth}),
        stage("rondkijkenverticaal", Limited(Direction::None, LookMode::OnlyY, insideDoor))
            .LookAt({"LookPoster", "LookPlant"}, {HintType::MouseAll}),
        stage("colleaguevolgen")
            .Named(TutorialStage::kFollowTheCoachName)
            .Follow("CoachToWinter")
            .Do(GoalType::MovedWhileUsingMouse),
        stage("zijwaartslopen", Limited(Direction::Sideways, LookMode::OnlyY, atWinterSports))
            .Do(GoalType::MoveSideways)
            .SendCoach("CoachToHelmets")
            .LookAt({"LookSkiHelmets"}, {}),
        stage("naarschoenenwand").Follow("CoachToShoes"),
        stage("bekijkschoenen").LookAt({"LookSkates"}, {HintType::MouseAll}),
        stage("naarvitrines").Follow("CoachToCases"),
        // Without walking, so that the counter is on the right when the coach says so.
        stage("bekijkvitrines", Limited(Direction::None, LookMode::Free, atCases))
            .LookAt({"LookGps"}, {HintType::MouseAll}),
        // The counter lies below the eyes, so the view must go down as well as round.
        stage("bekijkkassa").LookAt({"LookCounter"}, {HintType::MouseAll}),
        stage("pratenmetcolleague", Talking(CoachState::PracticeDialog)).Do(GoalType::TalkedWithCoach),
        stage("kiezen", Talking(CoachState::EndingQuestion)).Do(GoalType::TalkedWithCoach),
    };
    tour.extraWalkingStage = stage("extracolleaguevolgen").Follow("CoachToPractise").Do(GoalType::MovedWhileUsingMouse);
    // Here "Find" names a numbered group of markers, which together become one goal.
    tour.extraProductenZoeken = stage("extraproductenzoeken").Find("Find");
    tour.finishedStage = stage("finished").WalkOut("DoorPointer");
    tour.coachStartingPosition = place.Child("CoachWelcome");
    tour.succesAudioClip = ClipOf(place.GetWorld(), StageFramework::Sound::Success);
    return tour;
}

} // namespace App
