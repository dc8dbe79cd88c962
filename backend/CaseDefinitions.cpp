/*
 * Resolves an id to a case definition by trying the development name, then the case table, then
 * the lessons' videos. The first match wins, so an id that is both a case and a lesson gives the
 * case.
 */
#include "backend/CaseDefinitions.h"

#include "backend/ConfigDatabase.h"
#include "backend/Lookup.h"

namespace Zel::Trainer::Backend
{

namespace
{

std::shared_ptr<const CaseDefinition> DevelopmentCase(std::string_view id)
{
    return std::make_shared<CaseDefinition>(std::string(id), true, 0);
}

} // namespace

std::shared_ptr<const CaseDefinition> CaseDefinitionRepository::Find(std::string_view id) const
{
    if (id == Kiv::Framework::DevelopmentGlobals::DevelopmentCaseName)
        return DevelopmentCase(id);

    const auto& tables = _database.Tables();
    if (const auto* row = SingleOrDefault(tables.Cases, Is(&CasesRow::Case, id), "CaseDefinitionRepository.GetById"))
        return std::make_shared<CaseDefinition>(std::string(id), false, row->NumberOfSeeds);

    std::vector<std::string> videos;
    // A lesson without a video adds an empty string, so null means that no lesson has this id, not
    // that a video is missing.
    for (const auto& lesson : Where(tables.Lessons, Is(&LessonsRow::Lesson, id)))
        videos.emplace_back(lesson.Video.value_or(""));
    return videos.empty() ? nullptr : std::make_shared<VideoCaseDefinition>(std::string(id), std::move(videos));
}

std::shared_ptr<const Kiv::Framework::ICaseDefinition> CaseDefinitionRepository::GetById(std::string_view id,
                                                                                         bool) const
{
    // Gives a development case for whatever id is passed, without consulting the tables or the
    // flag.
    return DevelopmentCase(id);
}

std::vector<std::string> CaseDefinitionRepository::Ids() const
{
    std::vector<std::string> ids;
    for (const auto& row : _database.Tables().Cases)
        ids.emplace_back(row.Case);
    return ids;
}

} // namespace Zel::Trainer::Backend
