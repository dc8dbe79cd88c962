#pragma once

#include "framework/FwLabel.h"
#include "framework/catalogue/CourseConfig.h"
#include "framework/catalogue/ICaseDefinition.h"
#include "framework/results/ScoreConfig.h"

#include <memory>
#include <span>
#include <string_view>

namespace Kiv::Framework
{

class AccountClient;
class ICaseRunner;
class IRandomProvider;
class IRuqHubClient;

struct IFwLabelsRow
{
    std::string_view Locale;
    Framework::FwLabel FwLabel{};
    std::string_view Caption;

    [[nodiscard]] std::string_view ToString() const { return Caption; }
};

class IFrameworkConfig
{
public:
    virtual ~IFrameworkConfig() = default;

    [[nodiscard]] virtual std::span<const IFwLabelsRow> FwLabels() const = 0;
};

/// All that the framework knows of a game's content. What it hands out lives as long as it does.
class ITrainerBackend
{
public:
    virtual ~ITrainerBackend() = default;

    [[nodiscard]] virtual const ICaseDefinitionBaseRepository& CaseDefinitionRepository() const = 0;
    /// None when the game plays its cases by itself.
    [[nodiscard]] virtual std::shared_ptr<ICaseRunner> CreateCaseRunner(
        const ICaseDefinition& definition, std::shared_ptr<IRandomProvider> randomProvider) = 0;
    [[nodiscard]] virtual IRuqHubClient& Client() = 0;
    [[nodiscard]] virtual AccountClient& RegistrationClient() = 0;
    [[nodiscard]] virtual const IFrameworkConfig& FrameworkConfig() const = 0;
    [[nodiscard]] virtual const ICourseConfig& CourseConfig() const = 0;
    [[nodiscard]] virtual const IScoreConfig& ScoreConfig() const = 0;
};

} // namespace Kiv::Framework
