/*
 * Names development cases by prefix and description, using one helper both to match a case and to
 * list the names.
 */
#include "backend/CaseInitializers.h"

#include "base/Text.h"

#include <array>

namespace Zel::Trainer::Backend
{

namespace
{

/// The `Description` of every development initializer. There are none at present.
constexpr std::array<std::string_view, 0> kDescriptions{};

std::string CaseName(std::string_view description)
{
    return std::string(DevLessonCaseInitializerBase::Prefix).append(description);
}

} // namespace

bool DevLessonCaseInitializerBase::IsValid() const
{
    // Letter case is ignored: with the description "x", a development case called "DEV FREE: X"
    // matches.
    return CaseDefinition().IsDevelopmentCase && Base::EqualsIgnoreCase(CaseDefinition().Id, CaseName(Description()));
}

std::vector<std::string> DevLessonsResolver::ResolveDevInitializers()
{
    std::vector<std::string> names;
    // An initializer's case is listed only if its description is in `kDescriptions`.
    for (const auto description : kDescriptions)
        names.push_back(CaseName(description));
    return names;
}

} // namespace Zel::Trainer::Backend
