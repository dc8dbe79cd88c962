#pragma once

#include "engine/scene/Component.h"

namespace Area
{

/// Opens the suggestion page in the browser. It lives apart from the other props because it needs the sign-on proxy.
class SuggestionBox final : public Engine::Component
{
public:
    void OnSuggestionBoxClicked();
};

} // namespace Area
