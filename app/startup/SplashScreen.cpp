/*
 * Builds a message box that stays hidden until `ShowMessage` gives it a text, which replaces the
 * one before.
 */
#include "app/startup/SplashScreen.h"

namespace App
{

void SplashScreen::OnCreate()
{
    _messageBox = GetEntity().Add<Engine::Canvas>("Splash").Add("messageBox");
    _messageText = _messageBox->Add<Engine::Text>("message");
    _messageBox->SetShown(false);
}

void SplashScreen::ShowMessage(std::string message)
{
    _messageText->SetText(std::move(message));
    _messageBox->SetShown(true);
}

} // namespace App
