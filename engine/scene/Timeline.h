#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine
{

/// A short scripted sequence, which any number of players can share.
struct Timeline
{
    struct Clip
    {
        float startSeconds = 0;
        /// Of no length, a clip is a cue that is applied once.
        float seconds = 0;
        /// Gets the player's entity and a progress from 0 to 1. However long a frame is, it ends on 1.
        std::function<void(Entity&, float)> apply;
    };

    /// When the last clip ends.
    [[nodiscard]] float Duration() const;

    std::vector<Clip> clips;
};

/// Plays a timeline on its entity, in game time.
class TimelinePlayer final : public Component
{
public:
    /// What the next `Play` plays.
    std::shared_ptr<const Timeline> timeline;

    /// From the beginning. Without a timeline it does nothing.
    void Play();
    /// Leaves everything as it stands.
    void Stop() { StopRoutine(_playing); }
    [[nodiscard]] bool IsPlaying() const { return IsRoutineRunning(_playing); }
    [[nodiscard]] float Duration() const { return timeline ? timeline->Duration() : 0; }

private:
    Base::Routine Run(std::shared_ptr<const Timeline> played);

    RoutineId _playing{};
};

} // namespace Engine
