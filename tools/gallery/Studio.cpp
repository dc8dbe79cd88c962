/*
 * Gives the gallery's subjects a world with a camera and a window, and writes the results into one
 * folder. A subject usually loads bundles, aims the camera and then shoots, or gathers pictures of
 * its own for a sheet. Logged failures only set a flag, whereas a sheet or text that cannot be
 * written throws.
 */
#include "tools/gallery/Studio.h"

#include "base/Files.h"
#include "engine/assets/BakedBundles.h"
#include "engine/assets/Images.h"

#include <iostream>

namespace Gallery
{
Studio::Studio(std::string folder, const View::WindowSettings& settings)
    : _folder(std::move(folder)), _camera(_world.Create("StudioCamera").Add<Engine::Camera>()),
      _window(_world, settings)
{
    // Without this a change of scene could destroy the camera that _camera refers to and Aim
    // relies on.
    _camera->GetEntity().KeepAcrossScenes();
    _onLog = _world.GetLog().Written.Subscribe([this](const Engine::LogEntry& entry) {
        std::cerr << entry.text << '\n';
        _failed |= entry.IsFailure();
    });
}

void Studio::Load(const std::string& bundle)
{
    Engine::LoadBakedBundle(_world, bundle);
}

void Studio::Aim(Engine::Vec3 from, Engine::Vec3 at, float fieldOfView)
{
    _camera->GetEntity().Place(from, Engine::Facing(at - from));
    _camera->lens.fieldOfView = fieldOfView;
}

void Studio::Shoot(const std::string& name)
{
    _window.SavePicture(_folder + '/' + name + ".png");
}

void Studio::SaveSheet(const std::string& name, const std::vector<Engine::Pixels>& pictures, int columns)
{
    const int width = pictures.at(0).width;
    const int height = pictures[0].height;
    const int count = static_cast<int>(pictures.size());
    // The rows are rounded up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows. Cells without a
    // picture stay white from the fill with 255.
    Engine::Pixels sheet{width * columns, height * ((count + columns - 1) / columns)};
    sheet.rgba.resize(std::size_t(4) * sheet.width * sheet.height, 255);
    for (int i = 0; i < count; ++i)
    {
        if (pictures[i].width != width || pictures[i].height != height)
            throw Base::InvalidArgumentError("The pictures of the sheet " + name + " differ in size.");
        // Copies line by line, at 4 bytes a pixel. In 3 columns, picture 4 goes to row 1, column
        // 1, so it starts one height down and one width in.
        for (std::ptrdiff_t y = 0; y < height; ++y)
            std::copy_n(pictures[i].rgba.begin() + 4 * y * width, 4 * width,
                        sheet.rgba.begin() + 4 * ((i / columns * height + y) * sheet.width + i % columns * width));
    }
    if (!Base::WriteFile(_folder + '/' + name + ".png", Engine::EncodePng(sheet)))
        throw Base::Error("The sheet " + name + " cannot be written to " + _folder + ".");
}

void Studio::SaveText(const std::string& file, const std::string& text)
{
    if (!Base::WriteFile(_folder + '/' + file, text))
        throw Base::Error(file + " cannot be written to " + _folder + ".");
}

} // namespace Gallery
