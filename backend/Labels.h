#pragma once

#include "backend/Rows.h"

#include <span>
#include <typeindex>
#include <vector>

namespace Zel::Trainer::Backend
{

/// Finds the captions of components in the `Labels` table, which ships empty.
/// Both lookups raise `InvalidOperationError` when two rows match.
class Labels
{
public:
    /// The rows must outlive this object.
    explicit Labels(std::span<const LabelsRow> rows) : _rows(rows) {}

    /// `lineage` is a component's class and the classes that it derives from.
    [[nodiscard]] std::optional<std::string> GetLabel(const std::vector<std::type_index>& lineage,
                                                      std::optional<Label> label = std::nullopt) const;

    /// For the framework, which asks about exactly one class and names the label.
    [[nodiscard]] std::optional<std::string> Map(std::type_index type, std::optional<std::string_view> label) const;

private:
    std::span<const LabelsRow> _rows;
};

} // namespace Zel::Trainer::Backend
