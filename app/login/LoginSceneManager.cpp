#include "app/login/LoginSceneManager.h"

#include "engine/input/Input.h"
#include "stage/navigation/Navigator.h"

namespace App
{

using StageFramework::TrainingGlobals;

Base::Routine LoginSceneManager::Start()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    while (!globals.Navigator)
        co_await Base::NextFrame();

    if (!StageFramework::IsTouchControlled(GetWorld()))
        GetWorld().Get<Engine::Input>().SetCursorCaptured(false);
    if (globals.Navigator->IsValid())
        LoginAccepted.Raise();
    else
        StartLoginPanel();
}

void LoginSceneManager::StartLoginPanel()
{
    _loginManager->GetEntity().SetActive(true);
    _loginManager->Initialize();
    _modeSwitcher->Close();
}

void LoginSceneManager::OnHideAll()
{
    _loginManager->GetEntity().SetActive(false);
    _modeSwitcher->Close();
}

void LoginSceneManager::OnSuccess()
{
    GetWorld().Get<TrainingGlobals>().Navigator->IsBackFromLevel = false;
    // The run-mode dialog goes too: a switch would now drop the session that has just been let in.
    OnHideAll();
}

} // namespace App
