#pragma once

#include "engine/render/Model.h"

#include <QUrl>

class QQmlEngine;

namespace View
{

/// Serves `image://icon/NAME/RRGGBB` from the icon package, and the addresses that `PictureUrl` hands out.
void AddImageProviders(QQmlEngine& engine);

/// An address under which QML can load an image for as long as somebody else holds it. Empty for none.
[[nodiscard]] QUrl PictureUrl(QQmlEngine& engine, const std::shared_ptr<const Engine::Image>& image);

} // namespace View
