/*
 * Shows one lesson's outcome and lets the trainee page through the feedback. UpdateState takes the
 * selected lesson and fills the header, the gauge and the tabs; from then on SelectTab is the
 * single place that switches between speakers, whether a tab or the next button asked for it. The
 * tab index is shared by all of this: guests take 0 up to their count, and the coach takes the
 * index equal to that count.
 */
#include "game/lobby/tv/FeedbackPanel.h"

#include "backend/TrainerBackend.h"
#include "engine/render/Model.h"
#include "engine/scene/Tween.h"
#include "stage/BundleNames.h"

using namespace Engine;
using namespace Kiv::Framework;
using Base::Decimal;

namespace Area
{
namespace
{

const std::string kGuestImagePrefix = "portrait_";

constexpr float kNeedleSeconds = 1;

constexpr Decimal kNeutralFrom{65, 2};
constexpr Decimal kHappyFrom{75, 2};
constexpr Decimal kThrilledFrom{97, 2};

Tab& AddCoachTab(Group& panel, std::function<void()> onSelected)
{
    Group& row = panel.Add("coachTab");
    return row.GetEntity().Add<Tab>(row, std::move(onSelected));
}

} // namespace

// The order of the tests matters, since a low score makes a guest sad whether or not the round was
// passed. A score of 0.80 gives Happy when passed but Neutral when not, and exactly 0.97 already
// gives Thrilled if passed.
GuestEmotion EmotionOf(Decimal score, bool isPassed)
{
    if (score < kNeutralFrom)
        return GuestEmotion::Sad;
    if (score < kHappyFrom || !isPassed)
        return GuestEmotion::Neutral;
    return score < kThrilledFrom ? GuestEmotion::Happy : GuestEmotion::Thrilled;
}

GuestFeedbackTab::GuestFeedbackTab(Group& row, const std::string& guestName, std::function<void()> onSelected)
    : Tab(row, std::move(onSelected)), _portrait(row.Add<Picture>("face"))
{
    row.SetText(guestName);
}

void GuestFeedbackTab::OnStart()
{
    // The row's text, set by the constructor, doubles as the key of the picture: a guest called
    // "Ann" is looked up as "portrait_Ann". Changing the text before this runs would change the
    // face.
    GetWorld().Get<StageFramework::TrainingGlobals>().ResourceHelper->GetAsset<Image>(
        StageFramework::BundleNames::BackstageGeneral, kGuestImagePrefix + _row.GetText(), *this,
        [this](std::shared_ptr<const Image> image) { _portrait.SetImage(std::move(image)); });
}

// The coach tab is made once, before any feedback is known, so its callback reads the number of
// guests at the moment of the click.
FeedbackPanel::FeedbackPanel(TVManager& tvManager, Group& group)
    : PanelBase(tvManager, group), _levelHeader(group.Add<Text>("lesson")), _levelText(group.Add<Text>("mission")),
      _gauge(group.Add<Picture>("gauge")), _tabContainer(group.Add<List>("tabs")),
      _coachFeedbackTab(AddCoachTab(group, [this] { SelectTab(static_cast<int>(_guestLines.size())); })),
      _feedbackHeader(group.Add<Text>("speaker")), _guestFeedbackContainer(group.Add("guest")),
      _guestImage(_guestFeedbackContainer.Add<Picture>("portrait")),
      _guestEmotion(_guestFeedbackContainer.Add<Picture>("emotion")),
      _guestFeedbackText(_guestFeedbackContainer.Add<Text>("line")), _coachFeedbackContainer(group.Add("coach")),
      _coachFeedbackLines(_coachFeedbackContainer.Add<List>("lines")),
      _nextButton(AddButton("next", [this] { OnNextClicked(); }))
{
}

void FeedbackPanel::Init()
{
    _nextButton.SetText(Label(FwLabel::NextButton));
    _gauge.SetText(Label(FwLabel::Score));
}

void FeedbackPanel::UpdateState()
{
    // Stands in when no lesson is selected, which empties the texts and the feedback. It has to
    // outlive the reference below.
    const ILessonInfo none;
    const ILessonInfo& lesson = _tv.Selection().SelectedLevel ? *_tv.Selection().SelectedLevel : none;
    _levelHeader.SetText(lesson.Title);
    _levelText.SetText(lesson.Mission);
    SetLessonScore(lesson.LessonId, lesson.Result);
    SetFeedback(lesson.Result);
}

void FeedbackPanel::OnEnable()
{
    StartRoutine(Tween(GetTime(), 0, 1, kNeedleSeconds, Ease::Out, [this](float swing) { _gauge.SetFill(swing); }));
}

void FeedbackPanel::SetLessonScore(const std::string& lessonId, const LessonResult& result)
{
    // Keeps its default value when there is no score or the list of objectives is empty, which
    // also avoids a division by zero.
    Decimal mean;
    if (result.LessonScore && result.LessonScore->Objectives && !result.LessonScore->Objectives->empty())
    {
        // In a failed lesson a strong objective must not make up for a weak one, or the gauge would say "passed".
        const auto& content = *Globals().TrainerBackend;
        Decimal sum;
        // Take a failed lesson with scores 1.0 and 0.4 and both thresholds at 0.6. The first is
        // capped to 0.6, so the mean is 0.5 instead of 0.7.
        for (const ObjectiveResult& objective : *result.LessonScore->Objectives)
            sum += result.Status.IsPassed()
                       ? objective.Score
                       : std::min(objective.Score, content.GetLessonObjectiveThreshold(lessonId, objective.Id));
        mean = sum / std::ssize(*result.LessonScore->Objectives);
    }
    // Maps 0 to -90 degrees, 0.5 to 0 and 1 to 90.
    _gauge.SetAngle(180 * mean.ToFloat() - 90);
    _gauge.SetState(StatusLook(result.Status));
}

void FeedbackPanel::SetFeedback(const LessonResult& result)
{
    _guestLines = result.GuestFeedback.value_or(std::vector<FeedbackLine>());
    // These pointers refer to tabs in the container, so they are dropped together with its rows.
    _guestFeedbackTabs.clear();
    _tabContainer.Clear();
    // Each callback keeps its own copy of the index, which matches the guest's place in the lines.
    for (int i = 0; i < std::ssize(_guestLines); ++i)
        _guestFeedbackTabs.push_back(
            &AddElement<GuestFeedbackTab>(_tabContainer, _guestLines[i].Id, [this, i] { SelectTab(i); }));

    _coachFeedbackLines.Clear();
    for (const FeedbackLine& line : result.CoachFeedback.value_or(std::vector<FeedbackLine>()))
        _coachFeedbackLines.AddRow<Text>(line.Feedback).SetState(Base::NameOf(line.Type));

    // Otherwise the last lesson's portrait could remain while a new one is being fetched.
    _guestImage.SetImage(nullptr);
    if (_guestLines.empty())
        ClearFeedback();
    else
        SelectTab(0);
}

void FeedbackPanel::ClearFeedback()
{
    // With no guests, 0 is also the coach's index, so the next click on the button closes the
    // panel.
    _currentGuestFeedbackIdx = 0;
    _coachFeedbackTab.ToggleSelected(false);
    _nextButton.SetText(Label(FwLabel::CloseButton));
    _feedbackHeader.SetText({});
    _guestFeedbackContainer.SetShown(false);
    _coachFeedbackContainer.SetShown(false);
}

void FeedbackPanel::SelectTab(int tabIdx)
{
    _tv.PlayTvClick();
    _currentGuestFeedbackIdx = tabIdx;
    // With three guests, indices 0 to 2 are theirs and 3 is the coach's. Only a guest's index may
    // be used to look up a line further down.
    const bool isCoach = tabIdx == std::ssize(_guestLines);
    for (int i = 0; i < std::ssize(_guestFeedbackTabs); ++i)
        _guestFeedbackTabs[i]->ToggleSelected(i == tabIdx);
    _coachFeedbackTab.ToggleSelected(isCoach);

    _nextButton.SetText(Label(isCoach ? FwLabel::CloseButton : FwLabel::NextButton));
    _guestFeedbackContainer.SetShown(!isCoach);
    _coachFeedbackContainer.SetShown(isCoach);
    if (isCoach)
        _feedbackHeader.SetText(Label(FwLabel::CoachFeedback));
    else
        ShowGuest(_guestLines[tabIdx]);
}

void FeedbackPanel::ShowGuest(const FeedbackLine& line)
{
    _feedbackHeader.SetText(line.Id);
    _guestFeedbackText.SetText(line.Feedback);
    // The type of the line, and not its score, tells whether this guest passed the trainee.
    _guestEmotion.SetState(Base::NameOf(EmotionOf(line.Score, line.Type == FeedbackType::Top)));
    RequestPicture(kGuestImagePrefix + line.Id, _guestImage);
}

void FeedbackPanel::OnNextClicked()
{
    // With two guests the clicks lead from 0 to 1, then to the coach at 2, and the one after that
    // closes the panel. SelectTab plays its own click sound, so this branch plays none.
    if (_currentGuestFeedbackIdx < std::ssize(_guestLines))
        return SelectTab(_currentGuestFeedbackIdx + 1);
    _tv.PlayTvClick();
    _tv.PanelClosed(Panel::Feedback);
}

} // namespace Area
