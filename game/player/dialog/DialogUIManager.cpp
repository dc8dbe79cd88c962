#include "game/player/dialog/DialogUIManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "game/guests/Npc.h"
#include "game/player/dialog/DialogController.h"
#include "game/player/hud/PlayerUIManager.h"

namespace Dialog
{
namespace
{

constexpr float kFadeOutPerSecond = 1.5f;
constexpr float kInvisibleAlpha = 0.01f;
constexpr float kNarrowestLayoutUnits = 1280;
constexpr float kSmallScreenLines = 540;

struct PanelEvents
{
    Base::Event<> OnClose;
};

} // namespace

DialogUIManager::DialogUIManager(Engine::Widget& dialogRoot, UI::ListPanel& dialogList, Engine::Button& cancel)
    : _dialogRoot(dialogRoot), _dialogList(dialogList)
{
    dialogList.OnSelectedIndex = [this](int index) { OptionSelected(index); };
    Listen(cancel.Clicked, [this] { OnCancel(); });
}

Base::Event<>& DialogUIManager::OnClose(Engine::World& world)
{
    return world.Get<PanelEvents>().OnClose;
}

void DialogUIManager::ActivateSpeakOptions(Guest::Npc& currentNpc)
{
    Activate(currentNpc.GetDialogOptions());
}

void DialogUIManager::ActivateSpeakOptionsCoach()
{
    Activate(CoachOf(GetWorld()).GetDialogOptions());
}

void DialogUIManager::Activate(std::vector<DialogOptionPm> options)
{
    StopRoutine(_fadeCloseSequence);
    _isClosing = false;
    OnOpen.Raise();
    FitToView();
    _dialogRoot->SetShown(true);
    _dialogRoot->SetInteractable(true);

    _currentOptions = std::move(options);
    std::vector<std::string> texts;
    for (const DialogOptionPm& option : _currentOptions)
        texts.push_back(option.OptionText);
    _dialogList->SetupList(texts, 0);
    _open = true;
    _isOptionSelected = false;
}

void DialogUIManager::FitToView()
{
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (!camera)
        return;
    // The trainee looks a little down at it.
    Engine::Canvas& canvas = *_dialogRoot->GetCanvas();
    canvas.GetEntity().SetRotation(Engine::Facing(CenterOrigin() - camera->GetEntity().Position()));
    FitToWindow(*camera);
}

void DialogUIManager::OnUpdate()
{
    // A window that is resized, or a phone that is turned, while the trainee chooses must not cut the options off.
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (_open && camera && GetWorld().Get<Engine::Display>().size != _fittedWindow)
        FitToWindow(*camera);
}

void DialogUIManager::FitToWindow(const Engine::Camera& camera)
{
    _fittedWindow = GetWorld().Get<Engine::Display>().size;
    Engine::Canvas& canvas = *_dialogRoot->GetCanvas();

    // The screen learns how much of the canvas is in view. Below the narrowest layout, the whole panel shrinks.
    const Engine::Vec2 units = canvas.Panel()->units;
    const float visibleWidth = camera.Aspect() * units.y;
    canvas.GetEntity().SetLocalScale(Engine::Vec3(std::min(1.0f, visibleWidth / kNarrowestLayoutUnits)));
    _dialogRoot->SetSize({std::clamp(visibleWidth, kNarrowestLayoutUnits, units.x), units.y});
    _dialogRoot->SetState(GetWorld().Get<Engine::Display>().size.y < kSmallScreenLines ? "small" : "");
}

// The canvas fades, not the widgets on it. A panel's picture is drawn anew whenever anything on it changes, which
// costs a software renderer some 20 ms a frame at the size of this one; the canvas's own alpha only tints the picture.
void DialogUIManager::FocusLevel(float delta)
{
    if (!_isClosing)
        _dialogRoot->GetCanvas()->SetAlpha(delta);
}

void DialogUIManager::OptionSelected(int selectedIndex)
{
    if (!TakesClicks())
        return;
    GetWorld().Get<DialogController>().PlayerChooseOption(_currentOptions.at(static_cast<std::size_t>(selectedIndex)));
    _isOptionSelected = true;
}

void DialogUIManager::OnCancel()
{
    if (!TakesClicks())
        return;
    OnCancelButton.Raise();
    GetWorld().Get<DialogController>().PlayerChooseOption(std::nullopt);
    Close();
}

void DialogUIManager::Close()
{
    if (_isClosing || !_open)
        return;
    OnClose(GetWorld()).Raise();
    _dialogRoot->SetInteractable(false);
    if (_dialogRoot->GetCanvas()->Alpha() <= kInvisibleAlpha)
        Hide();
    else
        _fadeCloseSequence = StartRoutine(FadeCloseSequence());
}

Base::Routine DialogUIManager::FadeCloseSequence()
{
    _isClosing = true;
    Engine::Canvas& canvas = *_dialogRoot->GetCanvas();
    while (canvas.Alpha() > 0)
    {
        canvas.SetAlpha(canvas.Alpha() - kFadeOutPerSecond * GetTime().Delta());
        co_await Base::NextFrame();
    }
    Hide();
}

void DialogUIManager::Hide()
{
    _open = _isClosing = false;
    _dialogRoot->GetCanvas()->SetAlpha(0);
    _dialogRoot->SetShown(false);
}

bool DialogUIManager::ForceDialogChoice(Engine::World& world, int index)
{
    const auto* hud = world.Single<UI::PlayerUIManager>();
    if (!hud || !hud->DialogPanel)
    {
        world.GetLog().Warning("Dialog Choices Panel not yet created.");
        return false;
    }
    DialogUIManager& panel = *hud->DialogPanel;
    if (!panel.TakesClicks())
        return false;
    panel._dialogList->ExternalClickElement(index);
    return panel._isOptionSelected;
}

} // namespace Dialog
