/*
 * Lists the state of each tracked guest in a window of its own. The Tracker hears of guests coming
 * and going, makes and destroys their windows, and keeps one logger entity for as long as it
 * tracks a guest. The logger waits until the active mode is known, and only in a development one
 * does it read keys and start refreshing the rows. Whether the windows are shown is kept in the
 * Tracker, so it outlasts a logger.
 */
#include "app/developer/NpcStateLogger.h"

#include "base/Text.h"
#include "engine/input/Input.h"
#include "game/guests/Npc.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/contact/ContactManager.h"
#include "game/guests/ik/IKControlManager.h"
#include "game/guests/products/Product.h"
#include "game/guests/walking/AgentController.h"
#include "game/guests/walking/NpcGuidance.h"
#include "stage/TrainingGlobals.h"

#include <fmt/format.h>

#include <cmath>

using Base::NameOf;
using Guest::Npc;
using GUILogger::GUILogWindow;

namespace Helpers
{
namespace
{

constexpr double kUpdateSeconds = 0.5;
// Only for the refreshing that Start begins. ToggleLogger updates at once and goes on at the
// shorter interval.
constexpr double kFirstUpdateSeconds = 1;
/// Of a canvas, whatever the size of the window.
constexpr float kScreenWidth = 1280;

/// Side by side, and those that do not fit in a cascade down the left edge.
Engine::Vec2 PlaceOfWindow(int number)
{
    constexpr auto kSize = NpcStateLogger::DefaultWindowSize;
    const auto n = static_cast<float>(number);
    const float x = kSize.WindowWidth * n;
    // With windows 245 wide, x may be at most 1035. Numbers 0 to 4 stand at 0 to 980; number 5
    // would be at 1225, so it goes to the left edge at 2 * 16 * 5 = 160.
    return x > kScreenWidth - kSize.WindowWidth ? Engine::Vec2(0, 2 * kSize.LineHeight * n) : Engine::Vec2(x, 0);
}

std::string Flag(bool value)
{
    return value ? "True" : "False";
}

} // namespace

std::string InTenths(float number)
{
    // Rounding to whole tenths comes first, so that carries and signs come out right: 12.34 gives
    // 123 and "12.3", 0.96 gives 10 and "1", and -0.04 gives 0 and an empty text without a minus.
    const long tenths = std::lround(std::abs(number) * 10);
    std::string text = number < 0 && tenths > 0 ? "-" : "";
    if (tenths >= 10)
        text += std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return text;
}

// The subscriptions are declared last in the class, so they are made after the map and the handle
// that their handlers use, and destroyed before them.
NpcStateLogger::Tracker::Tracker(Engine::World& world)
    : _world(world),
      _onInitialized(world.Get<Guest::NpcEvents>().Initialized.Subscribe([this](Npc& npc) { Register(npc); })),
      _onDestroyed(world.Get<Guest::NpcEvents>().Destroyed.Subscribe([this](Npc& npc) { UnRegister(npc); }))
{
}

void NpcStateLogger::Tracker::Register(Npc& npc)
{
    // A second window for the same guest would not get into the map, and nothing here would update
    // or destroy it.
    if (TrackedNpc.contains(&npc))
        return;
    if (!_logger)
        _logger = _world.Create("NpcStateLogger").Add<NpcStateLogger>();

    // Taken before this guest is added, so the first gets 0.
    const int number = static_cast<int>(TrackedNpc.size());
    auto& window = _world.Create("NpcStateLogger: " + npc.GetEntity().Name()).Add<GUILogWindow>();
    window.SetWindowSizes(DefaultWindowSize);
    window.CreateWindow(fmt::format("{} ({})", npc.State().GuestName(), npc.State().GuestId()), GetNpcValues(npc),
                        number, PlaceOfWindow(number), true);
    // This follows CreateWindow, because showing the window for the first time opens it with the
    // title set there. While the windows are hidden, it opens nothing.
    window.Toggle(IsActive);
    TrackedNpc.emplace(&npc, window);
}

void NpcStateLogger::Tracker::UnRegister(Npc& npc)
{
    // When the whole scene goes, the window and the logger may have gone first.
    if (const auto tracked = TrackedNpc.extract(&npc); tracked && tracked.mapped())
        tracked.mapped()->GetEntity().Destroy();
    // The handle is cleared along with the logger, so the next guest to register gets a new one.
    if (TrackedNpc.empty() && _logger)
        std::exchange(_logger, nullptr)->GetEntity().Destroy();
}

Base::Routine NpcStateLogger::Start()
{
    // A reference, so that the loop sees the manager once it is set. A copy would stay null.
    const auto& modi = GetWorld().Get<StageFramework::TrainingGlobals>().ModusManager;
    while (!modi)
        co_await Base::Seconds(kUpdateSeconds);
    // Leaving here keeps _readsKeys false, so the keys do nothing, and no refreshing starts.
    if (!modi->ActiveModus().Development)
        co_return;
    _refresh = StartRoutine(KeepRefreshing(kFirstUpdateSeconds));
    _readsKeys = true;
}

void NpcStateLogger::OnUpdate()
{
    if (!_readsKeys)
        return;
    const auto& input = GetWorld().Get<Engine::Input>();
    if (input.WentDown(Engine::Key::L))
        ToggleLogger(!GetWorld().Get<Tracker>().IsActive);
    // A scale below 1 also goes to 2, and the next press gives 1, not the scale from before.
    if (input.WentDown(Engine::Key::T))
        GetTime().SetScale(GetTime().Scale() <= 1 ? 2 : 1);
}

void NpcStateLogger::ToggleLogger(bool isActive)
{
    auto& tracker = GetWorld().Get<Tracker>();
    // Kept for guests that register later, whose windows start out the same way.
    tracker.IsActive = isActive;
    for (const auto& [npc, window] : tracker.TrackedNpc)
        window->Toggle(isActive);

    // Without this, showing the windows would add a second loop to the one that Start or an
    // earlier call began.
    StopRoutine(_refresh);
    if (!isActive)
        return;
    // The rows are as old as the last hiding, since nothing refreshed them in between.
    UpdateNpcStateLogger();
    _refresh = StartRoutine(KeepRefreshing(kUpdateSeconds));
}

// The loop has no end of its own, so its id is kept in _refresh for ToggleLogger to stop it.
Base::Routine NpcStateLogger::KeepRefreshing(double firstDelaySeconds) const
{
    co_await Base::Seconds(firstDelaySeconds);
    while (true)
    {
        UpdateNpcStateLogger();
        co_await Base::Seconds(kUpdateSeconds);
    }
}

void NpcStateLogger::UpdateNpcStateLogger() const
{
    // The map holds plain pointers, so this relies on UnRegister having taken out the guests that
    // are gone.
    for (const auto& [npc, window] : GetWorld().Get<Tracker>().TrackedNpc)
        window->UpdateWindowValues(GetNpcValues(*npc));
}

GUILogger::LogValues NpcStateLogger::GetNpcValues(const Npc& npc)
{
    // Indexed by the number of the agent's state, so the names must keep the order of that enum. A
    // state beyond the fourth makes at() throw.
    constexpr std::array kAgentStates{"Normal", "SlowDown", "TargetTurning", "Stopped"};
    const std::array<std::string, 2> separator{"------------", ""};

    const Guest::NpcState& state = npc.State();
    const Guest::ContactManager& contact = npc.ContactManager();
    const Guest::AgentController& agent = npc.AgentController();
    const Products::Product& goal = npc.Guidance().FinalProductTarget();
    // Null while the guest has no current target, which is shown as "-".
    const Products::Product* target = npc.Guidance().CurrentTargetProduct();
    // LookState comes from a service of the world, not from the guest, so it is the same in all
    // windows. The last row is padded to three digits: 7.4 seconds read "007".
    return {{"Motive", NameOf(state.NpcMotive())},
            {"Characteristic", state.Characteristic() ? NameOf(*state.Characteristic()) : ""},
            {"Phase", NameOf(state.Phase())},
            {"Target goal", NameOf(goal.Category()) + "-" + NameOf(goal.ProductItem())},
            separator,
            {"InContact", Flag(contact.InContact())},
            {"InConversation", Flag(npc.SpeechManager().InConversation())},
            {"ConversationEnded", Flag(state.HasConversationStopped())},
            {"IsWithinConvers.", Flag(state.IsWithinConversationDistance())},
            {"IsWithinAddress", Flag(state.IsWithinAddressingDistance())},
            {"IsWithinHearing", Flag(state.IsWithinHearingDistance())},
            {"LookState", NameOf(npc.GetWorld().Get<IKControls::IKControlManager>().CurrentIkState())},
            separator,
            {"AgentState", kAgentStates.at(static_cast<std::size_t>(agent.State()))},
            {"IsCalculating", Flag(agent.IsCalculating())},
            {"HasPath", Flag(agent.HasPath())},
            {"IsNpcWaiting", Flag(state.IsNpcWaiting())},
            {"IsAtLocation", Flag(state.IsAtLocation())},
            {"IsAtTargetCat.", Flag(state.IsAtTargetCategory())},
            {"IsAtTargetLoc.", Flag(state.IsAtTargetLocation())},
            {"IsNpcInSight", Flag(state.IsNpcInSight())},
            {"IsWatchedVertical", Flag(state.IsWatchedByPlayerVertical())},
            {"IsFollowing", Flag(state.IsFollowing())},
            {"IsQueuing", Flag(state.IsQueuing())},
            {"IsPaying", Flag(state.IsPaying())},
            {"IsAllowedToPickup", Flag(state.IsAllowedToPickupTarget())},
            separator,
            {"CurrentTarget", target ? Base::ReplaceAll(target->GetEntity().Name(), "Product-", "") : "-"},
            {"HasArrived", Flag(agent.IsAtDestination())},
            {"NotInterested #", fmt::format("{:.7g}", contact.NotInterestedCountdown)},
            {"ArrivedTimer #", InTenths(agent.ArrivedTimer())},
            {"TimeInShop #", InTenths(state.TimeInShop())},
            {"FindTimerSeconds #", fmt::format("{:03}", std::lround(state.MinimalSearchingTimeCountDown()))}};
}

} // namespace Helpers
