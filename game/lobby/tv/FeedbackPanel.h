#pragma once

#include "game/lobby/tv/PanelBase.h"

namespace Area
{

KESTROW_NAMED_ENUM(GuestEmotion, Sad, Neutral, Happy, Thrilled)

/// How a guest feels about a round. One who did not pass the trainee is never happy.
[[nodiscard]] GuestEmotion EmotionOf(Base::Decimal score, bool isPassed);

/// A guest's name and face.
class GuestFeedbackTab final : public Tab
{
public:
    GuestFeedbackTab(Engine::Group& row, const std::string& guestName, std::function<void()> onSelected);

    void OnStart() override;

private:
    Engine::Picture& _portrait;
};

/// The result of the selected lesson: a gauge, what each guest said, and last the coach's praise and tips.
class FeedbackPanel final : public PanelBase
{
public:
    FeedbackPanel(TVManager& tvManager, Engine::Group& group);

    void Init() override;
    void UpdateState() override;

    void OnEnable() override;

private:
    using FeedbackLine = Kiv::Framework::FeedbackLine;

    void SetLessonScore(const std::string& lessonId, const Kiv::Framework::LessonResult& result);
    void SetFeedback(const Kiv::Framework::LessonResult& result);
    void ClearFeedback();
    /// The guests' tabs come first, and the coach's after them.
    void SelectTab(int tabIdx);
    void ShowGuest(const FeedbackLine& line);
    void OnNextClicked();

    Engine::Text& _levelHeader;
    Engine::Text& _levelText;
    /// Its angle is the score, from -90 to 90. Its fill is how far the needle has swung there since the panel opened.
    Engine::Picture& _gauge;
    Engine::List& _tabContainer;
    Tab& _coachFeedbackTab;
    Engine::Text& _feedbackHeader;
    Engine::Group& _guestFeedbackContainer;
    Engine::Picture& _guestImage;
    Engine::Picture& _guestEmotion;
    Engine::Text& _guestFeedbackText;
    Engine::Group& _coachFeedbackContainer;
    Engine::List& _coachFeedbackLines;
    Engine::Button& _nextButton;

    std::vector<FeedbackLine> _guestLines;
    std::vector<Tab*> _guestFeedbackTabs;
    int _currentGuestFeedbackIdx = 0;
};

} // namespace Area
