/*
 * Passes an address on, unchanged, to whoever listens, once `IsWebAddress` has accepted it.
 */
#include "engine/net/Browser.h"

#include "base/Text.h"

#include <algorithm>

namespace Engine
{

bool Browser::Open(const std::string& address) const
{
    if (!IsWebAddress(address))
        return false;
    Opened.Raise(address);
    return true;
}

bool IsWebAddress(std::string_view text)
{
    const std::string address = Base::ToLower(text);
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        return false;
    const std::size_t host = address.find("://") + 3;
    return address.find_first_not_of("/?#:", host) == host &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' ' || letter == '\\'; });
}

} // namespace Engine
