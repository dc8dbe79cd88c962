#pragma once

#include "game/tutorial/hints/Hints.h"

namespace Tutorial
{

/// The tutorial's aids on screen: pictures of the controls, the arrow, the banner with the stage's instruction, and the
/// progress bar. Their looks are the screens "Tutorial" and "TutorialArrow".
class HintManager final : public Engine::Component
{
public:
    enum class HintType
    {
        MoveForward,
        MoveLeft,
        MouseAll,  ///< Looking in all four directions.
        MouseBoth, ///< Looking to both sides.
        Arrow3D
    };

    /// Null, with a warning, outside the tutorial.
    [[nodiscard]] static HintManager* Instance(Engine::World& world);

    // The banner comes with any hint but the arrow, and goes with any.
    void ShowHint(HintType hintType);
    void HideHint(HintType hintType);
    void HideHintWithDelay(HintType hint, float delaySeconds);
    void HideAllHints();
    /// The one that suits the device. Throws `Base::NotImplementedError` for an unknown type.
    [[nodiscard]] HintImage& GetHintObject(HintType hintType) const;
    void SetArrow3DTarget(Engine::Entity& target) { _arrowHint->Set3DArrowTarget(target); }

    void ShowStageExplanation(std::string text);
    void SetProgress(int percentage);

    /// Takes the pictures and the arrow away while the menu is open, and brings them back.
    void HideHintsUI(bool doHide);
    /// Moves the touch hints to the side that the joystick is on.
    void OnUpdateSettings();

    void OnCreate() override;
    void OnStart() override { StartRoutine(HangArrowBeforeTrainee()); }

private:
    static constexpr std::size_t kControlHints = static_cast<std::size_t>(HintType::Arrow3D);
    using ControlHints = std::array<Engine::Handle<HintImage>, kControlHints>;

    ControlHints AddControlHints(Engine::Widget& group, const std::array<const char*, kControlHints>& names);
    void AddArrow();
    Base::Routine HangArrowBeforeTrainee();
    void InitProgress(Engine::Widget& bar);
    void FadeInStageExplanation();
    Base::Routine BringBanner();
    Base::Routine FadeOutStageExplanation(float delay);
    Base::Routine SlideBanner(float to);
    Base::Routine FadeBannerText(float to);

    ControlHints _mouseKeyboardHints;
    ControlHints _touchHints;
    Engine::Handle<Hint3D> _arrowHint;
    Engine::Handle<Engine::Widget> _hintsContainer;
    Engine::Handle<Engine::Entity> _arrowContainer;
    Engine::Handle<Engine::Widget> _touchCanvas;
    Engine::Handle<Engine::Widget> _topPanel;
    Engine::Handle<Engine::Text> _stageExplanation;
    Engine::Handle<Engine::Widget> _progressFill;
    Engine::RoutineId _progressTween{};
    float _progressMaxWidth = 0;
    bool _isTouch = false;
};

using HintType = HintManager::HintType;

} // namespace Tutorial
