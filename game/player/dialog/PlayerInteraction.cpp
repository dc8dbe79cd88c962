/*
 * Turns looking at a guest into a conversation. A hover gives the guest the focus and an icon, a
 * click then hangs the option panel before the trainee and turns the view to it, and a routine
 * fades the panel as the trainee looks or steps away, until it closes. The tutorial's coach uses
 * the same icon and panel, but without the fading. `_focusedTransform` is what icon and panel are
 * aimed at, `_currentNpc` is the guest in focus, and `_isDialogOpen` keeps a hover from moving the
 * focus while a panel hangs. BindToHud has to find the HUD before a hover can start any of this.
 */
#include "game/player/dialog/PlayerInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Widget.h"
#include "game/guests/Npc.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/contact/ContactManager.h"
#include "game/player/dialog/DialogController.h"
#include "game/player/events/PauseManager.h"
#include "game/player/hud/PlayerUIManager.h"
#include "game/player/objects/PersonObjects.h"
#include "game/player/objects/UsableObjects.h"
#include "game/player/rig/FPSLookController.h"
#include "game/player/rig/PlayerBase.h"

#include <cmath>

using namespace Engine;

namespace Player
{
namespace
{

constexpr float kIdleSeconds = 10;
constexpr float kShortestFocusSeconds = 0.25f;

constexpr float kPanelDistanceMetres = 1.5f;
constexpr float kPanelBelowHeadMetres = 0.25f;
constexpr float kIconAboveHeadMetres = 0.2f;
constexpr float kCoachPanelHeightMetres = 1.7f;
constexpr float kCoachIconHeightMetres = 1.5f;

// The panel fades between these as the trainee looks or steps away.
constexpr float kFadeStartDegrees = 2.5f;
constexpr float kFadeEndDegrees = 5;
constexpr float kFadeStartMetres = 0.1f;
constexpr float kFadeEndMetres = 0.25f;

/// 1 up to `start` and 0 at `end`, not clamped beyond.
float Fading(float value, float start, float end)
{
    return value <= start ? 1 : 1 - (value - start) / (end - start);
}

} // namespace

Base::Routine PlayerInteraction::BindToHud()
{
    while (!(_playerUI = GetWorld().Single<UI::PlayerUIManager>()))
        co_await Base::NextFrame();
    _playerBase = GetWorld().Single<PlayerBase>();
    // Waits a frame even if the panel is there already. Hovering is listened to last, so no hover
    // can focus a guest before `_dialogUI` is set.
    do
        co_await Base::NextFrame();
    while (!_playerUI->DialogPanel);

    _dialogUI = _playerUI->DialogPanel;
    Listen(_dialogUI->OnCancelButton, [this] { CloseDialog(); });
    Listen(Handle(GetWorld().Single<FPSLookController>())->pointer.OnNpcHovered,
           [this](ObjectInteraction::ObjectNPC& body) { HoverNpc(body); });
    _isInitialized = true;
}

Guest::Npc* PlayerInteraction::FocusedNpc() const
{
    return _currentNpc && _currentNpc->GetEntity().IsActive() ? _currentNpc.Get() : nullptr;
}

void PlayerInteraction::OnEnterStore()
{
    CallAfter(0, [this] {
        GetWorld().Get<ObserverHandler>().Subscribe(*this, ObservableType::TaskCompleted);
        GetWorld().Get<ObserverHandler>().Subscribe(*this, ObservableType::DialogOptionSelected);
    });
}

void PlayerInteraction::UpdateTriggered(ObservableType observableType, Guest::Npc*)
{
    if (observableType == ObservableType::TaskCompleted)
        SetHasTaskCompleted(true);
    else if (observableType == ObservableType::DialogOptionSelected)
        SetHasOptionSelected(true);
}

void PlayerInteraction::OnUpdate()
{
    if (GetWorld().Get<Pause::PauseManager>().IsPaused())
        return;
    CountIdleTime();
    // The coach's panel has no fading routine to watch it, and needs no focused guest, so closing
    // it after a choice comes before the check for a guest.
    if (_isTutorialCoachSelected && _dialogUI->IsOptionSelected())
        CloseDialog();

    Guest::Npc* npc = FocusedNpc();
    if (!npc)
        return;
    const auto& guest = npc->State();
    // Open() still holds during the fade-out, so a click then opens nothing. IsOptionSelected()
    // holds until the next opening, so CloseDialog can be called on many frames in a row and has
    // to bear that.
    if (_dialogUI->Open() || !guest.IsNpcInSight() || !guest.IsWatchedByPlayerVertical() || guest.IsFollowing())
    {
        if (_dialogUI->IsOptionSelected())
            CloseDialog();
    }
    else if (Pointer::IsInteractionInputDown(GetWorld(), true) && npc->ContactManager().Ready())
    {
        OpenDialog();
        GetWorld().Get<ObserverHandler>().InformObservers(ObservableType::NpcSelected, npc);
    }
}

void PlayerInteraction::OnDestroy()
{
    // The controller outlives the scene, which can be left through the menu with the panel open.
    GetWorld().Get<Dialog::DialogController>().PickingOption = false;
}

void PlayerInteraction::CountIdleTime()
{
    _idleTimer += GetTime().Delta();
    // The exchange runs only past the limit and marks the report as made, so observers hear once
    // per idle spell, until RestartIdleIf clears the mark.
    if (_idleTimer > kIdleSeconds && !std::exchange(_hasInformedObservers, true))
        GetWorld().Get<ObserverHandler>().InformObservers(ObservableType::PlayerIdleTimer10);
}

void PlayerInteraction::RestartIdleIf(bool condition)
{
    if (!condition)
        return;
    _hasInformedObservers = false;
    _idleTimer = 0;
}

void PlayerInteraction::HoverNpc(ObjectInteraction::ObjectNPC& npcIObject)
{
    Guest::Npc& npc = npcIObject.Npc();
    if (_isDialogOpen || !npc.IsInitialized() || npc.State().IsExpelled())
        return;
    SetIsFocused(npc);
    StartRoutine(WaitOnUnHover(npcIObject));
}

void PlayerInteraction::SetIsFocused(Guest::Npc& npc)
{
    _currentNpc = npc;
    ShowIconOver(npc.Animator().GetEntity(), npc.Height());
}

Base::Routine PlayerInteraction::WaitOnUnHover(Handle<ObjectInteraction::ObjectNPC> body)
{
    co_await Base::Seconds(kShortestFocusSeconds);
    while (body && (body->IsHovered() || body->IsSelected() || _isDialogOpen))
        co_await Base::NextFrame();
    // Another guest may have taken the focus meanwhile, and this routine then leaves it alone. If
    // the body is gone, the match is with null, for a guest that went with it.
    if (_currentNpc == (body ? &body->Npc() : nullptr))
        ReleaseIsFocused();
}

void PlayerInteraction::ReleaseIsFocused()
{
    // Cleared ahead of CloseDialog, which then skips its steps for a current guest, but still
    // clears PickingOption if nothing was chosen.
    _currentNpc = nullptr;
    DropFocusTarget();
    if (_isDialogOpen)
        CloseDialog();
    GetWorld().Get<ObserverHandler>().InformObservers(ObservableType::NpcFocusReleased);
}

void PlayerInteraction::OpenDialog()
{
    Guest::Npc& npc = *_currentNpc;
    npc.ContactManager().DialogOpens();
    // The panel has to hang in place before it is activated, as fitting turns its canvas by that
    // position, and before the view turns to it. StartConversation precedes the options, so that a
    // choice finds its guest.
    HangPanel(npc.Height());
    GetWorld().Get<Dialog::DialogController>().StartConversation(npc);
    _dialogUI->ActivateSpeakOptions(npc);
    TurnToPanel();
    StopRoutine(_checkFocusedAngle);
    _checkFocusedAngle = StartRoutine(CheckFocusedAngle());
}

void PlayerInteraction::CloseDialog()
{
    const bool wasGuestDialog = _isDialogOpen && !_isTutorialCoachSelected;
    if (std::exchange(_isTutorialCoachSelected, false) || _currentNpc)
        _hasOptionSelected = false;
    // Holds only when the list is already hidden without a choice. A click on cancel arrives while
    // it is still open, and the conversation is then reset through PlayerChooseOption.
    if (_currentNpc && _dialogUI->IsDialogCanceled())
        _currentNpc->SpeechManager().ResetConversation();
    // Left standing, the flag would stall the eye-contact time of every guest.
    if (wasGuestDialog && !_dialogUI->IsOptionSelected())
        GetWorld().Get<Dialog::DialogController>().PickingOption = false;

    StopRoutine(_checkFocusedAngle);
    if (_dialogUI && _dialogUI->IsLive())
        _dialogUI->Close();
    _isDialogOpen = false;
    _playerBase->FocusRelease();
}

Base::Routine PlayerInteraction::CheckFocusedAngle()
{
    const Vec3 start = _playerBase->Head().Position();
    const float targetAngle = YawOf(_focusedTransform->Position() - start);
    float alpha = GetAlphaFocus(targetAngle, start, true);
    _dialogUI->FocusLevel(alpha);

    // A panel too faint to be worked counts as faded out: it could be neither seen nor closed, and its guest would
    // wait for a choice.
    while (FocusedNpc() && alpha >= Engine::kFaintestUsableAlpha)
    {
        co_await Base::NextFrame();
        // Closing the dialog would close the menu too.
        while (GetWorld().Get<Pause::PauseManager>().IsPaused())
            co_await Base::NextFrame();
        alpha = GetAlphaFocus(targetAngle, start, false);
        _dialogUI->FocusLevel(alpha);
    }

    CloseDialog();
    // A guest still in sight keeps the focus, so another click can reopen the panel.
    if (!FocusedNpc() || !FocusedNpc()->State().IsNpcInSight())
        ReleaseIsFocused();
}

// Opening at 30 degrees off sets `_angleStart` to 30, so the angle takes nothing away while the
// view swings in; once within 2.5 degrees, it is back at 2.5 and fading applies. The lower of
// angle and distance counts: 3.75 degrees gives 0.5, a head moved by 0.2 m gives 0.33, and the
// result is 0.33. Only yaw is compared, so looking up or down fades nothing.
float PlayerInteraction::GetAlphaFocus(float targetAngle, Vec3 startHeadPosition, bool initialOverShootCheck)
{
    const Entity& head = _playerBase->Head();
    const float degreesOff = std::abs(AngleBetween(targetAngle, YawOf(head.Forward())));

    // The view may still be turning towards the panel as it opens, and that must not count as looking away.
    if (initialOverShootCheck || degreesOff <= kFadeStartDegrees)
        _angleStart = std::max(kFadeStartDegrees, degreesOff);

    return std::min(Fading(degreesOff, _angleStart, kFadeEndDegrees),
                    Fading(glm::distance(startHeadPosition, head.Position()), kFadeStartMetres, kFadeEndMetres));
}

void PlayerInteraction::Set3DIconOnCoach()
{
    if (Entity* coach = Dialog::CoachOf(GetWorld()).CoachTransform())
        ShowIconOver(*coach, kCoachIconHeightMetres);
}

void PlayerInteraction::ReleaseCoachFocus()
{
    DropFocusTarget();
    if (_isDialogOpen && !_isTutorialCoachSelected)
        CloseDialog();
}

void PlayerInteraction::OpenCoachDialog()
{
    if (!_focusedTransform)
        return;
    _isTutorialCoachSelected = true;
    HangPanel(kCoachPanelHeightMetres);
    _dialogUI->ActivateSpeakOptionsCoach();
    TurnToPanel();
    // Comes after the activation, which ends a fade-out still running, because FocusLevel does
    // nothing during one. A finished fade-out leaves the canvas at 0.
    _dialogUI->FocusLevel(1);
}

void PlayerInteraction::ShowIconOver(Entity& target, float height)
{
    _focusedTransform = target;
    if (!_icon3D)
    {
        _icon3D = GetWorld().Spawn("ContactIcon", iconTemplate);
        _icon3D->Get<ObjectInteraction::MaterialColorChanger>().ToColor(inContactColor);
    }
    _icon3D->SetParent(&target);
    _icon3D->SetLocal({kUp * (height + kIconAboveHeadMetres)});
    _icon3D->SetActive(true);
}

void PlayerInteraction::DropFocusTarget()
{
    _focusedTransform = nullptr;
    // A frame later, so that whoever gets the focus in this frame keeps the icon.
    CallAfter(0, [this] {
        if (_icon3D && !_focusedTransform)
            _icon3D->SetActive(false);
    });
}

void PlayerInteraction::HangPanel(float headHeight)
{
    _isDialogOpen = true;
    _playerUI->EnableDialog(
        CalculateRelativePopupPoint(*_focusedTransform, headHeight - kPanelBelowHeadMetres, kPanelDistanceMetres));
}

// Aims from the eyes at a point at height `worldYPos` over the target, and goes the given distance
// along that line, however near the target is. With eyes at 1.65 m, a guest 3 m off and a height
// of 1.5 m, the panel hangs 1.5 m away at about 1.58 m.
Vec3 PlayerInteraction::CalculateRelativePopupPoint(const Entity& currentTransform, float worldYPos,
                                                    float distanceFromCamera) const
{
    const Vec3 eyes = _playerBase->Head().Position();
    return eyes + Normalized(Flattened(currentTransform.Position()) + kUp * worldYPos - eyes) * distanceFromCamera;
}

void PlayerInteraction::TurnToPanel()
{
    _playerBase->FocusSet(_dialogUI->CenterOrigin());
    Handle(GetWorld().Single<FPSLookController>())->ChangeControllerState(FPSLookController::LookMode::Cursor, true);
}

} // namespace Player
