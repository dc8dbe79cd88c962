/*
 * Counts each draw from a seeded generator, and picks distinct indices by shuffling a whole range
 * with the provider it is given.
 */
#include "framework/randoms/RandomProviders.h"

#include "framework/helpers/ListExtensions.h"

#include <numeric>

namespace Kiv::Framework
{

double PseudoRandomProvider::GetNextDouble()
{
    ++_timesCalled;
    return _random.NextDouble();
}

int PseudoRandomProvider::GetNext(int max)
{
    ++_timesCalled;
    return _random.Next(max);
}

std::vector<int> RandomProviderExtensions::Pick(IRandomProvider& provider, int select, int total, bool randomOrder)
{
    total = std::max(total, 0);
    std::vector<int> indices(total);
    std::iota(indices.begin(), indices.end(), 0);
    // The shuffle never sees `select`, so before sorting a smaller pick is the start of a larger
    // one.
    ListExtensions::Shuffle(indices, provider);
    indices.resize(std::clamp(select, 0, total));
    if (!randomOrder)
        std::ranges::sort(indices);
    return indices;
}

} // namespace Kiv::Framework
