#pragma once

#include "game/lobby/doors/DynamicDoor.h"

namespace Area
{

/// The lesson door: fetches the bundles of the lesson that was started on the TV, then opens into the shop.
class PreloaderDoor final : public DynamicDoorUI
{
public:
    /// Long enough for a full cast over a poor connection. A bundle that fails ends the wait sooner.
    static constexpr double kTimeOutSeconds = 120;

    /// `infoNote` is an empty canvas of the screen "LessonNote".
    PreloaderDoor(Parts parts, Display display, Engine::Canvas& infoNote);

    [[nodiscard]] bool IsLoadingLevel() const { return _isLoadingLevel; }

    void OnLoginAccepted();
    /// Loads the lesson that the TV has just started. Ignored when none has been started, and while that same lesson
    /// is loading; a different one takes the place of the one loading, which nobody would play any more.
    void OnLevelRequested();
    void OnTryOpenDoor();
    void DoorOpen() override;
    /// Hides the note and empties the sign.
    void ResetDoorState();

    Base::Event<> LevelLoaded;
    /// A bundle failed or took too long. The door is red and locked again.
    Base::Event<> LevelFailed;

    void OnCreate() override;
    void OnDestroy() override { AbandonLoading(); }

private:
    [[nodiscard]] std::vector<std::string> BundlesOf(const std::string& lessonId) const;
    Base::Routine WaitForBundles();
    void AbandonLoading();
    void Withdraw();

    Engine::Canvas& _infoNote;
    Engine::Text& _courseTitle;
    Engine::Text& _levelTitle;
    Engine::Text& _levelDescription;
    bool _isLoadingLevel = false;
    /// The course and the lesson whose bundles are loading, or were loaded last.
    std::pair<std::string, std::string> _loaded;
    Engine::RoutineId _wait{};
};

} // namespace Area
