/*
 * Plays a timeline's clips from a routine that compares this frame's time with the last one's.
 */
#include "engine/scene/Timeline.h"

namespace Engine
{

float Timeline::Duration() const
{
    float end = 0;
    for (const Clip& clip : clips)
        end = std::max(end, clip.startSeconds + clip.seconds);
    return end;
}

void TimelinePlayer::Play()
{
    Stop();
    if (timeline)
        _playing = StartRoutine(Run(timeline));
}

Base::Routine TimelinePlayer::Run(std::shared_ptr<const Timeline> played)
{
    const double start = GetTime().GameSeconds();
    // Starting below zero lets a cue at 0 fire on the first pass.
    for (float before = -1; true;)
    {
        const auto now = static_cast<float>(GetTime().GameSeconds() - start);
        for (const Timeline::Clip& clip : played->clips)
        {
            const float end = clip.startSeconds + clip.seconds;
            // A cue at 1 s, with frames at 0.99 and 1.01, is applied once with 1, and the division
            // by zero is skipped.
            if (now >= clip.startSeconds && before < end)
                clip.apply(GetEntity(), now >= end ? 1 : (now - clip.startSeconds) / clip.seconds);
        }
        if (now >= played->Duration())
            co_return;
        before = now;
        co_await Base::NextFrame();
    }
}

} // namespace Engine
