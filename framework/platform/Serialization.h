#pragma once

#include "base/Json.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>

namespace Kiv::Framework
{

using TextMap = Base::OrderedMap<std::string, std::string>;

/// How a record stands in JSON. It is defined for `Data`, for every request and reply, and for `TextMap`.
///
/// Members are written under their own names in the order of declaration, absent ones as null, and enumerations as
/// their names in camelCase. Reading ignores letter case and unknown members, takes an enumeration's number too, and
/// raises `Base::JsonError` for a value of the wrong kind.
template <typename Record>
struct JsonForm
{
    [[nodiscard]] static std::string_view TypeName();
    [[nodiscard]] static Base::Json Write(const Record& record);
    [[nodiscard]] static Record Read(const Base::Json& json);
};

} // namespace Kiv::Framework
