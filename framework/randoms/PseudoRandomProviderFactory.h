#pragma once

#include "framework/catalogue/ICaseDefinition.h"
#include "framework/randoms/RandomProviders.h"

#include <map>

namespace Kiv::Framework
{

/// One case's pool of seeds: a fixed set, served round and round in a shuffled order.
class RandomSeedProvider
{
public:
    RandomSeedProvider(int maxSeeds, int masterSeed, IRandomProvider& shuffleRandomProvider);

    /// An empty pool raises `IndexOutOfRangeError`.
    int GetNext();
    int GetNextSeed() { return GetNext(); }
    /// The next seed, not a fraction.
    double GetNextDouble() { return GetNext(); }

    [[nodiscard]] int CurrentSelectedSeed() const;
    [[nodiscard]] int CurrentIndex() const { return _index; }
    /// In ascending order.
    [[nodiscard]] const std::vector<int>& CurrentSeedPool() const { return _sortedSeeds; }

private:
    std::vector<int> _seeds;
    int _index = 0;
    std::vector<int> _sortedSeeds;
};

/// Gives every case a small, repeatable set of variations.
class PseudoRandomProviderFactory : public IRandomProviderFactory
{
public:
    /// Stands in for callers that have no case.
    struct PseudoRandomDefaultCase : ICaseDefinition
    {
        PseudoRandomDefaultCase() : ICaseDefinition("DefaultPseudo", false, 3) {}

        std::string Scenario = Id;
    };

    /// `randomProvider` decides only the order in which a pool is served.
    explicit PseudoRandomProviderFactory(std::shared_ptr<IRandomProvider> randomProvider);

    RandomSeedProvider& GetRandomSeedProvider(const ICaseDefinition& caseDefinition);
    std::shared_ptr<PseudoRandomProvider> GetPseudoRandomProvider(const ICaseDefinition& caseDefinition);
    /// In ascending order.
    std::vector<int> GetSeeds(const ICaseDefinition& caseDefinition);
    std::shared_ptr<IRandomProvider> GetRandomProvider() override;

    [[nodiscard]] int NrOfKeys() const { return static_cast<int>(_seedProviders.size()); }
    [[nodiscard]] static int CalculateHash(std::string_view s);

private:
    std::shared_ptr<IRandomProvider> _randomProvider;
    std::map<std::string, RandomSeedProvider> _seedProviders;
};

} // namespace Kiv::Framework
