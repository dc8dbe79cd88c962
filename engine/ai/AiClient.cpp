#include "engine/ai/AiClient.h"

namespace Engine
{

void AiClient::StartDeciding()
{
    _isDeciding = true;
    _dueAt = GetTime().GameSeconds();
}

void AiClient::OnUpdate()
{
    const double now = GetTime().GameSeconds();
    if (!_isDeciding || now < _dueAt)
        return;
    // A long frame is not made up for with a burst of decisions.
    _dueAt = std::max(_dueAt + _intervalSeconds, now);
    if (const std::string* option = Decide())
        Decided.Raise(*option);
}

} // namespace Engine
