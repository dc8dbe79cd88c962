/*
 * Adds the tutorial to the world: its own place and sound, the tour, the coach and the hints. The
 * tour is built first, since it says where the coach starts.
 */
#include "app/scenes/Scenes.h"
#include "app/tutorial/TourSetUp.h"
#include "engine/assets/Bundles.h"
#include "engine/place/Place.h"
#include "engine/render/Model.h"
#include "game/tutorial/coach/CoachManager.h"
#include "game/tutorial/hints/HintManager.h"
#include "stage/BundleNames.h"
#include "stage/Sounds.h"

namespace App
{

void SetUpTutorial(Engine::World& world)
{
    namespace BundleNames = StageFramework::BundleNames;

    Engine::Entity& place = Engine::BuildPlace(world, BundleNames::TutorialScene, kTutorialScene);
    AddSound(place, StageFramework::Sound::ShopAmbience); // The shop's own is switched off.
    Tutorial::Tour tour = BuildTour(place);

    const auto coach = world.Get<Engine::Bundles>().Get<Engine::Model>(BundleNames::Tutorial, "Kim_Prefab");
    // The local pointer keeps the model alive during this call, which gets only a raw pointer.
    Tutorial::AddCoach(world, coach.get(), tour.coachStartingPosition->Global());

    auto& hints = world.Create("Hints").Add<Tutorial::HintManager>();
    hints.CallAfter(0, [&hints] { hints.OnUpdateSettings(); });
    // The tour is moved away here, so whatever reads it has to come before.
    place.Add<Tutorial::TutorialManager>(std::move(tour));
}

} // namespace App
