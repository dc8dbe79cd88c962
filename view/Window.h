#pragma once

#include "base/Errors.h"
#include "engine/render/Model.h"

#include <optional>

namespace Engine
{
class World;
}

namespace View
{

/// There is no display, or no OpenGL on it. The text is one sentence for the user.
struct UnavailableError : Base::Error
{
    using Error::Error;
};

struct WindowSettings
{
    std::string title = "Kestrow";
    int width = 1280;
    int height = 720;
    /// Off for tools that play or pose the world themselves: it then gets no input, and never loses focus.
    bool takesInput = true;
    /// Is searched for screens before `assets/ui/screens`.
    std::string extraScreenFolder;
};

/// Shows a world, which must outlive it, and turns what a person does into the world's input.
/// What goes wrong in a screen, such as a QML warning or an unbound name, is an error in the world's log.
class Window
{
public:
    /// Throws `UnavailableError`.
    explicit Window(Engine::World& world, const WindowSettings& settings = {});
    ~Window();

    /// Plays the world in real time, with sound, until it quits or the window is closed.
    void Run();

    /// One frame: `ReadInput`, a step of the world, `Draw`.
    void Frame(double seconds = 1.0 / 60);
    void ReadInput();
    /// Shows the world as it stands.
    void Draw();

    /// Draws, and returns what the window shows.
    [[nodiscard]] Engine::Pixels Grab();
    /// Draws, and writes a PNG file, making its folders. Throws when it cannot.
    void SavePicture(const std::string& path);
    void Resize(int width, int height);

    /// The desktop pixel at which a widget, named as for `Ui::Find`, was last drawn. None when it is not shown.
    /// `spot` runs from (0, 0) at its top left to (1, 1).
    [[nodiscard]] std::optional<Engine::Vec2> Locate(const std::string& path, Engine::Vec2 spot = {0.5f, 0.5f}) const;

private:
    class Native;

    std::unique_ptr<Native> _native;
};

} // namespace View
