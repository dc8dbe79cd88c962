#pragma once

#include "base/NamedEnum.h"
#include "game/lobby/tv/PanelBase.h"

namespace Area
{

KESTROW_NAMED_ENUM(Locales, All, nl_NL, en_US, ar_JO)

struct SlideLocale
{
    std::string SlideSprite; ///< A picture of the lobby's general bundle.
    Locales Locale = Locales::All;
};

struct SlideData
{
    /// The narration's clip, which is also the key of its words in the dialog table.
    std::string SlideAudioName;
    std::vector<SlideLocale> SlideSprites;

    /// The picture for this locale, or else the one for all. Throws unless that is exactly one.
    [[nodiscard]] const std::string& SpriteFor(std::string_view locale) const;
};

/// The narrated slides that a trainee sees the first time at the TV.
class IntroPanel final : public PanelBase
{
public:
    IntroPanel(TVManager& tvManager, Engine::Group& group, Engine::AudioSource& narration,
               std::vector<SlideData> slides);

    void Init() override;
    void ToggleVisible(bool doShow) override;
    void UpdateState() override;

    void OnUpdate() override;

private:
    void LoadSlide();
    void ShowSlide(Engine::AudioClipPtr narration);
    void PauseManagerChanged(bool isPaused);

    void OnPrevious();
    void OnPlay();
    void OnPause();
    void OnRestart();
    void OnNext();
    void OnStop();

    Engine::AudioSource& _audioSource;
    std::vector<SlideData> _slideData;
    Engine::Picture& _slide;
    Engine::Text& _words;
    Engine::List& _dots;
    Engine::Button& _previousButton;
    Engine::Button& _restartButton;
    Engine::Button& _playButton;
    Engine::Button& _pauseButton;
    Engine::Button& _nextButton;
    Engine::Button& _stopButton;
    int _currentIdx = 0;
    /// The narration is silent by itself or by the pause button, so the end of a game pause must not start it.
    bool _isSlideDone = false;
};

} // namespace Area
