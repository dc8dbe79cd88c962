#pragma once

#include "engine/ui/Widgets.h"
#include "framework/FwLabel.h"
#include "game/lobby/tv/TVManager.h"
#include "stage/TrainingGlobals.h"
#include "stage/loading/ResourceHelper.h"

namespace Area
{

/// Passed or failed, rather than not attempted.
[[nodiscard]] bool HasOutcome(Kiv::Framework::Status status);
/// The word that the screen picks a status's colour by: "passed", "failed" or "notAttempted".
[[nodiscard]] std::string StatusLook(Kiv::Framework::Status status);
/// Gives the list a row for each page, of which the current one has the state "selected".
void ShowPage(Engine::List& dots, int page, int pageCount);

/// One screen of the TV. It makes its widgets in `group`, on whose entity it sits.
/// Fonts, colours and the reading direction are left to `assets/ui/screens/Tv.qml`.
class PanelBase : public Engine::Component
{
public:
    PanelBase(TVManager& tvManager, Engine::Group& group) : _tv(tvManager), _group(group) {}

    /// Called once, when the back-end exists.
    virtual void Init() {}
    virtual void ToggleVisible(bool doShow);
    /// Refreshes the content, just before the panel is shown.
    virtual void UpdateState() {}

protected:
    using FwLabel = Kiv::Framework::FwLabel;

    [[nodiscard]] StageFramework::TrainingGlobals& Globals() const;
    [[nodiscard]] std::string Label(FwLabel label) const { return Globals().Label(label); }
    [[nodiscard]] bool IsVisible() const { return GetEntity().IsActive(); }
    Engine::Button& AddButton(std::string name, std::function<void()> onClick);

    /// Asks for an asset for what the panel shows now. It is discarded if the panel has asked for another one or has
    /// been closed by the time it arrives.
    template <typename T>
    void RequestAsset(std::string bundle, std::string name, StageFramework::ResourceHelper::AssetCallback<T> use)
    {
        const auto useIfWanted = [this, request = ++_lastRequest,
                                  use = std::move(use)](std::shared_ptr<const T> asset) {
            if (request == _lastRequest)
                use(std::move(asset));
        };
        Globals().ResourceHelper->GetAsset<T>(std::move(bundle), std::move(name), *this, useIfWanted);
    }
    /// Likewise, for a picture of the lobby's general bundle. A missing one changes nothing.
    void RequestPicture(std::string name, Engine::Picture& picture);

    TVManager& _tv;
    Engine::Group& _group;

private:
    int _lastRequest = 0;
};

/// One of a row of tabs. While it is the selected one it has no button.
class Tab : public Engine::Component
{
public:
    Tab(Engine::Group& row, std::function<void()> onSelected);

    void ToggleSelected(bool isSelected);

protected:
    Engine::Group& _row;

private:
    Engine::Button& _button;
};

/// Adds a row to the list, with a component on it that fills the row.
template <typename Element, typename... Args>
Element& AddElement(Engine::List& list, Args&&... args)
{
    Engine::Group& row = list.AddRow();
    return row.GetEntity().Add<Element>(row, std::forward<Args>(args)...);
}

} // namespace Area
