/*
 * Keeps the TV's top bar in line with the TV's state and passes its two buttons on. UpdateState
 * reads the focus and the current screen afresh on each call and stores nothing, so it has to be
 * called again whenever either changes. The buttons act through the TV manager, the stored
 * preferences and the navigator.
 */
#include "game/lobby/tv/HeaderPart.h"

#include "base/Text.h"
#include "game/lobby/tv/TVManager.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/navigation/Navigator.h"

using namespace StageFramework;

namespace Area
{

HeaderPart::HeaderPart(TVManager& tvManager, Engine::Group& group)
    : _tv(tvManager), _group(group), _headerText(group.Add<Engine::Text>("course")),
      _introButton(group.Add<Engine::Button>("tutorial"))
{
    Listen(_introButton.Clicked, [this] { OnIntroClicked(); });
    Listen(group.Add<Engine::Button>("leave").Clicked, [this] { OnLeaveClicked(); });
}

void HeaderPart::InitHeader()
{
    _introButton.SetText(GetWorld().Get<TrainingGlobals>().Label(Kiv::Framework::FwLabel::RestartTutorial));
}

void HeaderPart::UpdateState()
{
    using enum TVState::ScreenState;
    const TVState& state = _tv.State();
    // The intro screen shows the bar without a course name.
    const bool namesCourse = state.IsFocused && state.CurrentScreenState != Intro;
    _headerText.SetText(namesCourse ? Base::ToUpper(state.CurrentCourseName) : "");
    _introButton.SetShown(state.CurrentScreenState == SelectLesson);
    _group.SetShown(state.IsFocused);
}

void HeaderPart::OnIntroClicked()
{
    GetLog().Info("[TV] Restart tutorial from button on TV");
    _tv.PlayTvClick();
    AccountDtosFrontend& preferences = *AccountDtosFrontend::Instance(GetWorld());
    // Both completion flags are cleared before the tutorial scene is loaded, so that the scene
    // does not start with them still set.
    preferences.SetBool(StaticDtos::TutorialLevelCompleted, false);
    preferences.SetBool(StaticDtos::IntroductionCompleted, false);
    GetWorld().Get<TrainingGlobals>().Navigator->LoadTutorialScene();
}

void HeaderPart::OnLeaveClicked()
{
    _tv.PlayTvClick();
    _tv.ReleaseFocus();
}

} // namespace Area
