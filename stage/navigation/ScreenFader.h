#pragma once

#include "base/NamedEnum.h"
#include "engine/scene/Entity.h"

namespace Engine
{
class Canvas;
class MeshRenderer;
class Picture;
} // namespace Engine

namespace StageFramework
{

KESTROW_NAMED_ENUM(FADESTATE, INACTIVE, FADING_IN, ACTIVE, FADING_OUT)

enum class GRAPHICMODE
{
    GUI,     ///< On a canvas of the fader's own, over the whole window.
    IMAGE,   ///< On the picture of `GraphicMainObject`.
    MATERIAL ///< On the mesh of `GraphicMainObject`.
};

struct ScreenFaderSettings
{
    bool startActive = true;
    /// For a whole fade, in game time.
    float fadeSpeedSeconds = 1.5f;
    GRAPHICMODE GraphicMode = GRAPHICMODE::GUI;
    Engine::Handle<Engine::Entity> GraphicMainObject;
    Engine::Color GUIColor{0, 0, 0, 1};
};

/// Covers and uncovers the view with one colour. To fade *in* is to cover.
/// A fade goes on from the present opacity, and ends the one before it without its closing event.
class ScreenFader final : public Engine::Component
{
public:
    /// The canvas order of the cover. Only what must be read even then lies above it.
    static constexpr int kCoverOrder = 1000;

    explicit ScreenFader(ScreenFaderSettings settings = {}) : _settings(std::move(settings)) {}

    /// Null when the world has none.
    [[nodiscard]] static ScreenFader* Instance(Engine::World& world);

    [[nodiscard]] float FadeSpeedSeconds() const { return _settings.fadeSpeedSeconds; }
    [[nodiscard]] FADESTATE CurrentState() const { return _state; }
    [[nodiscard]] float Alpha() const { return _alpha; }

    void FadeIn() { TriggerFadeSequence(true, false); }
    void FadeOut() { TriggerFadeSequence(false, false); }
    /// Covers, stays covered for `waitSeconds` with `OnPingPongBetween` halfway, and uncovers. It raises none of the
    /// other events, and is refused while the fader covers.
    void PingPong(float waitSeconds);

    Base::Event<> OnFadeInStart;
    Base::Event<> OnFadeInEnd;
    Base::Event<> OnFadeOutStart;
    Base::Event<> OnFadeOutEnd;
    Base::Event<> OnPingPongBetween;

    void OnCreate() override;

private:
    void InitializeGraphic();
    void UpdateGraphic(float alpha);
    void TriggerFadeSequence(bool fadeIn, bool isInstant);
    Base::Routine Fade(bool fadeIn, bool isInstant, bool raisesEvents);
    Base::Routine RunPingPong(float waitSeconds);

    ScreenFaderSettings _settings;
    FADESTATE _state = FADESTATE::INACTIVE;
    float _alpha = 0;
    Engine::Color _initColor;
    Engine::Handle<Engine::Canvas> _ownCanvas;
    Engine::Handle<Engine::Picture> _fadeImage;
    Engine::Handle<Engine::MeshRenderer> _fadeRenderer;
};

} // namespace StageFramework
