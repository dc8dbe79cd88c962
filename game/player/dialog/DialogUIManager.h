#pragma once

#include "game/player/hud/Widgets.h"
#include "model/DialogOptionPm.h"

namespace Engine
{
class Camera;
}
namespace Guest
{
class Npc;
}

namespace Dialog
{

/// The panel of things that the trainee can say, which hangs in the world in front of whoever is addressed.
class DialogUIManager final : public Engine::Component
{
public:
    DialogUIManager(Engine::Widget& dialogRoot, UI::ListPanel& dialogList, Engine::Button& cancel);

    Base::Event<> OnOpen;
    /// Raised first when the trainee cancels.
    Base::Event<> OnCancelButton;
    /// Raised when the list of any panel starts to close.
    [[nodiscard]] static Base::Event<>& OnClose(Engine::World& world);

    void ActivateSpeakOptions(Guest::Npc& currentNpc);
    void ActivateSpeakOptionsCoach();
    /// Sets the panel's opacity, unless it is fading out.
    void FocusLevel(float delta);
    void OptionSelected(int selectedIndex);
    void OnCancel();
    void Close();
    /// Clicks an option from code, and answers whether that chose it. An index outside the shown options, a list that
    /// does not take clicks yet, and a panel on which a choice was made already choose nothing.
    static bool ForceDialogChoice(Engine::World& world, int index);

    void OnUpdate() override;

    /// From opening until the fade-out has ended.
    [[nodiscard]] bool Open() const { return _open; }
    /// Stays true until the list opens again.
    [[nodiscard]] bool IsOptionSelected() const { return _isOptionSelected; }
    [[nodiscard]] bool IsDialogCanceled() const { return !_isOptionSelected && !_open; }
    /// Where the trainee's view is turned to.
    [[nodiscard]] Engine::Vec3 CenterOrigin() const { return GetEntity().Position(); }
    /// In the order shown.
    [[nodiscard]] const std::vector<Zel::Trainer::Backend::DialogOptionPm>& CurrentOptions() const
    {
        return _currentOptions;
    }

private:
    void Activate(std::vector<Zel::Trainer::Backend::DialogOptionPm> options);
    void FitToView();
    void FitToWindow(const Engine::Camera& camera);
    Base::Routine FadeCloseSequence();
    void Hide();
    [[nodiscard]] bool TakesClicks() const { return _open && !_isClosing && !_isOptionSelected; }

    Engine::Handle<Engine::Widget> _dialogRoot;
    Engine::Handle<UI::ListPanel> _dialogList;
    std::vector<Zel::Trainer::Backend::DialogOptionPm> _currentOptions;
    Engine::RoutineId _fadeCloseSequence{};
    bool _open = false;
    bool _isOptionSelected = false;
    bool _isClosing = false;
    Engine::Vec2 _fittedWindow{0};
};

} // namespace Dialog
