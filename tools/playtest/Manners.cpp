/*
 * Holds three ways to play the shop: serving each guest well, serving them rudely, and pressing
 * things at random. Each is a coroutine without an end that looks at the shop, sends some input
 * and gives control back to the game at every co_await. The shop changes during such a wait, so
 * guests are listed afresh in each round and their state is read again after walking up to them.
 * The two serving routines also remember by guest id what has been said, which keeps them from
 * repeating themselves.
 */
#include "tools/playtest/Manners.h"

#include "dialog/runtime/DialogStateMachine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Ui.h"
#include "game/guests/Npc.h"
#include "game/guests/products/ProductManager.h"
#include "game/player/events/PauseManager.h"
#include "game/player/objects/InteractObject.h"
#include "game/scoring/LessonManager.h"

#include <set>
#include <span>

using namespace Engine;
using Base::Seconds;
using Guest::Motive;
using Guest::Npc;
using Guest::PhaseType;

namespace Playtest
{
namespace
{

using Ids = std::span<const std::string_view>;

constexpr std::string_view kGreeting = "GroetPassend";
constexpr std::string_view kGoodbye = "AfscheidPassend";
constexpr std::string_view kPlainOffer = "HulpOpen";
constexpr std::string_view kWelcome = "OpGemakStellen";
/// Each is worth saying once to a guest for whom it is on offer.
constexpr std::string_view kPersonalOpeners[] = {"HandenLeeg", "KlantHoest", "HulpWondje", "BenoemKenmerkPassend"};

// Within a conversation, the first of these that is on offer and has not been said yet.
constexpr std::string_view kGoodReplies[] = {"VeerMee",          "KlachtOpenVraag", "BenoemOnderzoek", "KlachtOplossen",
                                             "MeelopenMetKlant", "OpenRonde1",      "MeelevenRonde1",  "OpenRonde2",
                                             "SamenvattenOo",    "GeefAdvies"};
constexpr std::string_view kRudeReplies[] = {"KlachtRustig", "LocatieProductAanwijzen", "Gesloten"};
constexpr std::string_view kRudeOpeners[] = {"GroetNietPassend", "BenoemKenmerkNietPassend", "AfscheidNietPassend"};

// Empty when no lesson manager exists. The pointers are meant for the current step; the routines
// put the one they choose in a Handle before they wait.
std::vector<Npc*> GuestsInShop(World& world)
{
    std::vector<Npc*> guests;
    if (const auto* round = world.Single<Score::LessonManager>())
        for (Npc* guest : round->Guests())
            if (guest->GetEntity().IsActive() && guest->State().IsInShop() && !guest->State().IsExpelled())
                guests.push_back(guest);
    return guests;
}

/// What a trainee remembers of one guest.
struct Acquaintance
{
    [[nodiscard]] bool Said(std::string_view id) const { return said.contains(id); }

    /// Picks the first of `ids` that the open panel offers and that is new to this guest.
    std::optional<std::size_t> PickNew(const Trainee& trainee, Ids ids)
    {
        // The test for an offer comes before the insert, so an id that is not on offer now stays
        // new for a later panel.
        for (const std::string_view id : ids)
            if (const auto option = trainee.FindOption(id); option && said.insert(id).second)
                return option;
        return std::nullopt;
    }

    // Views suffice, as the ids come from the constants above.
    std::set<std::string_view> said;
    std::vector<std::string_view> openers; ///< Learnt from the first panel.
};

struct Errand
{
    int urgency = 0; ///< 0 when there is nothing to do.
    // Empty in the middle of a conversation, where the reply is picked from the panel instead.
    std::string_view opener;
};

// Ranks what a guest needs: 9 to go on with a conversation, 8 for a greeting that is overdue, 7
// for a goodbye, 6 or 5 for an opener and 4 for a greeting to someone still entering. A guest who
// has been greeted and has heard all the openers gives 0 until the time to pay.
Errand ErrandFor(const Npc& guest, const Acquaintance& known)
{
    const PhaseType phase = guest.State().Phase();
    const bool needsHelp = !guest.State().IsAllowedToPickupTarget();
    if (guest.IsMidConversation())
        return {9};
    if (!known.Said(kGreeting) && phase != PhaseType::Leave)
        return {phase == PhaseType::Enter ? 4 : 8, kGreeting};
    // One opener at a time, in the order learnt. A guest who may not pick up the target yet ranks
    // one lower than a guest who may.
    if (phase == PhaseType::Search)
        for (const std::string_view opener : known.openers)
            if (!known.Said(opener))
                return {needsHelp ? 5 : 6, opener};
    // Relies on the order of PhaseType: it means Pay and whatever comes after it.
    if (!known.Said(kGoodbye) && phase >= PhaseType::Pay)
        return {7, kGoodbye};
    return {};
}

// Reads the panel that is open now, so the trainee must be facing this guest. Personal openers
// come first, then the welcome if it is on offer, and then the plain offer for a dependent guest,
// which is noted without a look at the panel. The list can stay empty, and the guest is then left
// alone while searching.
std::vector<std::string_view> OpenersWorthSaying(const Trainee& trainee, const Npc& guest)
{
    std::vector<std::string_view> openers;
    std::ranges::copy_if(kPersonalOpeners, std::back_inserter(openers),
                         [&](auto id) { return trainee.FindOption(id).has_value(); });
    if (openers.empty() && trainee.FindOption(kWelcome))
        openers.push_back(kWelcome);
    if (openers.empty() && guest.State().NpcMotive() == Motive::Dependent)
        openers.push_back(kPlainOffer);
    return openers;
}

Entity* NearestSideTask(const Trainee& trainee)
{
    World& world = trainee.GetWorld();
    const auto* products = world.Single<Products::ProductManager>();
    if (!products || !products->TaskManager() || products->TaskManager()->GetRemainingTasks() == 0)
        return nullptr;

    std::vector<Entity*> litter = world.FindAllByTag("CleanTask");
    std::erase_if(litter, [](Entity* thing) { return !thing->Find<Collider>() || !thing->Get<Collider>().IsLive(); });
    const auto nearest = std::ranges::min_element(
        litter, {}, [&](Entity* thing) { return glm::distance(thing->Position(), trainee.Feet()); });
    // An empty list makes min_element return its end, which must not be followed.
    return nearest == litter.end() ? nullptr : *nearest;
}

Routine TalkAtRandom(Trainee& trainee)
{
    const std::vector<Npc*> guests = GuestsInShop(trainee.GetWorld());
    if (guests.empty())
        co_return;
    // Used as an index, so it counts on Integer leaving out its upper bound: three guests give 0
    // to 2.
    const Handle guest = guests[trainee.random.Integer(0, static_cast<int>(guests.size()))];
    // With 3 left, two options are chosen and the third panel stays open.
    for (int left = trainee.random.Integer(1, 8); left > 0; --left)
    {
        co_await trainee.Address(guest);
        if (!trainee.IsChoosing() || left == 1) // The last panel is left open to whatever comes next.
            co_return;
        co_await trainee.Choose(trainee.random.Integer(0, static_cast<int>(trainee.Options().size())));
    }
}

void WorkAnyWidget(Trainee& trainee, bool mayLeave)
{
    Ui& ui = trainee.GetWorld().Get<Ui>();
    std::vector<Widget*> widgets = ui.UsableWidgets();
    // Without leave to go elsewhere, only the widgets of the dialog can be worked, so no button of
    // a menu is hit from here.
    if (!mayLeave)
        std::erase_if(widgets, [](const Widget* widget) { return widget->GetCanvas()->Screen() != "Dialog"; });
    if (widgets.empty())
        return;
    const Widget& widget = *widgets[trainee.random.Integer(0, static_cast<int>(widgets.size()))];
    ui.Send({widget.Path(), widget.Data().maximum > 1 ? WidgetAction::Nudge : WidgetAction::Click, "", 1});
}

void PressOneThing(Trainee& trainee, bool mayLeave)
{
    constexpr Key kOddKeys[] = {Key::Space, Key::Up,          Key::Left,         Key::E,
                                Key::P,     Key::LeftBracket, Key::RightBracket, Key::MouseRight};
    Random& dice = trainee.random;
    Controls& controls = trainee.controls;
    const bool isPaused = trainee.GetWorld().Get<Pause::PauseManager>().IsPaused();

    // Out of 100 rolls in a running game, 2 go to the menu, 43 to a widget, 15 to walking, 20 to
    // turning, 10 to interacting, 5 to letting go and 5 to an odd key. In a paused game the menu
    // gets 30 and widgets 15, so a pause does not last long.
    const int roll = dice.Integer(0, 100);
    if (roll < (isPaused ? 30 : 2))
        controls.ToggleMenu();
    else if (roll < 45)
        WorkAnyWidget(trainee, mayLeave);
    else if (roll < 60)
        controls.Move({dice.Real(-1, 1), dice.Real(-0.5f, 1)});
    else if (roll < 80)
        controls.Turn({dice.Real(-40, 40), dice.Real(-10, 10)});
    else if (roll < 90)
        controls.Interact();
    else if (roll < 95)
        controls.LetGo();
    else
        trainee.GetWorld().Get<Input>().PressAndRelease(kOddKeys[dice.Integer(0, std::size(kOddKeys))]);
}

} // namespace

// Each round picks the guest with the most urgent errand, walks up, says one thing and ranks
// everyone again. A conversation therefore runs over several rounds, held together by its top
// rank.
Routine ServeWell(Trainee& trainee)
{
    std::map<int, Acquaintance> acquaintances;
    while (true)
    {
        const std::vector<Npc*> guests = GuestsInShop(trainee.GetWorld());
        const auto urgency = [&](const Npc* guest) { return ErrandFor(*guest, acquaintances[guest->Id()]).urgency; };
        const auto next = std::ranges::max_element(guests, {}, urgency);
        // An empty shop makes max_element return the end, so that is tested before the guest is
        // looked at.
        if (next == guests.end() || urgency(*next) == 0)
        {
            if (Entity* task = NearestSideTask(trainee))
                co_await trainee.Use(task);
            // When there is no side task either, this is the only wait in the round, and without
            // it the loop would never give control back.
            co_await Seconds(0.2);
            continue;
        }

        const Handle guest = *next;
        // The reference stays good across the waits below, as a std::map does not move its
        // entries.
        Acquaintance& known = acquaintances[guest->Id()];
        co_await trainee.Address(guest);
        if (!trainee.IsChoosing())
            continue;

        // The guest may have moved on while the trainee was on the way.
        const Errand errand = ErrandFor(*guest, known);
        // The panel of the first greeting is the one moment to learn these, since the greeting
        // counts as said from here on.
        if (errand.opener == kGreeting)
            known.openers = OpenersWorthSaying(trainee, *guest);
        // In a conversation the first good reply that is new is taken, or option 0 if there is
        // none, so it always moves on. Otherwise the errand's own opener is the only candidate,
        // and the panel is cancelled when that is not on offer.
        const auto option = guest->IsMidConversation() ? known.PickNew(trainee, kGoodReplies).value_or(0)
                            : errand.urgency > 0       ? known.PickNew(trainee, Ids(&errand.opener, 1))
                                                       : std::nullopt;
        // Noted even when it was not on offer. Otherwise the same errand would come up again in
        // each round, and the trainee would open and cancel this panel without end.
        known.said.insert(errand.opener);
        if (option)
            co_await trainee.Choose(*option);
        else
            co_await trainee.Click("Dialog/cancel");
    }
}

Routine ServeRudely(Trainee& trainee)
{
    std::map<int, Acquaintance> acquaintances;
    while (true)
    {
        // Comes first, so that each continue below leads through a wait.
        co_await Seconds(0.2);
        const std::vector<Npc*> guests = GuestsInShop(trainee.GetWorld());
        if (guests.empty())
            continue;
        // Stays with the last guest on the list, whatever the others need.
        const Handle guest = guests.back();
        co_await trainee.Address(guest);
        if (!trainee.IsChoosing())
            continue;

        const auto option = acquaintances[guest->Id()].PickNew(trainee, guest->IsMidConversation() ? Ids(kRudeReplies)
                                                                                                   : Ids(kRudeOpeners));
        // Once the rude lines are used up or not on offer, falls back to a line that may be
        // repeated, and then to option 0.
        co_await trainee.Choose(option.value_or(trainee.FindOption("HulpOpdringen").value_or(0)));
    }
}

Routine PressAnything(Trainee& trainee, bool mayLeave)
{
    // About one round in 40 begins with a random talk, which can leave a panel open for the
    // presses that follow.
    while (true)
    {
        // Blind presses alone would hardly ever get a guest to speak.
        if (trainee.random.Integer(0, 40) == 0 && !trainee.GetWorld().Get<Pause::PauseManager>().IsPaused())
            co_await TalkAtRandom(trainee);
        PressOneThing(trainee, mayLeave);
        // One round in three goes on without a delay, and the others wait up to 0.6 seconds of
        // real time.
        co_await Base::RealSeconds(trainee.random.Integer(0, 3) == 0 ? 0 : trainee.random.Real(0, 0.6f));
    }
}

} // namespace Playtest
