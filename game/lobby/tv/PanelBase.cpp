/*
 * Holds what the TV's panels and tabs share. A panel refreshes itself through `UpdateState` and
 * then appears. Each asset request takes a number from one counter per panel, and an answer is
 * used only while its number is still the latest. Status words and page dots reach the screen as
 * row and text states.
 */
#include "game/lobby/tv/PanelBase.h"

#include "engine/render/Model.h"
#include "stage/BundleNames.h"

namespace Area
{

bool HasOutcome(Kiv::Framework::Status status)
{
    return status.IsPassed() || status.IsFailed();
}

std::string StatusLook(Kiv::Framework::Status status)
{
    if (!HasOutcome(status))
        return "notAttempted";
    return status.IsPassed() ? "passed" : "failed";
}

void ShowPage(Engine::List& dots, int page, int pageCount)
{
    // Rows are rebuilt only when the page count changes; otherwise just their states are set
    // again.
    if (std::ssize(dots.Rows()) != pageCount)
    {
        dots.Clear();
        for (int i = 0; i < pageCount; ++i)
            dots.AddRow();
    }
    for (int i = 0; i < pageCount; ++i)
        dots.Rows()[i]->SetState(i == page ? "selected" : "");
}

void PanelBase::ToggleVisible(bool doShow)
{
    // The refresh runs while the group is still hidden. Hiding raises the request number, so an
    // answer still on its way no longer matches it.
    if (doShow)
        UpdateState();
    else
        ++_lastRequest;
    _group.SetShown(doShow);
}

StageFramework::TrainingGlobals& PanelBase::Globals() const
{
    return GetWorld().Get<StageFramework::TrainingGlobals>();
}

Engine::Button& PanelBase::AddButton(std::string name, std::function<void()> onClick)
{
    auto& button = _group.Add<Engine::Button>(std::move(name));
    Listen(button.Clicked, std::move(onClick));
    return button;
}

void PanelBase::RequestPicture(std::string name, Engine::Picture& picture)
{
    // Of two pictures requested in one go, the first is dropped unless it has already arrived,
    // because the second raises the shared number.
    RequestAsset<Engine::Image>(StageFramework::BundleNames::BackstageGeneral, std::move(name),
                                [&picture](std::shared_ptr<const Engine::Image> image) {
                                    if (image)
                                        picture.SetImage(std::move(image));
                                });
}

Tab::Tab(Engine::Group& row, std::function<void()> onSelected) : _row(row), _button(row.Add<Engine::Button>("button"))
{
    Listen(_button.Clicked, std::move(onSelected));
}

void Tab::ToggleSelected(bool isSelected)
{
    _button.SetShown(!isSelected);
    _row.SetState(isSelected ? "selected" : "");
}

} // namespace Area
