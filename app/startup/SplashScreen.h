#pragma once

#include "engine/ui/Widgets.h"

namespace App
{

/// What the window shows while the app starts.
class SplashScreen final : public Engine::Component
{
public:
    void ShowMessage(std::string message);

    void OnCreate() override;

private:
    Engine::Handle<Engine::Group> _messageBox;
    Engine::Handle<Engine::Text> _messageText;
};

} // namespace App
