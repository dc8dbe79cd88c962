#pragma once

#include "backend/CaseDefinitions.h"
#include "framework/helpers/ICheck.h"
#include "framework/randoms/IRandomProvider.h"

namespace Zel::Trainer::Backend
{

/// Prepares the cases for which it is valid. It borrows what it is given.
class CaseInitializerBase : public Kiv::Framework::ICheck
{
public:
    [[nodiscard]] virtual int Order() const { return 1; }
    virtual void Initialize() = 0;

    [[nodiscard]] Kiv::Framework::IRandomProvider& RandomProvider() const { return _randomProvider; }

protected:
    CaseInitializerBase(const Backend::CaseDefinition& caseDefinition, const ConfigDatabase& database,
                        Kiv::Framework::IRandomProvider& randomProvider)
        : _caseDefinition(caseDefinition), _database(database), _randomProvider(randomProvider)
    {
    }

    [[nodiscard]] const Backend::CaseDefinition& CaseDefinition() const { return _caseDefinition; }
    [[nodiscard]] const ConfigDatabase& Database() const { return _database; }

private:
    const Backend::CaseDefinition& _caseDefinition;
    const ConfigDatabase& _database;
    Kiv::Framework::IRandomProvider& _randomProvider;
};

/// Prepares one lesson of the development course, whose case is named `Prefix` and the description.
class DevLessonCaseInitializerBase : public CaseInitializerBase
{
public:
    static constexpr std::string_view Prefix = "dev free: ";

    bool IsValid() const override;

protected:
    using CaseInitializerBase::CaseInitializerBase;

    [[nodiscard]] virtual std::string_view Description() const = 0;
};

namespace DevLessonsResolver
{
/// The case names of all development initializers.
[[nodiscard]] std::vector<std::string> ResolveDevInitializers();
} // namespace DevLessonsResolver

} // namespace Zel::Trainer::Backend
