/*
 * Builds and throws the errors for a lookup that found no items or several.
 */
#include "framework/helpers/EnumerableExtensions.h"

#include "base/Errors.h"
#include "base/Text.h"

namespace Kiv::Framework
{

void EnumerableExtensions::FailNoItems(std::string_view message)
{
    throw Base::InvalidOperationError("No items found. " + std::string(message));
}

void EnumerableExtensions::FailSeveralItems(std::string_view message, const std::vector<std::string>& contents)
{
    // The message "Two found" with contents "a" and "b" gives "Two found", a line break and "a,
    // b"; without contents the message stands alone.
    throw Base::InvalidOperationError(std::string(message) + (contents.empty() ? "" : "\n") +
                                      Base::Join(contents, ", "));
}

} // namespace Kiv::Framework
