/*
 * Builds one button row per avatar and moves the selected state to the row that is clicked.
 */
#include "app/menu/AvatarSelection.h"

namespace UI::Menu
{

constexpr const char* kSelectedState = "selected";

void AvatarSelection::DisplayAvatars(const std::vector<AvatarObject>& avatars)
{
    Clear();
    _selected = 0;
    for (int index = 0; index < std::ssize(avatars); ++index)
    {
        auto& element = AddRow<Engine::Button>();
        element.SetState(index == _selected ? kSelectedState : "");
        element.Add<Engine::Text>("Name", avatars[index].Name);
        element.Add<Engine::Picture>("Image", avatars[index].Character);
        element.Listen(element.Clicked, [this, index] { RecieveClickAvatar(index); });
    }
}

void AvatarSelection::RecieveClickAvatar(int index)
{
    Engine::Widget& chosen = *Rows().at(index);
    // Stores the new index and clears the old row first, so a click on the row already chosen
    // leaves it selected.
    Rows().at(std::exchange(_selected, index))->SetState("");
    chosen.SetState(kSelectedState);
}

} // namespace UI::Menu
