/*
 * Gives each case a fixed pool of seeds and hands them out in turn. The hash of the case's `Id`
 * seeds a master generator that draws the pool, and the shared random provider only shuffles its
 * order. Each new `PseudoRandomProvider` uses up one turn.
 */
#include "framework/randoms/PseudoRandomProviderFactory.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "framework/helpers/ListExtensions.h"

namespace Kiv::Framework
{

RandomSeedProvider::RandomSeedProvider(int maxSeeds, int masterSeed, IRandomProvider& shuffleRandomProvider)
{
    MsRandom master(masterSeed);
    for (int i = 0; i < maxSeeds; ++i)
        _seeds.push_back(master.Next(MsRandom::MBIG));
    // Copied before the shuffle, so its content depends on the case alone.
    _sortedSeeds = _seeds;
    ListExtensions::InsertionSort(_sortedSeeds, std::compare_three_way());
    ListExtensions::Shuffle(_seeds, shuffleRandomProvider);
}

int RandomSeedProvider::GetNext()
{
    const int seed = CurrentSelectedSeed();
    // After the last seed comes the first again. An empty pool has already raised above, so this
    // never divides by zero.
    _index = (_index + 1) % static_cast<int>(_seeds.size());
    return seed;
}

int RandomSeedProvider::CurrentSelectedSeed() const
{
    if (_seeds.empty())
        throw Base::IndexOutOfRangeError("The case has no seeds.");
    return _seeds[_index];
}

PseudoRandomProviderFactory::PseudoRandomProviderFactory(std::shared_ptr<IRandomProvider> randomProvider)
    : _randomProvider(std::move(randomProvider))
{
}

RandomSeedProvider& PseudoRandomProviderFactory::GetRandomSeedProvider(const ICaseDefinition& caseDefinition)
{
    const std::string& id = caseDefinition.Id;
    // A known `Id` keeps its provider, with its order and position; the pool is shuffled only on
    // first use.
    return _seedProviders.try_emplace(id, caseDefinition.NumberOfSeeds, CalculateHash(id), *_randomProvider)
        .first->second;
}

std::shared_ptr<PseudoRandomProvider> PseudoRandomProviderFactory::GetPseudoRandomProvider(
    const ICaseDefinition& caseDefinition)
{
    return std::make_shared<PseudoRandomProvider>(GetRandomSeedProvider(caseDefinition).GetNext());
}

std::vector<int> PseudoRandomProviderFactory::GetSeeds(const ICaseDefinition& caseDefinition)
{
    return GetRandomSeedProvider(caseDefinition).CurrentSeedPool();
}

std::shared_ptr<IRandomProvider> PseudoRandomProviderFactory::GetRandomProvider()
{
    return GetPseudoRandomProvider(PseudoRandomDefaultCase());
}

int PseudoRandomProviderFactory::CalculateHash(std::string_view s)
{
    // A case's seeds follow from this, so it must wrap at 32 bits on every platform.
    std::uint32_t hash = 0;
    // "ab" gives 97 * 31 + 98 = 3105.
    for (const char16_t unit : Base::ToUtf16(s))
        hash = hash * 31 + unit;
    return static_cast<int>(hash);
}

} // namespace Kiv::Framework
