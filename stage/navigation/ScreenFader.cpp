/*
 * Moves the opacity of one cover between 0 and 1 and draws it on a canvas of its own, an existing
 * picture or a mesh. OnCreate registers the fader in the world, picks the target and applies the
 * starting state at once. FadeIn, FadeOut and PingPong then share the Fade routine, which starts
 * from the current _alpha. Starting a sequence stops the one that runs, so two never write the
 * opacity together.
 */
#include "stage/navigation/ScreenFader.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Widgets.h"

namespace StageFramework
{

ScreenFader* ScreenFader::Instance(Engine::World& world)
{
    return world.Get<Engine::Handle<ScreenFader>>();
}

void ScreenFader::OnCreate()
{
    auto& instance = GetWorld().Get<Engine::Handle<ScreenFader>>();
    // The fader that registered first stays. A later one removes its own entity and leaves the
    // shared handle untouched.
    if (instance && instance != this)
    {
        GetLog().Warning(GetEntity().Name() +
                         ": There is already an ScreenFader present in this scene, there can be only one.");
        GetEntity().Destroy();
        return;
    }
    instance = this;
    // Has to come before the first fade, which needs the target and its colour. That fade is
    // instant but raises its events like others.
    InitializeGraphic();
    TriggerFadeSequence(_settings.startActive, true);
}

void ScreenFader::PingPong(float waitSeconds)
{
    // A fade-out may be interrupted by a ping-pong, which then covers again from the opacity
    // reached.
    if (_state == FADESTATE::FADING_IN || _state == FADESTATE::ACTIVE)
    {
        GetLog().Warning("@ScreenFader: Ping-Pong canceled, there is already fading happening (" +
                         Base::NameOf(_state) + ").");
        return;
    }
    StopRoutines();
    StartRoutine(RunPingPong(waitSeconds));
}

void ScreenFader::InitializeGraphic()
{
    // The picture and mesh modes need a GraphicMainObject that carries the matching component, as
    // it is used without a check.
    switch (_settings.GraphicMode)
    {
    case GRAPHICMODE::GUI:
        _ownCanvas = GetEntity().AddChild("Cover").Add<Engine::Canvas>("Cover", kCoverOrder);
        _fadeImage = _ownCanvas->Add<Engine::Picture>("cover");
        _initColor = _settings.GUIColor;
        break;
    case GRAPHICMODE::IMAGE:
        _fadeImage = _settings.GraphicMainObject->Get<Engine::Picture>();
        _initColor = _fadeImage->GetColor().value_or(_settings.GUIColor);
        break;
    case GRAPHICMODE::MATERIAL:
        _fadeRenderer = _settings.GraphicMainObject->Get<Engine::MeshRenderer>();
        _initColor = _fadeRenderer->EditMaterial().color;
        break;
    }
}

void ScreenFader::UpdateGraphic(float alpha)
{
    // The opacity overwrites the alpha of the configured colour, so a colour with alpha 0.5 still
    // fades up to 1.
    _alpha = _initColor.a = alpha;
    if (_fadeImage)
        _fadeImage->SetColor(_initColor);
    if (_fadeRenderer)
        _fadeRenderer->EditMaterial().color = _initColor;
    // A clear cover would still be blended over every pixel.
    if (_ownCanvas)
        _ownCanvas->SetShown(alpha > 0);
}

void ScreenFader::TriggerFadeSequence(bool fadeIn, bool isInstant)
{
    StopRoutines();
    StartRoutine(Fade(fadeIn, isInstant, true));
}

Base::Routine ScreenFader::Fade(bool fadeIn, bool isInstant, bool raisesEvents)
{
    const float target = fadeIn ? 1 : 0;
    // A ping-pong ends by itself. Any other cover stays until something has loaded.
    if (_fadeImage)
        _fadeImage->SetState(raisesEvents ? "loading" : "");
    if (raisesEvents)
        (fadeIn ? OnFadeInStart : OnFadeOutStart).Raise();
    if (!isInstant)
    {
        _state = fadeIn ? FADESTATE::FADING_IN : FADESTATE::FADING_OUT;
        while (_alpha != target)
        {
            // The step is the frame's share of a whole fade: 0.015 s of 1.5 s gives 0.01, so about
            // 100 frames from 0 to 1, and half as many from 0.5. The exact comparison above relies
            // on MoveTowards landing on the target.
            UpdateGraphic(Engine::MoveTowards(_alpha, target, GetTime().Delta() / _settings.fadeSpeedSeconds));
            co_await Base::NextFrame();
        }
    }
    UpdateGraphic(target);
    // Set before the closing event, so that a listener already sees the final state.
    _state = fadeIn ? FADESTATE::ACTIVE : FADESTATE::INACTIVE;
    if (raisesEvents)
        (fadeIn ? OnFadeInEnd : OnFadeOutEnd).Raise();
}

Base::Routine ScreenFader::RunPingPong(float waitSeconds)
{
    co_await Fade(true, false, false);
    // The wait is split around the event: with 3 seconds it comes 1.5 seconds after the cover is
    // complete.
    co_await Base::Seconds(waitSeconds / 2);
    OnPingPongBetween.Raise();
    co_await Base::Seconds(waitSeconds / 2);
    co_await Fade(false, false, false);
}

} // namespace StageFramework
