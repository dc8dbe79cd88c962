#pragma once

#include "framework/catalogue/ICaseDefinition.h"

namespace Zel::Trainer::Backend
{

class ConfigDatabase;

/// The scenario behind a lesson: a visit to the shop. Its cast is looked up by lesson, so it adds nothing of its own.
struct CaseDefinition : Kiv::Framework::ICaseDefinition
{
    using ICaseDefinition::ICaseDefinition;
};

struct VideoCaseDefinition : CaseDefinition, Kiv::Framework::IVideoCaseDefinition
{
    VideoCaseDefinition(std::string id, std::vector<std::string> videos)
        : CaseDefinition(std::move(id), false, 1), IVideoCaseDefinition{std::move(videos)}
    {
    }
};

/// Makes a new definition from the tables at every call.
class CaseDefinitionRepository final : public Kiv::Framework::ICaseDefinitionBaseRepository
{
public:
    explicit CaseDefinitionRepository(const ConfigDatabase& database) : _database(database) {}

    /// The development case, a case of the tables, or else the videos of a lesson with this id; null otherwise.
    [[nodiscard]] std::shared_ptr<const CaseDefinition> Find(std::string_view id) const;

    std::shared_ptr<const Kiv::Framework::ICaseDefinition> GetById(std::string_view id) const override
    {
        return Find(id);
    }
    std::shared_ptr<const Kiv::Framework::ICaseDefinition> GetById(std::string_view id, bool isNoCase) const override;
    std::vector<std::string> Ids() const override;

private:
    const ConfigDatabase& _database;
};

} // namespace Zel::Trainer::Backend
