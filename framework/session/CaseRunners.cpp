/*
 * Steps back and forth through a case's videos, and finishes the case on a step past the last one.
 */
#include "framework/session/CaseRunners.h"

#include "base/Errors.h"

namespace Kiv::Framework
{

void CaseRunnerBase::RunToFinish()
{
    throw Base::NotImplementedError("This kind of case cannot be run to its finish.");
}

std::optional<std::string> VideoCaseRunner::CurrentVideo() const
{
    return _videos.empty() ? std::nullopt : std::optional(_videos[_currentVideoIdx]);
}

std::optional<std::string> VideoCaseRunner::TryGetNextVideo()
{
    if (_currentVideoIdx + 1 < _videos.size())
        return _videos[++_currentVideoIdx];
    // The flag is set before the event is raised, so a listener that asks `IsFinished` gets true.
    // The index stays on the last video.
    _isFinished = true;
    OnFinished();
    return std::nullopt;
}

std::optional<std::string> VideoCaseRunner::TryGetPreviousVideo()
{
    return _currentVideoIdx == 0 ? std::nullopt : std::optional(_videos[--_currentVideoIdx]);
}

} // namespace Kiv::Framework
