/*
 * Builds the shop's tips and shows or closes them in answer to player events. AddShopTips creates
 * hidden widgets and hands them to a manager, whose start routine waits for the account's
 * preferences, reads whether tips are off and only then subscribes. From there UpdateTriggered
 * drives the tips, and closing one records a preference, so that a later SetSubscribers can pass
 * over what has been seen. Fades run as routines, which Hint stops before it changes course.
 */
#include "game/tutorial/tips/ShopTips.h"

#include "engine/ui/Canvas.h"
#include "game/player/dialog/PlayerInteraction.h"
#include "game/player/hud/Crosshair.h"
#include "game/player/hud/PlayerUIManager.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;
using namespace StageFramework;

namespace Player::Tutorial
{
namespace
{

// A full alpha of 1 is gone in about a third of a second: frames of 0.02 s take off 0.06 each, so
// 17 of them.
constexpr float kFadePerSecond = 3;
constexpr double kSettlingSeconds = 1;

template <typename Kind>
Kind& AddTip(Canvas& canvas, std::string name)
{
    Widget& widget = canvas.Add<Text>(std::move(name));
    widget.SetShown(false);
    // Kind goes on the widget's own entity because Hint looks up its Widget there.
    return widget.GetEntity().Add<Kind>();
}

} // namespace

void Hint::Appear()
{
    // A fade still under way would go on lowering the alpha and hide the tip again.
    StopRoutines();
    GetEntity().Get<Widget>().SetAlpha(1);
    GetEntity().SetActive(true);
}

void Hint::Disable()
{
    // Two fades at once would each take off alpha in every frame.
    StopRoutines();
    if (GetEntity().IsActive())
        StartRoutine(FadeAway());
}

Base::Routine Hint::FadeAway()
{
    auto& widget = GetEntity().Get<Widget>();
    // The last step can go past 0, so the test is not for equality.
    while (widget.Alpha() > 0)
    {
        co_await Base::NextFrame();
        widget.SetAlpha(widget.Alpha() - kFadePerSecond * GetTime().Delta());
    }
    widget.SetShown(false);
}

Base::Routine EscapeHint::FillCaption()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    while (!globals.Backend)
        co_await Base::NextFrame();
    GetEntity().Get<Widget>().SetText(globals.Label(Kiv::Framework::FwLabel::EscKeyDescription));
}

// The three events of an entry share one type, so swapping them would still compile: keep to the
// field order of Tip.
TutorialManager::TutorialManager(Hint& dialogHint, Hint& cleanHint)
    : _tips{{{dialogHint, StaticDtos::DialogHintShown, ObservableType::NpcSelectable, ObservableType::NpcFocusReleased,
              ObservableType::NpcSelected},
             {cleanHint, StaticDtos::CleanHintShown, ObservableType::TaskAvailable, ObservableType::TaskUnfocused,
              ObservableType::TaskCompleted}}}
{
}

Base::Routine TutorialManager::Begin()
{
    while (!AccountDtosFrontend::Instance(GetWorld()))
        co_await Base::NextFrame();
    // Comes before OnEnterStore, which relies on the _disableHints set here. The call is virtual,
    // so on desktop it also switches the Escape tip.
    OnSettingsChanged();
    OnEnterStore();

    const auto& interaction = GetEntity().Get<PlayerInteraction>();
    while (!interaction.PlayerUI() || !interaction.PlayerUI()->Crosshair)
        co_await Base::NextFrame();
    co_await Base::Seconds(kSettlingSeconds);
    // Sent even when tips are off, since the early return in SetSubscribers does not end this
    // routine.
    GetWorld().Get<ObserverHandler>().InformObservers(ObservableType::PlayerLoaded);
}

void TutorialManager::OnSettingsChanged()
{
    // Without preferences the former value stays, which is false at first.
    if (const auto* preferences = AccountDtosFrontend::Instance(GetWorld()))
        _disableHints = preferences->GetBool(StaticDtos::HideTipsAndHints);
    if (_disableHints)
        UnSubscribeAll();
}

void TutorialManager::SetSubscribers()
{
    const auto* preferences = AccountDtosFrontend::Instance(GetWorld());
    if (_disableHints || !preferences)
        return;
    for (const Tip& tip : _tips)
        if (!preferences->GetBool(tip.preference))
            for (const ObservableType kind : {tip.offered, tip.declined, tip.followed})
                GetWorld().Get<ObserverHandler>().Subscribe(*this, kind);
}

void TutorialManager::UnSubscribeAll()
{
    for (const Tip& tip : _tips)
    {
        // This includes tips that SetSubscribers skipped, and at the start it can run before there
        // is a subscription.
        for (const ObservableType kind : {tip.offered, tip.declined, tip.followed})
            GetWorld().Get<ObserverHandler>().Unsubscribe(*this, kind);
        tip.hint->Disable(); // Nothing else would take it away now.
    }
}

void TutorialManager::UpdateTriggered(ObservableType observableType, Guest::Npc*)
{
    // For example, NpcSelectable shows the dialog tip. The first NpcFocusReleased turns isShown
    // from true to false and closes it; a second one finds false and does nothing. The offered
    // event stays subscribed, so the tip can come back.
    for (Tip& tip : _tips)
    {
        if (observableType == tip.offered)
        {
            tip.isShown = true;
            ShowTutorial(tip.preference, *tip.hint);
        }
        else if (observableType == tip.declined && std::exchange(tip.isShown, false))
        {
            CloseTutorial(*tip.hint);
        }
        else if (observableType == tip.followed)
        {
            // Otherwise the next offer in this visit would bring the tip back.
            GetWorld().Get<ObserverHandler>().Unsubscribe(*this, tip.offered);
            CloseTutorial(*tip.hint);
        }
    }
}

void TutorialManager::ShowTutorial(StaticDtos hintType, Hint& hintObject)
{
    _currentHint = hintType;
    hintObject.Appear();
}

void TutorialManager::CloseTutorial(Hint& hintObject)
{
    // Empty until a tip has been shown, so an event before that records nothing.
    if (_currentHint)
        Handle(AccountDtosFrontend::Instance(GetWorld()))->SetBool(*_currentHint, true);
    hintObject.Disable();
}

void DesktopTutorialManager::OnSettingsChanged()
{
    TutorialManager::OnSettingsChanged();
    // Needs the base call first, which refreshes _disableHints.
    ToggleEscapeHint(!_disableHints);
}

TutorialManager& AddShopTips(Entity& interaction)
{
    World& world = interaction.GetWorld();
    // Set inside the callback, so Assemble must have run it before the dereference at the end.
    TutorialManager* tips = nullptr;
    world.Assemble([&] {
        auto& canvas = interaction.AddChild("Tips").Add<Canvas>("Tips");
        auto& dialog = AddTip<Hint>(canvas, "dialog");
        auto& clean = AddTip<Hint>(canvas, "clean");
        auto& escape = AddTip<EscapeHint>(canvas, "escape");
        if (!IsTouchControlled(world))
        {
            tips = &interaction.Add<DesktopTutorialManager>(dialog, clean, escape);
            return;
        }
        for (const Hint* tip : {&dialog, &clean})
            tip->GetEntity().Get<Widget>().SetState("touch");
        tips = &interaction.Add<TouchTutorialManager>(dialog, clean);
    });
    return *tips;
}

} // namespace Player::Tutorial
