/*
 * Passes the scoring code's info lines to the framework's log service.
 */
#include "game/scoring/Vocabulary.h"

#include "framework/LogService.h"

namespace Score
{

void LogInfo(const std::string& message)
{
    Kiv::Framework::LogService::Instance()->LogInfo(message);
}

} // namespace Score
