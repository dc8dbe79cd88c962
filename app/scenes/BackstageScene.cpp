/*
 * Builds the lobby: the trainee and the spots to arrive at, a login terminal, a back door, a TV
 * with slides, a lesson door, and arrows that guide between them. Helpers make the fixtures from
 * named children of the place and return their components, which SetUpBackstage gathers in a
 * Lobby. Connect and AddGuidance then tie the events together: a login goes from the terminal to
 * the TV and both doors, a level request goes from the TV to the lesson door, and the door answers
 * with success or failure. The fixtures must exist before this wiring, because the handlers hold
 * references to them.
 */
#include "app/lobby/Fixtures.h"
#include "app/lobby/Props.h"
#include "app/login/LoginTerminal.h"
#include "app/menu/MenuSetUp.h"
#include "app/scenes/Scenes.h"
#include "app/startup/SceneStarters.h"
#include "engine/place/Place.h"
#include "engine/render/Camera.h"
#include "game/lobby/doors/PreloaderDoor.h"
#include "game/lobby/props/Ambience.h"
#include "game/lobby/tv/IntroPanel.h"
#include "game/player/TraineeSetUp.h"
#include "game/player/hud/Highlights.h"
#include "stage/BundleNames.h"
#include "stage/Sounds.h"

using namespace Area;
using namespace Engine;
using namespace Player;
using StageFramework::Sound;

namespace App
{
namespace
{

constexpr float kTerminalUnitsWide = 800;
constexpr float kTvUnitsWide = 960;
constexpr float kNoteUnitsWide = 360;
// The part of the window that a framed screen takes up in its tighter direction; the rest is left
// as a margin.
constexpr float kTvShareOfView = 0.9f;

// There is one slide for each entry, and the position in this list decides which slide picture
// goes with the narration.
constexpr const char* kSlideNarrations[] = {"intro_10_welkom",           "intro_20_hoe",       "intro_30_einderonde",
                                            "intro_40_resultatenscherm", "intro_50_coachtips", "intro_60_levelsucces",
                                            "intro_70_doelstelling"};

// Where the arrows' tips hang, in the space of what they point at. A door's origin is the foot of its hinge.
const Vec3 kTerminalArrowTip{0, 0.36f, -0.25f};
const Vec3 kTvArrowTip{0, 0.6f, -0.25f};
const Vec3 kDoorArrowTip{0.465f, 1.76f, -0.36f};

/// What the lobby is there for. The rest is props.
struct Lobby
{
    LoginTerminal& terminal;
    BackDoor& backDoor;
    TVManager& tv;
    PlayerSpot& tvSpot;
    PreloaderDoor& lessonDoor;
};

void AddTraineeAndSpots(Entity& place)
{
    World& world = place.GetWorld();
    AddOptionMenu(AddTrainee(world).hud);
    auto& arrival = place.Child("ArrivalSpot").Add<PlayerSpot>();
    auto& afterLesson = place.Child("ReturnSpot").Add<PlayerSpot>();
    arrival.UseInteractionSpot = afterLesson.UseInteractionSpot = false;
    place.Add<PlayerSpawnTrigger>(arrival, &afterLesson);

    // The event given to this zone is the one that AddGuidance answers with OnEnterOffice.
    MakeZone(place.Child("InsideZone")).Add<TagColliderEventTrigger>("Player", &world.Get<SteppedInside>(), nullptr);
    MakeZone(place.Child("OutsideZone")).Add<TagColliderEventTrigger>("Player", &world.Get<SteppedOutside>(), nullptr);
}

LoginTerminal& AddTerminal(Entity& place)
{
    Entity& casing = place.Child("Terminal");
    auto& terminal = casing.Add<LoginTerminal>(
        LoginTerminal::Parts{.screen = AddScreen(place.Child("TerminalScreen"), "Terminal", kTerminalUnitsWide),
                             .interactionObject = MakeClickable(casing),
                             .playerSpot = AddStandingSpot(place.Child("TerminalSpot")),
                             .audioSource = AddSound(casing, Sound::Click)});
    // The sound is added once, when the handler is made, and is then played again for each error.
    terminal.Listen(terminal.OnError, [&refusal = AddSound(casing, Sound::Refuse)] { refusal.Play(); });
    return terminal;
}

/// Moves the spot to where the screen just fills the window, so that a narrow window cuts nothing off.
void FrameScreen(PlayerSpot& spot, const Entity& screen)
{
    const Camera& camera = *Handle(Camera::Main(screen.GetWorld()));
    const Vec3 metres = NumbersOf(screen, "size");
    // The height that the view must cover at the screen's distance. A screen of 1.6 by 0.9 metres
    // in a 16:9 window needs 0.9 / 0.9 = 1 metre; in a square window the width decides, and it
    // needs 1.6 / 0.9, about 1.78 metres.
    const float viewMetres = std::max(metres.y, metres.x / camera.Aspect()) / kTvShareOfView;
    // Half the view's height over the tangent of half the angle of view gives the distance: 1
    // metre at 60 degrees gives 0.5 / 0.577, about 0.87 metres.
    spot.InteracionDistance = viewMetres / 2 / std::tan(camera.lens.fieldOfView / 2 * kRadiansPerDegree);
    // The spot goes against the screen's forward direction, so that direction has to point away
    // from the viewer.
    spot.GetEntity().SetPosition(screen.Position() - screen.Forward() * spot.InteracionDistance);
}

TVManager& AddTv(Entity& place, PlayerSpot& spot)
{
    std::vector<SlideData> slides;
    // The size is read before the new slide is added, so the numbers start at 1: slide_1 goes with
    // the first narration and slide_7 with the last.
    for (const char* narration : kSlideNarrations)
        slides.push_back({narration, {{"slide_" + std::to_string(slides.size() + 1)}}});

    Entity& set = place.Child("Tv");
    Entity& screen = place.Child("TvScreen");
    // The framing is handed over as a callback, so it goes by the window's shape at the time of
    // the call and not at set-up.
    auto& casing = MakeClickable(set, [&spot, &screen] { FrameScreen(spot, screen); });
    auto& narrator = set.Add<AudioSource>();
    // The voice does not come from a point in the room, so it sounds the same wherever the trainee
    // stands.
    narrator.isPositional = false;
    return set.Add<TVManager>(TVManager::Parts{.screen = AddScreen(screen, "Tv", kTvUnitsWide),
                                               .interactionObject = casing,
                                               .playerSpot = spot,
                                               .click = AddSound(set, Sound::Click),
                                               .narration = narrator},
                              std::move(slides));
}

BackDoor& AddBackDoor(Entity& place)
{
    Entity& leaf = place.Child("BackDoor");
    auto& door = leaf.Add<BackDoor>(DoorParts(leaf), DoorDisplay(place, leaf.Name()));
    // Stays locked until a login passes, when Connect asks for it to be unlocked; a logout asks
    // for the lock again.
    door.Locked = true;
    OpenOnClick(door);
    // The locked rattle comes first, and gives way to the sound of opening.
    door.Listen(leaf.Get<ObjectInteraction::ObjectSimple>().selectEvents.OnActivated, [&door, closed = leaf.Global()] {
        const Vec3 trainee = door.GetWorld().Single<PlayerBase>()->Body().Position();
        // The leaf's closed pose was copied at set-up, so the side is judged by the doorway and
        // not by a leaf that has turned. Only a trainee at a z above 0 in that space, with a door
        // that cannot open, counts as clicking from the inside.
        if (!door.CanOpen() && closed.Undo(trainee).z > 0)
            door.OnInsideDoorClicked();
    });
    return door;
}

PreloaderDoor& AddLessonDoor(Entity& place)
{
    Entity& leaf = place.Child("LessonDoor");
    auto& door = leaf.Add<PreloaderDoor>(DoorParts(leaf), DoorDisplay(place, leaf.Name()),
                                         AddScreen(place.Child("LessonNote"), "LessonNote", kNoteUnitsWide));
    OpenOnClick(door);
    return door;
}

/// The way through the lobby: a login opens the back door, the TV starts a lesson, and its door leads to the shop.
void Connect(Component& host, const Lobby& lobby)
{
    // The handlers copy the struct, because the one in SetUpBackstage is gone when set-up returns.
    // The references in each copy still lead to the same components.
    host.Listen(lobby.terminal.OnPass, [lobby] {
        lobby.tv.OnLoginAccepted();
        lobby.lessonDoor.OnLoginAccepted();
        lobby.backDoor.OnRequestUnlockDoor();
    });
    host.Listen(lobby.terminal.OnLogout, [lobby] {
        TVManager::OnLogout(lobby.tv.GetWorld());
        lobby.backDoor.OnRequestLockDoor();
    });
    // By then the trainee is well clear of it.
    host.Listen(lobby.tvSpot.OnActivation, [lobby] { lobby.backDoor.DoorClose(); });

    host.Listen(lobby.tv.LevelRequested, [lobby] { lobby.lessonDoor.OnLevelRequested(); });
    host.Listen(lobby.lessonDoor.LevelLoaded,
                [&chime = AddSound(lobby.lessonDoor.GetEntity(), Sound::Accept)] { chime.Play(); });
    // A failed load has to reach the TV as well, since that is where the request came from.
    host.Listen(lobby.lessonDoor.LevelFailed, [lobby, &buzz = AddSound(lobby.lessonDoor.GetEntity(), Sound::Refuse)] {
        buzz.Play();
        lobby.tv.OnLevelFailed();
    });
    host.Listen(lobby.lessonDoor.OnDoorOpen, [lobby] {
        lobby.tv.OnEnterStore();
        BackstageManager::OnEnterStore(lobby.tv.GetWorld());
    });
}

template <typename Highlight>
Highlight& PointAt(Entity& place, const Component& thing, Vec3 tip)
{
    // The tip is turned from the thing's own space into the world once, here, so the arrow's place
    // does not depend on later movement of a door leaf.
    return place.Add<Highlight>(AddGuidanceArrow(place, thing.GetEntity().Global().Apply(tip)));
}

void AddGuidance(Entity& place, const Lobby& lobby)
{
    World& world = place.GetWorld();
    // A trainee who returns from a level starts in the office state, and one who has just arrived
    // starts in the alley.
    auto& guide = place.Add<HighlightManager>(IsBackFromLevel(world) ? PlayerState::Office : PlayerState::Alley);
    auto& terminal = PointAt<LoginPanelHighlight>(place, lobby.terminal, kTerminalArrowTip);
    PointAt<LoginDoorHighlight>(place, lobby.backDoor, kDoorArrowTip);
    PointAt<TvHighlight>(place, lobby.tv, kTvArrowTip);
    PointAt<StoreDoorHighlight>(place, lobby.lessonDoor, kDoorArrowTip);

    guide.Listen(lobby.terminal.OnPass, [&guide, &terminal] {
        // Valid is asked before the highlight is told of the login, so the answer is still the one
        // from before it. The timer restarts for the state that the guide is already in.
        if (terminal.Valid())
            guide.ResetTimer(guide.State());
        terminal.Login();
    });
    // Stepping up to the TV hides the arrows, and leaving it by any road sets them going again.
    guide.Listen(lobby.tvSpot.OnActivation, [&guide] { guide.OnTVSelected(); });
    guide.Listen(lobby.tvSpot.OnDeactivation, [&guide] { guide.OnTVSelected(); });
    guide.Listen(lobby.tv.LevelRequested, [&guide] { guide.OnLevelSelected(); });
    guide.Listen(lobby.lessonDoor.LevelFailed, [&guide] { guide.OnTVSelected(); });
    place.Add<StageFramework::GameEventListener>().Respond(world.Get<SteppedInside>(),
                                                           [&guide] { guide.OnEnterOffice(); });
}

} // namespace

void SetUpBackstage(World& world)
{
    Entity& place = BuildPlace(world, StageFramework::BundleNames::BackstageScene, kLobbyScene);
    auto& manager = place.Add<BackstageManager>();
    AddTraineeAndSpots(place);

    PlayerSpot& tvSpot = AddStandingSpot(place.Child("TvSpot"));
    // The braces are evaluated from left to right, so the fixtures are made in the order of the
    // struct's fields. The TV's spot is made beforehand because AddTv needs it too.
    const Lobby lobby{AddTerminal(place), AddBackDoor(place), AddTv(place, tvSpot), tvSpot, AddLessonDoor(place)};
    Connect(manager, lobby);
    AddGuidance(place, lobby);
    AddLobbyProps(place);
}

} // namespace App
