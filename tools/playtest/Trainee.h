#pragma once

#include "model/DialogOptionPm.h"
#include "tools/playtest/Controls.h"

namespace Guest
{
class Npc;
}

namespace Player
{
class PlayerBase;
}

namespace Playtest
{

using Base::Routine;
using Engine::Handle;
using Engine::Vec3;
using Zel::Trainer::Backend::DialogOptionPm;

/// What a person can do in the game, as routines. It may see everything, but acts only through its `Controls`.
/// A routine that cannot get its way gives up after a while, so the caller looks at what came of it.
class Trainee
{
public:
    Trainee(Engine::World& world, std::uint64_t seed) : controls(world), random(seed), _world(world) {}

    Controls controls;
    /// Its own dice, so that its whims do not change the game's.
    Engine::Random random;
    /// Raised with a word for what is on screen, when that is worth a picture.
    Base::Event<const std::string&> Moment;

    [[nodiscard]] Engine::World& GetWorld() const { return _world; }
    [[nodiscard]] Vec3 Feet() const;

    Routine LookAt(Vec3 point);
    /// Along the navigation mesh, or in a straight line where the scene has none.
    Routine WalkTo(Vec3 point, float closeEnoughMetres = 0.3f);
    /// Walks up to a thing, looks at it and clicks it, or holds it until it acts.
    Routine Use(Handle<Engine::Entity> thing);
    /// A stray key may have freed the cursor, which then turns the view only a little, and a click goes where it
    /// points. Outside a conversation this presses the key that brings the crosshair back, and answers whether it did.
    bool TakeBackTheCrosshair();
    /// Waits until the widget can be worked, and throws if it never can.
    Routine Click(std::string path);
    Routine Type(std::string path, std::string text);

    /// Walks into a guest's view, meets its eye and opens the option panel.
    Routine Address(Handle<Guest::Npc> guest);
    [[nodiscard]] bool IsChoosing() const;
    /// What the open panel shows.
    [[nodiscard]] const std::vector<DialogOptionPm>& Options() const;
    /// The first option whose id begins like that, in any letter case.
    [[nodiscard]] std::optional<std::size_t> FindOption(std::string_view idStart) const;
    /// Clicks an option of the open panel, and hears a guest's answer out.
    Routine Choose(std::size_t option);
    /// Addresses the guest and chooses. Throws when the option is not to be had.
    Routine Say(Handle<Guest::Npc> guest, std::string idStart);

    // One frame's worth of each, for scripts with a loop of their own.

    /// Answers how many degrees are still to go.
    float TurnTowards(Vec3 point);
    void StepTowards(Vec3 point, bool looksAhead);

private:
    [[nodiscard]] Player::PlayerBase& Rig() const;
    [[nodiscard]] double Now() const { return _world.GetTime().GameSeconds(); }
    [[nodiscard]] Vec3 NextCorner(Vec3 goal) const;
    [[nodiscard]] Vec3 AroundPeople(Vec3 direction) const;
    [[nodiscard]] Vec3 PlaceToStandBy(const Guest::Npc& guest) const;
    Routine UntilUsable(std::string path);

    Engine::World& _world;
    Vec3 _lastProgressPlace{0};
    double _lastProgressSeconds = 0;
    double _lastStepSeconds = 0;
    Vec3 _dodge{0};
};

} // namespace Playtest
