#pragma once

#include "base/Event.h"

#include <string>

namespace Engine
{

/// The way to the desktop's web browser. A world service; the view does the opening, and a test listens instead.
class Browser
{
public:
    /// Refuses anything but an HTTP or HTTPS address: the desktop would open files and start programs too.
    bool Open(const std::string& address) const;

    Base::Event<const std::string&> Opened;
};

/// Whether the text is an absolute HTTP or HTTPS address, with a host and without blanks or control characters.
[[nodiscard]] bool IsWebAddress(std::string_view text);

} // namespace Engine
