/*
 * Produces a repeatable number sequence from a seed. The constructor fills a table of 55 numbers,
 * and `InternalSample` replaces one entry per draw. The public draws all go through it, so each
 * shifts whatever follows.
 */
#include "framework/randoms/MsRandom.h"

#include "base/Errors.h"

#include <chrono>
#include <cstdlib>
#include <limits>

namespace Kiv::Framework
{
namespace
{

constexpr int kLastIndex = 55;

/// Large seeds overflow, and the sequence depends on how: it must wrap at 32 bits.
int WrappingDifference(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Brings a negative difference back into range: -1 becomes 2147483646.
int Lifted(int value)
{
    return value < 0 ? value + MsRandom::MBIG : value;
}

int TickCount()
{
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count());
}

} // namespace

MsRandom::MsRandom() : MsRandom(TickCount()) {}

MsRandom::MsRandom(int seed)
{
    // The smallest int has no positive counterpart, so `MBIG` stands in. Seeds 5 and -5 give the
    // same sequence.
    int mj = MSEED - (seed == std::numeric_limits<int>::min() ? MBIG : std::abs(seed));
    int mk = 1;
    _seedArray[kLastIndex] = mj;
    // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each index from 1 to 54
    // once.
    for (int i = 1; i < kLastIndex; ++i)
    {
        const int placed = _seedArray[21 * i % kLastIndex] = mk;
        mk = Lifted(WrappingDifference(mj, placed));
        mj = placed;
    }
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i <= kLastIndex; ++i)
            _seedArray[i] = Lifted(WrappingDifference(_seedArray[i], _seedArray[1 + (i + 30) % kLastIndex]));
}

int MsRandom::InternalSample()
{
    // Both indexes run from 1 to 55 and wrap, skipping 0.
    _inext = _inext % kLastIndex + 1;
    _inextp = _inextp % kLastIndex + 1;
    const int difference = WrappingDifference(_seedArray[_inext], _seedArray[_inextp]);
    // `MBIG` itself would make `Sample` return 1, so it is lowered.
    return _seedArray[_inext] = difference == MBIG ? MBIG - 1 : Lifted(difference);
}

double MsRandom::Sample()
{
    // Dividing instead would change the last bit of some samples.
    return InternalSample() * (1.0 / MBIG);
}

// Takes two draws, for size and sign, and stays below 1.
double MsRandom::GetSampleForLargeRange()
{
    const double magnitude = InternalSample();
    const bool negative = InternalSample() % 2 == 0;
    return ((negative ? -magnitude : magnitude) + (MBIG - 1.0)) / (2.0 * MBIG - 1);
}

int MsRandom::Next(int maxValue)
{
    if (maxValue < 0)
        throw Base::ArgumentOutOfRangeError("maxValue");
    return static_cast<int>(Sample() * maxValue);
}

int MsRandom::Next(int minValue, int maxValue)
{
    if (minValue > maxValue)
        throw Base::ArgumentOutOfRangeError("minValue");
    // Needs 64 bits: the full int span is 4294967295.
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    const double sample = range <= MBIG ? Sample() : GetSampleForLargeRange();
    return static_cast<int>(minValue + static_cast<std::int64_t>(sample * static_cast<double>(range)));
}

void MsRandom::NextBytes(std::span<std::uint8_t> buffer)
{
    for (std::uint8_t& byte : buffer)
        byte = static_cast<std::uint8_t>(InternalSample());
}

} // namespace Kiv::Framework
