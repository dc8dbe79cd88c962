/*
 * Plays a row of slides, each with a picture, a line of text and a narration. LoadSlide requests
 * the clip for the current index, and ShowSlide fills in the rest and starts playback once the
 * clip is there. Two kinds of pause meet here: the panel's own button and the pause of the whole
 * game. The flag for a finished slide keeps them apart, so that the end of a game pause resumes
 * only what that pause had silenced.
 */
#include "game/lobby/tv/IntroPanel.h"

#include "backend/TrainerBackend.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "game/player/events/PauseManager.h"
#include "stage/BundleNames.h"

using namespace Engine;

namespace Area
{

const std::string& SlideData::SpriteFor(std::string_view locale) const
{
    // The exact locale goes first, then the entry for all. With pictures for All and nl_NL,
    // "nl_NL" gets its own and "en_US" gets the one for All.
    for (const std::string& wanted : {std::string(locale), Base::NameOf(Locales::All)})
    {
        const auto fits = [&](const SlideLocale& sprite) { return Base::NameOf(sprite.Locale) == wanted; };
        const auto count = std::ranges::count_if(SlideSprites, fits);
        if (count == 1)
            return std::ranges::find_if(SlideSprites, fits)->SlideSprite;
        // Duplicates for the wanted locale are an error and do not fall back to the picture for
        // all.
        if (count > 1)
            break;
    }
    throw Base::InvalidOperationError("The slide " + SlideAudioName + " needs exactly one picture for " +
                                      std::string(locale) + ".");
}

IntroPanel::IntroPanel(TVManager& tvManager, Group& group, AudioSource& narration, std::vector<SlideData> slides)
    : PanelBase(tvManager, group), _audioSource(narration), _slideData(std::move(slides)),
      _slide(group.Add<Picture>("slide")), _words(group.Add<Text>("words")), _dots(group.Add<List>("dots")),
      _previousButton(AddButton("previous", [this] { OnPrevious(); })),
      _restartButton(AddButton("restart", [this] { OnRestart(); })),
      _playButton(AddButton("play", [this] { OnPlay(); })), _pauseButton(AddButton("pause", [this] { OnPause(); })),
      _nextButton(AddButton("next", [this] { OnNext(); })), _stopButton(AddButton("stop", [this] { OnStop(); }))
{
    _pauseButton.SetShown(false);
}

void IntroPanel::Init()
{
    _nextButton.SetText(Label(FwLabel::NextButton));
    _stopButton.SetText(Label(FwLabel::StopLessonButton));
    Listen(GetWorld().Get<Pause::PauseManager>().OnPauseChange,
           [this](bool isPaused) { PauseManagerChanged(isPaused); });
}

void IntroPanel::ToggleVisible(bool doShow)
{
    // A hidden panel must not go on talking.
    if (!doShow)
        _audioSource.Stop();
    PanelBase::ToggleVisible(doShow);
}

void IntroPanel::UpdateState()
{
    // Each update starts the show again from the first slide, with the old picture and words
    // removed until the new ones are in.
    _currentIdx = 0;
    _slide.SetImage(nullptr);
    _words.SetText({});
    LoadSlide();
}

void IntroPanel::LoadSlide()
{
    // Without a clip, neither the play button nor the end of a pause can bring back the last slide's narration.
    _audioSource.SetClip(nullptr);
    _previousButton.SetInteractable(_currentIdx > 0);
    ShowPage(_dots, _currentIdx, static_cast<int>(_slideData.size()));
    // The bundle's name ends in the locale in lower case, such as "_en_us". An empty list of
    // slides makes the lookup by index throw.
    RequestAsset<AudioClip>(
        StageFramework::BundleNames::BackstageGeneral + "_" + Base::ToLower(Globals().CurrentLocale.Locale),
        _slideData.at(_currentIdx).SlideAudioName, [this](AudioClipPtr narration) { ShowSlide(std::move(narration)); });
}

void IntroPanel::ShowSlide(AudioClipPtr narration)
{
    const SlideData& slide = _slideData[_currentIdx];
    RequestPicture(slide.SpriteFor(Globals().CurrentLocale.Locale), _slide);
    // The dialog table may have no row for this clip; the slide then has no words but still plays.
    const auto* line = Globals().TrainerBackend->GetDialogsRowTest(slide.SlideAudioName);
    _words.SetText(line ? std::string(line->DialogText) : "");
    _audioSource.SetClip(std::move(narration));
    OnPlay();
}

void IntroPanel::OnUpdate()
{
    // During a game pause the source is silent as well. Without this return the slide would be
    // marked as done, and PauseManagerChanged would not resume it.
    if (GetWorld().Get<Pause::PauseManager>().IsPaused())
        return;
    _isSlideDone = !_audioSource.IsPlaying();
    _nextButton.SetState(_isSlideDone ? "highlighted" : "");
}

void IntroPanel::PauseManagerChanged(bool isPaused)
{
    // A narration that had ended, or that the trainee had paused by button, stays silent after a
    // game pause.
    if (_isSlideDone || !IsVisible())
        return;
    if (isPaused)
        _audioSource.Pause();
    else
        _audioSource.Resume();
}

void IntroPanel::OnPrevious()
{
    _tv.PlayTvClick();
    _currentIdx = std::max(_currentIdx - 1, 0);
    LoadSlide();
}

void IntroPanel::OnPlay()
{
    _tv.PlayTvClick();
    _playButton.SetShown(false);
    _pauseButton.SetShown(true);
    // Slides can load while nobody is using the TV, and then they stay silent.
    if (_tv.State().IsFocused)
        _audioSource.Play();
}

void IntroPanel::OnPause()
{
    _tv.PlayTvClick();
    _playButton.SetShown(true);
    _pauseButton.SetShown(false);
    _audioSource.Pause();
}

void IntroPanel::OnRestart()
{
    _audioSource.Stop();
    OnPlay();
}

void IntroPanel::OnNext()
{
    // With three slides, next on index 2 ends the show. OnStop plays its own click, so none is
    // played before it.
    if (_currentIdx + 1 >= std::ssize(_slideData))
        return OnStop();
    _tv.PlayTvClick();
    ++_currentIdx;
    LoadSlide();
}

void IntroPanel::OnStop()
{
    _tv.PlayTvClick();
    _tv.PanelClosed(Panel::Intro);
}

} // namespace Area
