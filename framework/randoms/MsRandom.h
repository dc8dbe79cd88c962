#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Kiv::Framework
{

/// Knuth's subtractive generator. A seed gives the same numbers on every platform, so a case can be replayed.
class MsRandom
{
public:
    static constexpr int MBIG = 2147483647;
    static constexpr int MSEED = 161803398;

    /// Seeded with the system's millisecond tick count.
    MsRandom();
    explicit MsRandom(int seed);

    /// In [0, MBIG).
    int Next() { return InternalSample(); }
    /// In [0, maxValue).
    int Next(int maxValue);
    /// In [minValue, maxValue).
    int Next(int minValue, int maxValue);
    /// In [0, 1).
    double NextDouble() { return Sample(); }
    void NextBytes(std::span<std::uint8_t> buffer);

private:
    double Sample();
    int InternalSample();
    double GetSampleForLargeRange();

    std::array<int, 56> _seedArray{}; ///< Index 0 is not used.
    int _inext = 0;
    int _inextp = 21;
};

} // namespace Kiv::Framework
