#pragma once

#include "framework/randoms/IRandomProvider.h"
#include "framework/randoms/MsRandom.h"

#include <string>
#include <vector>

namespace Kiv::Framework
{

/// Different in every run.
class RandomProvider : public IRandomProvider
{
public:
    double GetNextDouble() override { return _random.NextDouble(); }
    int GetNext(int max) override { return _random.Next(max); }

private:
    MsRandom _random;
};

/// The same for the same seed.
class PseudoRandomProvider : public IRandomProvider
{
public:
    explicit PseudoRandomProvider(int seed) : _random(seed), _seed(seed) {}

    double GetNextDouble() override;
    int GetNext(int max) override;

    [[nodiscard]] int Seed() const { return _seed; }
    [[nodiscard]] int TimesCalled() const { return _timesCalled; }
    [[nodiscard]] std::string ToString() const { return std::to_string(_seed); }

private:
    MsRandom _random;
    int _seed;
    int _timesCalled = 0;
};

namespace RandomProviderExtensions
{

/// `select` different indices below `total`, ascending unless `randomOrder` is set.
[[nodiscard]] std::vector<int> Pick(IRandomProvider& provider, int select, int total, bool randomOrder);

} // namespace RandomProviderExtensions

} // namespace Kiv::Framework
