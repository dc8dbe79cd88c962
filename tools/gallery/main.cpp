/*
 * Turns the command line into one of three jobs, a model, a named subject or the screens, and
 * hands it the folder given last. The words are checked in full before anything starts; then the
 * program restarts on a virtual display if it has none, and only after that is a studio opened.
 * The exit code is 2 for wrong usage, 1 for a run that throws or reports errors, and 0 otherwise.
 */
#include "base/Checkout.h"
#include "base/Text.h"
#include "engine/render/Display.h"
#include "tools/gallery/Subjects.h"

#include <unistd.h>

#include <iostream>

namespace
{

struct Subject
{
    std::string_view name;
    void (*show)(Gallery::Studio&);
};

constexpr Subject kSubjects[] = {
    {"people", Gallery::ShowPeople},
    {"people/cast", Gallery::ShowCast},
    {"people/faces", Gallery::ShowFaces},
    {"people/emotions", Gallery::ShowEmotions},
    {"people/eyes", Gallery::ShowEyeContact},
    {"people/gestures", Gallery::ShowGestures},
    {"people/walking", Gallery::ShowWalking},
    {"people/handling", Gallery::ShowHandling},
    {"people/speaking", Gallery::ShowSpeaking},
    {"places", Gallery::ShowPlaces},
    {"products", Gallery::ShowProducts},
    {"theme", Gallery::ShowTheme},
};

constexpr int kDefaultQuality = 3;

int PrintUsage()
{
    std::cerr << "Writes pictures through the game's own renderer.\n"
                 "  kestrow-gallery [--quality LEVEL] model FILE.glb DIR\n"
                 "  kestrow-gallery screens DIR\n";
    for (const Subject& subject : kSubjects)
        std::cerr << "  kestrow-gallery [--quality LEVEL] " << subject.name << " DIR\n";
    return 2;
}

/// Starts this program anew on a virtual display. Returns only when that fails.
void RestartOnDisplay(int count, char** arguments)
{
    std::string script = Base::SourceFolder() + "/scripts/on-display";
    std::vector<char*> command{script.data()};
    // The script gets this program's own path and then its arguments. The one element beyond count
    // is the null pointer that ends argv, which execv needs too.
    command.insert(command.end(), arguments, arguments + count + 1);
    execv(script.c_str(), command.data());
}

} // namespace

int main(int count, char** arguments)
{
    std::vector<std::string> words(arguments + 1, arguments + count);
    // An empty value after parsing leads to the usage text below.
    std::optional<int> quality = kDefaultQuality;
    if (words.size() >= 2 && words[0] == "--quality")
    {
        quality = Base::ParseInt(words[1]);
        // What is left matches the same patterns with or without the option: "--quality 5 theme
        // out" becomes "theme out".
        words.erase(words.begin(), words.begin() + 2);
    }

    std::function<void(Gallery::Studio&)> show;
    if (words.size() == 3 && words[0] == "model")
        show = [&](Gallery::Studio& studio) { Gallery::ShowModel(studio, words[1]); };
    for (const Subject& subject : kSubjects)
        if (words.size() == 2 && words[0] == subject.name)
            show = subject.show;
    const bool showsScreens = words.size() == 2 && words[0] == "screens";
    if ((!show && !showsScreens) || !quality)
        return PrintUsage();
    // On success the new process parses the same arguments from the start, and nothing below runs
    // in this one.
    if (!std::getenv("DISPLAY"))
        RestartOnDisplay(count, arguments);

    try
    {
        if (showsScreens)
            return Gallery::ShowScreens(words.back()) ? 1 : 0;
        Gallery::Studio studio(words.back(),
                               {.takesInput = false, .extraScreenFolder = Base::SourceFolder() + "/tools/gallery"});
        studio.GetWorld().Get<Engine::Display>().SetQuality(*quality);
        show(studio);
        return studio.HasLoggedErrors() ? 1 : 0;
    }
    catch (const std::exception& failure)
    {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
