/*
 * Turns the TV's current screen state into one hint with a matching icon, each time the screen
 * saver is shown. The state outlives the loss of focus, so the hint can follow from it.
 */
#include "game/lobby/tv/ScreenSaverPanel.h"

namespace Area
{

void ScreenSaverPanel::UpdateState()
{
    const auto show = [this](FwLabel label, const char* icon) {
        _hintText.SetText(Label(label));
        // The icon's name travels as the text's state.
        _hintText.SetState(icon);
    };

    using enum TVState::ScreenState;
    switch (_tv.State().CurrentScreenState)
    {
    case Intro: return show(FwLabel::InstructionIntro, "circle-play");
    case SelectLesson: return show(FwLabel::SelectLesson, "pointer");
    case LessonSelected: return show(FwLabel::StartLesson, "door-open");
    case Feedback:
    case Result: return show(FwLabel::SeeScores, "gauge");
    case NoCourses: return show(FwLabel::MenuNoCourses, "info");
    }
}

} // namespace Area
