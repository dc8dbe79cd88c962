#pragma once

#include "engine/ui/Widgets.h"

namespace UI::Menu
{

/// Avatars to choose one from. Each row is a button with a text "Name" and a picture "Image", and the chosen one has
/// the state "selected".
class AvatarSelection final : public Engine::List
{
public:
    struct AvatarObject
    {
        std::string Name;
        std::shared_ptr<const Engine::Image> Character;
    };

    /// Shown at the start.
    std::vector<AvatarObject> TestAvatars;

    /// Replaces the rows, and selects the first.
    void DisplayAvatars(const std::vector<AvatarObject>& avatars);
    void RecieveClickAvatar(int index);
    [[nodiscard]] int Selected() const { return _selected; }

    void OnStart() override { DisplayAvatars(TestAvatars); }

private:
    int _selected = 0;
};

} // namespace UI::Menu
