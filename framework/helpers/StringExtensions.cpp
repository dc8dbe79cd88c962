/*
 * Cuts a piece out of UTF-8 text by positions in UTF-16 units, converting there and back.
 */
#include "framework/helpers/StringExtensions.h"

#include "base/Errors.h"
#include "base/Text.h"

namespace Kiv::Framework
{

std::string StringExtensions::Slice(std::string_view source, int start, int end)
{
    const std::u16string units = Base::ToUtf16(source);
    const int length = static_cast<int>(units.size());
    // With 5 units, -1 becomes 4, while -6 becomes -1 and is refused below.
    if (end < 0)
        end += length;
    if (start < 0 || start > end || end > length)
        throw Base::ArgumentOutOfRangeError("The slice does not lie within the text.");
    return Base::ToUtf8(std::u16string_view(units).substr(start, end - start));
}

} // namespace Kiv::Framework
