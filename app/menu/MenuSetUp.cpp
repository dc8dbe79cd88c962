/*
 * Builds the option menu under the HUD and connects its parts. AddOptionMenu creates the screen
 * and its panels first, then the manager, the window controls and the settings, and last the
 * developers' quality panel, since the later steps need widgets from the earlier ones. Button
 * clicks go to MenuManager, while a save travels from MenuSettings through SettingsUpdated to
 * ApplySettings and then back to the main panel.
 */
#include "app/menu/MenuSetUp.h"

#include "app/menu/MenuManager.h"
#include "app/menu/MenuSettings.h"
#include "app/menu/WindowControls.h"
#include "app/quality/QualitySettingsManager.h"
#include "game/lobby/tv/TVManager.h"
#include "game/player/hud/Highlights.h"
#include "game/player/rig/FPSLookController.h"
#include "game/tutorial/hints/HintManager.h"
#include "game/tutorial/tips/ShopTips.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;
using namespace UI::Menu;

namespace App
{
namespace
{

/// Over the HUD, the tips and the hints; under the fader and the error popup.
constexpr int kMenuOrder = 50;

// Tab visits the controls in the order in which they are added here.

MenuManager::Parts AddPanels(Canvas& screen)
{
    Widget& panel = screen.Add("selection");
    // Braced initializers run in the order written, so this list also sets the Tab order: resume,
    // settings, toLobby, logOut. The designators must follow the order of the fields in Parts, so
    // a new order has to be made there too.
    return {.screen = screen,
            .menuSelectionContainer = panel,
            .settingsContainer = screen.Add("settingsPanel"),
            .windowControls = screen.Add("windowControls"),
            .header = panel.Add<Text>("header"),
            .version = panel.Add<Text>("version"),
            .username = panel.Add<Text>("username"),
            .levelHeader = panel.Add<Text>("levelHeader"),
            .levelIntro = panel.Add<Text>("levelIntro"),
            .resumeButton = panel.Add<Button>("resume"),
            .settingsButton = panel.Add<Button>("settings"),
            .toLobbyButton = panel.Add<Button>("toLobby"),
            .logOffButton = panel.Add<Button>("logOut")};
}

MenuSettings::Parts AddSettingsControls(Widget& panel)
{
    // Added in this order, Tab goes from the sliders to the toggles and then to ok, cancel and
    // clearCache.
    MenuSettings::Parts parts{.graphicsSettingsSlider = panel.Add<Slider>("graphics"),
                              .lookSpeedSettingsSlider = panel.Add<Slider>("lookSpeed"),
                              .ToggleLook = panel.Add<UI::SimpleToggleUI>("invertLook"),
                              .moveControllerPosition = panel.Add<UI::SimpleToggleUI>("joystickRight"),
                              .showTipsHints = panel.Add<UI::SimpleToggleUI>("showTips"),
                              .okButton = panel.Add<Button>("ok"),
                              .cancelButton = panel.Add<Button>("cancel"),
                              .clearCacheButton = panel.Add<Button>("clearCache"),
                              .header = panel.Add<Text>("header"),
                              .graphicsLabel = panel.Add<Text>("graphicsLabel"),
                              .graphicsPerformanceLabel = panel.Add<Text>("graphicsLow"),
                              .graphicsQualityLabel = panel.Add<Text>("graphicsHigh"),
                              .lookSpeedLabel = panel.Add<Text>("lookSpeedLabel"),
                              .lookSpeedSlowLabel = panel.Add<Text>("lookSpeedLow"),
                              .lookSpeedFastLabel = panel.Add<Text>("lookSpeedHigh")};
    // MenuSettings shows the widgets in this list under touch control and hides them otherwise.
    parts.touchOnlySettings.emplace_back(*parts.moveControllerPosition);
    return parts;
}

/// For developers: the device's scores, in a panel whose level goes to the graphics slider.
void AddQualityPanel(MenuManager& menu, const MenuManager::Parts& panels, Slider& graphics)
{
    const auto& modi = menu.GetWorld().Get<StageFramework::TrainingGlobals>().ModusManager;
    auto& opener = panels.settingsContainer->Add<Button>("rating", "Device rating");
    // Without a modus manager, or outside a development modus, the button exists but stays hidden.
    opener.SetShown(modi && modi->ActiveModus().Development);

    // One above the menu's own order, 51 against 50, so that the panel lies over the settings it
    // is opened from.
    auto& screen =
        panels.settingsContainer->GetEntity().AddChild("QualityPanel").Add<Canvas>("Quality", kMenuOrder + 1);
    screen.SetModal(true);
    screen.SetShown(false);
    const Quality::QualitySettingsManager::Parts parts{.LevelSlider = screen.Add<Slider>("level"),
                                                       .ConfirmButton = screen.Add<Button>("confirm"),
                                                       .CancelButton = screen.Add<Button>("cancel"),
                                                       .TotalScoreText = screen.Add<Text>("totalScore"),
                                                       .AverageScoreText = screen.Add<Text>("averageScore"),
                                                       .SelectedLevel = screen.Add<Text>("levelName"),
                                                       .LevelText = screen.Add<Text>("levelNumber")};
    auto& panel = screen.GetEntity().Add<Quality::QualitySettingsManager>(parts);

    // The parts are captured by copy, as the local ends with this function, while the screen lives
    // on in the scene.
    menu.Listen(opener.Clicked, [&screen, parts] {
        screen.SetShown(true);
        parts.LevelSlider->Select();
    });
    menu.Listen(parts.LevelSlider->Changed, [&panel](float) { panel.OnSliderDown(); });
    // Moves the graphics slider and saves nothing. The level takes effect when the settings
    // themselves are saved, and RevertSettings still undoes it.
    menu.Listen(parts.ConfirmButton->Clicked, [&graphics, parts] { graphics.SetValue(parts.LevelSlider->Value()); });
    // The last of these, because Escape may have closed the whole menu with this panel on top.
    for (Button* closer : {parts.ConfirmButton.Get(), parts.CancelButton.Get(), panels.settingsButton.Get()})
        menu.Listen(closer->Clicked, [&screen, &graphics] {
            // Runs for confirm, cancel and the settings button alike. Outside touch control the
            // selection goes back to the graphics slider, the control that this panel serves.
            screen.SetShown(false);
            if (!StageFramework::IsTouchControlled(graphics.GetWorld()))
                graphics.Select();
        });
}

/// Each scene has only some of those who follow the settings.
void ApplySettings(World& world)
{
    if (auto* look = world.Single<Player::FPSLookController>())
        look->OnUpdateSettings();
    if (auto* arrows = world.Single<Player::HighlightManager>())
        arrows->OnSettingsChanged();
    if (auto* tips = world.Single<Player::Tutorial::TutorialManager>())
        tips->OnSettingsChanged();
    if (auto* hints = world.Single<Tutorial::HintManager>())
        hints->OnUpdateSettings();
}

} // namespace

void AddOptionMenu(UI::PlayerUIManager& hud)
{
    World& world = hud.GetWorld();
    // The manager goes on this root and the canvas on a child of it, so what shows and hides the
    // screen is not itself part of the screen.
    Entity& root = hud.GetEntity().AddChild("OptionMenu");
    auto& screen = root.AddChild("Screen").Add<Canvas>("Menu", kMenuOrder);
    screen.SetModal(true);
    screen.SetShown(false);

    const MenuManager::Parts panels = AddPanels(screen);
    auto& menu = root.Add<MenuManager>(panels);
    hud.MenuManager = menu;
    menu.Listen(panels.resumeButton->Clicked, [&menu] { menu.ResumePlay(); });
    menu.Listen(panels.settingsButton->Clicked, [&menu] { menu.ToSettingsMenu(); });
    menu.Listen(panels.toLobbyButton->Clicked, [&menu] { menu.ToLobby(); });
    menu.Listen(panels.logOffButton->Clicked, [&menu] { menu.OnLogOut(); });
    menu.Listen(menu.OnLogout, [&world] { Area::TVManager::OnLogout(world); });

    // Added before quit, so Tab reaches it first, though the WindowControls constructor takes the
    // closing button first. Swapping those two arguments would still compile, as both are buttons.
    auto& leaveFullScreen = panels.windowControls->Add<Button>("fullScreen");
    auto& quit = panels.windowControls->Add<Button>("quit");
    panels.windowControls->GetEntity().Add<WindowControls>(quit, leaveFullScreen, &menu);

    const MenuSettings::Parts controls = AddSettingsControls(*panels.settingsContainer);
    auto& settings = panels.settingsContainer->GetEntity().Add<MenuSettings>(controls);
    // This just leaves the panel. MenuSettings listens to the same button and puts the old values
    // back.
    menu.Listen(controls.cancelButton->Clicked, [&menu] { menu.ToSelectionMenu(); });
    menu.Listen(controls.clearCacheButton->Clicked, [&settings] { settings.OnClearCacheClicked(); });
    // Comes at the end of a save, so the followers are told after the new values are stored. The
    // ok button has no listener here, because its click reaches the menu through this event.
    menu.Listen(settings.SettingsUpdated, [&menu, &world] {
        ApplySettings(world);
        menu.ToSelectionMenu();
    });
    AddQualityPanel(menu, panels, *controls.graphicsSettingsSlider);
}

} // namespace App
