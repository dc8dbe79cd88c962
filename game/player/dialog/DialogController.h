#pragma once

#include "engine/scene/Entity.h"
#include "model/DialogOptionPm.h"

namespace Guest
{
class Npc;
}

namespace Dialog
{

using Zel::Trainer::Backend::DialogOptionPm;

/// What the trainee's side of a conversation needs of the tutorial's coach.
class ICoach
{
public:
    virtual ~ICoach() = default;

    [[nodiscard]] virtual Engine::Entity* CoachTransform() const = 0;
    [[nodiscard]] virtual std::vector<DialogOptionPm> GetDialogOptions() = 0;
    /// The coach plays the trainee's line, and then answers.
    virtual void DialogOptionChosen(const DialogOptionPm& option) = 0;
};

/// The scene's coach. A scene without one is a usage error.
[[nodiscard]] ICoach& CoachOf(Engine::World& world);

/// Hands a chosen option to the guest, says it aloud and gives the guest its turn. A service of the world.
class DialogController
{
public:
    explicit DialogController(Engine::World& world) : _world(world) {}

    /// True from the opening of a guest's dialog until the trainee's line starts, or the dialog closes without one.
    bool PickingOption = false;

    void StartConversation(Guest::Npc& npc);
    /// No option means that the trainee cancelled. Without a current guest the option is for the coach.
    void PlayerChooseOption(const std::optional<DialogOptionPm>& dialogOption);
    /// Plays the trainee's line. As it starts, `callBackAction` hears after how many seconds the answer may come.
    void Say(const DialogOptionPm& dialogOption, std::function<void(float)> callBackAction);

private:
    void TellGuest(Guest::Npc& npc, const std::optional<DialogOptionPm>& dialogOption);

    Engine::World& _world;
    Engine::Handle<Guest::Npc> _currentNpc;
};

/// A line on its way to someone.
struct DialogMessage
{
    DialogOptionPm DialogOption;
    std::string Reciever;
    double Length = 0; ///< Seconds.
};

} // namespace Dialog
