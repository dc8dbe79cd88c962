/*
 * Fills one canvas with sample widgets in various states and shoots it at three window sizes, then
 * once more from right to left with a developer window on top of the same world. The widgets are
 * built once, so each state set at the start shows up in all the pictures, and a change between
 * two shots carries over to the later ones.
 */
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "tools/gallery/Subjects.h"

namespace Gallery
{

void ShowTheme(Studio& studio)
{
    using namespace Engine;

    auto& canvas = studio.GetWorld().Create("Theme").Add<Canvas>("ThemeSampler");
    auto& user = canvas.Add<InputField>("user", "Username");
    user.SetText("amber");
    user.Select();
    auto& password = canvas.Add<InputField>("password", "Password");
    password.SetMasked(true);
    password.SetText("secret");
    password.SetState("invalid");
    canvas.Add<Text>("error", "That password is not right.");
    canvas.Add<Dropdown>("mode").SetOptions({"Standalone", "Production", "Development"});
    canvas.Add<Button>("ok", "Log in");
    canvas.Add<Button>("cancel", "Cancel");
    canvas.Add<Toggle>("tips", "Show tips and hints").SetOn(true);
    canvas.Add<Toggle>("invert", "Invert viewing axis");
    auto& quality = canvas.Add<Slider>("quality");
    quality.SetRange(0, 6, true);
    quality.SetValue(4);
    canvas.Add<Picture>("progress").SetFill(0.65f);
    canvas.Add<Text>("rich", "Rich text: <b>bold</b>, <i>slanted</i>, <font color=\"#f2a72e\">amber</font>.")
        .SetRich(true);
    canvas.Add<Button>("off", "Not now").SetInteractable(false);
    auto& options = canvas.Add<List>("options");
    for (const char* line : {"Good morning!", "Can I help you find something, or are you just having a look round?",
                             "مرحباً، كيف يمكنني مساعدتك؟", "Have a nice day."})
        options.AddRow<Button>(line);
    options.Rows().front()->SetState("selected");

    for (const auto& size : {std::pair(1280, 720), std::pair(844, 390), std::pair(1920, 1080)})
    {
        studio.GetWindow().Resize(size.first, size.second);
        // The height alone tells the pictures apart, here 720, 390 and 1080, so two sizes of equal
        // height would share a name.
        studio.Shoot("theme-" + std::to_string(size.second));
    }

    // Set after the loop, because it stays on for every later shot.
    studio.GetWorld().Get<Ui>().rightToLeft = true;
    DeveloperWindow::Open(studio.GetWorld().Create("Tools"), "Amber")
        .SetLines({{"Emotion", "Happy"}, {"Patience", "42"}});
    // The loop leaves the window at 1920 by 1080.
    studio.GetWindow().Resize(1280, 720);
    studio.Shoot("theme-right-to-left");
}

} // namespace Gallery
