#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Kiv::Framework
{

/// Captions by component type. Whoever holds the content owns one and installs the mapper.
class LabelService
{
public:
    using Mapper = std::function<std::optional<std::string>(std::type_index, std::optional<std::string_view>)>;

    void SetLabelMapperDictionary(Mapper mapperFunc) { _mapperDictionary = std::move(mapperFunc); }

    /// None until a mapper is installed.
    [[nodiscard]] std::optional<std::string> GetLabel(std::type_index type,
                                                      std::optional<std::string_view> label = std::nullopt) const
    {
        return _mapperDictionary ? _mapperDictionary(type, label) : std::nullopt;
    }

private:
    Mapper _mapperDictionary;
};

} // namespace Kiv::Framework
