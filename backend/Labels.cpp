/*
 * Turns C++ runtime types into captions by comparing demangled class names with the table's
 * Component column. GetLabel accepts a row for one of the classes in a lineage, while Map tests
 * one exact class and finds the label by its member name. Both hand their predicate to one helper,
 * which copies the caption out or gives none.
 */
#include "backend/Labels.h"

#include "backend/Lookup.h"
#include "base/Text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Zel::Trainer::Backend
{

namespace
{

std::string ClassName(std::type_index type)
{
    // The demangler allocates this buffer with malloc, so free must release it. On failure it
    // returns null, and the mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

template <class Match>
std::optional<std::string> OnlyCaption(std::span<const LabelsRow> rows, Match matches, std::string_view caller)
{
    const auto* row = SingleOrDefault(rows, matches, caller);
    return row ? std::optional<std::string>(row->Caption) : std::nullopt;
}

} // namespace

std::optional<std::string> Labels::GetLabel(const std::vector<std::type_index>& lineage,
                                            std::optional<Label> label) const
{
    // Comparing optionals means that a missing label matches only rows without one. The lineage
    // gives no precedence: rows for both a class and its base count as two matches.
    const auto matches = [&](const LabelsRow& row) {
        return row.Label == label &&
               std::ranges::any_of(lineage, [&](auto type) { return row.Component == ClassName(type); });
    };
    return OnlyCaption(_rows, matches, "Labels.GetLabelInternal");
}

std::optional<std::string> Labels::Map(std::type_index type, std::optional<std::string_view> label) const
{
    const std::string component = ClassName(type);
    if (!label || label->empty())
    {
        const auto matches = [&](const LabelsRow& row) { return row.Component == component && !row.Label; };
        return OnlyCaption(_rows, matches, "ConfigDatabase.SetLabelMapper 2");
    }

    // A member's name cannot begin with a digit, so the label "12" would be the member `_12`.
    const std::string name = (Base::ParseInt(*label) ? "_" : "") + std::string(*label);
    const auto matches = [&](const LabelsRow& row) {
        return row.Component == component && row.Label && Base::NameOf(*row.Label) == name;
    };
    return OnlyCaption(_rows, matches, "ConfigDatabase.SetLabelMapper 1");
}

} // namespace Zel::Trainer::Backend
