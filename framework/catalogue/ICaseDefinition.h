#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kiv::Framework
{

namespace DevelopmentGlobals
{
inline constexpr std::string_view DevelopmentCourseName = "dev";
inline constexpr std::string_view DevelopmentLessonName = "dev";
inline constexpr std::string_view DevelopmentCaseName = "dev";
} // namespace DevelopmentGlobals

/// What the framework reads of a case, the scenario behind a lesson.
struct ICaseDefinition
{
    ICaseDefinition() = default;
    ICaseDefinition(std::string id, bool isDevelopmentCase, int numberOfSeeds)
        : Id(std::move(id)), IsDevelopmentCase(isDevelopmentCase), NumberOfSeeds(numberOfSeeds)
    {
    }
    virtual ~ICaseDefinition() = default;

    std::string Id;
    bool IsDevelopmentCase = false;
    int NumberOfSeeds = 0;
};

/// A case definition that also derives from this is played as a row of videos.
struct IVideoCaseDefinition
{
    std::vector<std::string> Videos;
};

class ICaseDefinitionBaseRepository
{
public:
    virtual ~ICaseDefinitionBaseRepository() = default;

    /// None for an unknown id.
    [[nodiscard]] virtual std::shared_ptr<const ICaseDefinition> GetById(std::string_view id) const = 0;
    /// For a lesson that has no case of its own in the tables.
    [[nodiscard]] virtual std::shared_ptr<const ICaseDefinition> GetById(std::string_view id, bool isNoCase) const = 0;
    [[nodiscard]] virtual std::vector<std::string> Ids() const = 0;
};

} // namespace Kiv::Framework
