/*
 * Builds the tutorial's overlay and animates it. `OnCreate` assembles the widgets, and a routine
 * begun in `OnStart` hangs the arrow from the trainee's head once the rig is ready. Showing and
 * hiding go through `GetHintObject`, which picks the picture for the device; control hints also
 * move the banner. Slides and fades run as routines that start from the widget's present size or
 * alpha.
 */
#include "game/tutorial/hints/HintManager.h"

#include "base/Errors.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/player/rig/PlayerBase.h"
#include "game/tutorial/Services.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;
using namespace StageFramework;

namespace Tutorial
{
namespace
{

// The banner's height, as its screen reads it.
constexpr float kBannerIn = 100;
constexpr float kBannerOut = -100;
constexpr float kBannerSlideSeconds = 1;
constexpr float kBannerTextSeconds = 0.5f;

const Vec2 kProgressBarSize{180, 10};
constexpr float kProgressSeconds = 3;

/// From the eyes: below the middle of the view, and tipped up so that it is not seen edge-on.
const Vec3 kArrowPlace{0, -0.2f, 0.6f};
constexpr float kArrowTiltDegrees = -30;
constexpr WorldPanel kArrowPanel{.units = {256, 256}, .widthMetres = 0.16f, .onTop = true};

} // namespace

HintManager* HintManager::Instance(World& world)
{
    return FindInstance<HintManager>(world, "HintManager");
}

void HintManager::OnCreate()
{
    // Both sets of pictures are built on every device; this flag decides which set is used.
    _isTouch = IsTouchControlled(GetWorld());
    GetWorld().Assemble([this] {
        auto& canvas = GetEntity().AddChild("Screen").Add<Canvas>("Tutorial");
        _hintsContainer = canvas.Add("hints");
        _touchCanvas = _hintsContainer->Add("touch");
        // The names must follow the order of `HintType`, whose value is the index into the array:
        // `MouseAll` is 2, so its picture comes third.
        _mouseKeyboardHints = AddControlHints(*_hintsContainer, {"keysUp", "keysLeft", "mouseAll", "mouseBoth"});
        _touchHints = AddControlHints(*_touchCanvas, {"stickUp", "stickLeft", "swipeAll", "swipeBoth"});

        _topPanel = canvas.Add("banner");
        _topPanel->SetSize({0, kBannerOut});
        _stageExplanation = _topPanel->Add<Text>("instruction");
        _stageExplanation->SetShown(false);

        InitProgress(canvas.Add("progress"));
        AddArrow();
    });
}

HintManager::ControlHints HintManager::AddControlHints(Widget& group,
                                                       const std::array<const char*, kControlHints>& names)
{
    ControlHints hints;
    for (std::size_t i = 0; i < kControlHints; ++i)
        hints[i] = GetEntity().Add<HintImage>(group.Add(names[i]));
    return hints;
}

void HintManager::AddArrow()
{
    _arrowContainer = GetEntity().AddChild("ArrowContainer");
    Entity& pivot = _arrowContainer->AddChild("Pivot");
    // Tips the panel by a quarter turn so that it lies flat, and turning the pivot about its y
    // axis swings the arrow like a compass needle.
    Entity& sheet = pivot.AddChild("Sheet", {.rotation = AxisAngle(kRight, 90)});
    _arrowHint = GetEntity().Add<Hint3D>(pivot, sheet.Add<Canvas>("TutorialArrow", kArrowPanel).Add<Picture>("arrow"));
}

Base::Routine HintManager::HangArrowBeforeTrainee()
{
    // The head is asked for only once the rig is initialized, so this waits one frame at a time.
    while (!TraineeOf(GetWorld()).IsInitialized())
        co_await Base::NextFrame();
    _arrowContainer->SetParent(&TraineeOf(GetWorld()).Head());
    // Set after the parent, so that place and tilt are relative to the head.
    _arrowContainer->SetLocal({kArrowPlace, AxisAngle(kRight, kArrowTiltDegrees)});
}

void HintManager::InitProgress(Widget& bar)
{
    bar.Add<Text>("caption", GetWorld().Get<TrainingGlobals>().Label(Kiv::Framework::FwLabel::TutorialProgressLabel));
    bar.Add("Back").SetSize(kProgressBarSize);
    _progressMaxWidth = kProgressBarSize.x;
    _progressFill = bar.Add("fill");
    _progressFill->SetSize({0, kProgressBarSize.y});
}

void HintManager::SetProgress(int percentage)
{
    // With the bar 180 wide, 50 percent gives 180 / 100 * 50 = 90, and anything above 100 is cut
    // to the full 180.
    const float width = _progressMaxWidth / 100 * static_cast<float>(std::min(percentage, 100));
    // Two tweens would both write the width, so the old one ends here and the new one goes on from
    // the width reached.
    StopRoutine(_progressTween);
    _progressTween =
        StartRoutine(Tween(GetTime(), _progressFill->Size().x, width, kProgressSeconds, Ease::Out, [this](float now) {
            _progressFill->SetSize({now, kProgressBarSize.y});
        }));
}

HintImage& HintManager::GetHintObject(HintType hintType) const
{
    const auto index = static_cast<std::size_t>(hintType);
    if (hintType == HintType::Arrow3D)
        return *_arrowHint;
    // The arrow, value 4, has been dealt with, which leaves 0 to 3 as valid. A negative value
    // turns into a huge index in the cast and is caught here as well.
    if (index >= kControlHints)
        throw Base::NotImplementedError("Couldn't find Hint Object for type: " +
                                        std::to_string(static_cast<int>(hintType)));
    return *(_isTouch ? _touchHints : _mouseKeyboardHints)[index];
}

void HintManager::ShowHint(HintType hintType)
{
    GetHintObject(hintType).Show();
    if (hintType != HintType::Arrow3D)
        FadeInStageExplanation();
}

void HintManager::HideHint(HintType hintType)
{
    GetHintObject(hintType).Hide();
    if (hintType != HintType::Arrow3D)
        StartRoutine(FadeOutStageExplanation(0));
}

void HintManager::HideHintWithDelay(HintType hint, float delaySeconds)
{
    CallAfter(delaySeconds, [this, hint] { HideHint(hint); });
}

void HintManager::HideAllHints()
{
    using enum HintType;
    for (const HintType hint : {MoveForward, MoveLeft, MouseAll, MouseBoth, Arrow3D})
        HideHint(hint);
}

void HintManager::ShowStageExplanation(std::string text)
{
    // The text changes at once even when the banner is already up, in which case the next call
    // does nothing.
    _stageExplanation->SetText(std::move(text));
    FadeInStageExplanation();
}

void HintManager::FadeInStageExplanation()
{
    // The text's active state stands for the whole banner, so calls made while it is up start no
    // second slide.
    if (_stageExplanation->GetEntity().IsActiveSelf())
        return;
    _stageExplanation->SetAlpha(0);
    _stageExplanation->SetShown(true);
    StartRoutine(BringBanner());
}

// The text waits for the banner to arrive: 1 s of sliding and 0.5 s of fading, 1.5 s in all.
Base::Routine HintManager::BringBanner()
{
    co_await SlideBanner(kBannerIn);
    co_await FadeBannerText(1);
}

// Reverses `BringBanner` after the delay. The text is switched off last, because its active state
// tells others that the banner is still up.
Base::Routine HintManager::FadeOutStageExplanation(float delay)
{
    co_await Base::Seconds(delay);
    co_await FadeBannerText(0);
    co_await SlideBanner(kBannerOut);
    _stageExplanation->SetShown(false);
}

Base::Routine HintManager::SlideBanner(float to)
{
    // The duration is fixed whatever the distance, so a slide from 0 to 100 takes as long as one
    // from -100.
    return Tween(GetTime(), _topPanel->Size().y, to, kBannerSlideSeconds, Ease::Out, [this](float height) {
        _topPanel->SetSize({0, height});
    });
}

Base::Routine HintManager::FadeBannerText(float to)
{
    return Tween(GetTime(), _stageExplanation->Alpha(), to, kBannerTextSeconds, Ease::Out,
                 [this](float alpha) { _stageExplanation->SetAlpha(alpha); });
}

void HintManager::HideHintsUI(bool doHide)
{
    // Hides the containers and not the hints, so each hint keeps its own shown state for when the
    // menu closes. The banner and the progress bar lie outside them and stay.
    _hintsContainer->SetShown(!doHide);
    _arrowContainer->SetActive(!doHide);
}

void HintManager::OnUpdateSettings()
{
    // Without preferences, or on a device without touch, the layout stays as it is.
    if (const auto* preferences = AccountDtosFrontend::Instance(GetWorld()); preferences && _isTouch)
        _touchCanvas->SetState(preferences->GetBool(StaticDtos::MoveControllerPositionRight) ? "mirrored" : "");
}

} // namespace Tutorial
