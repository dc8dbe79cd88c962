#pragma once

#include <cstdint>

namespace Engine
{

/// A seeded generator (SplitMix64) that gives the same numbers with every compiler and library.
class Random
{
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits()
    {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// From `from` up to but not including `to`. An empty range gives `from`.
    int Integer(int from, int to)
    {
        const std::int64_t count = std::int64_t{to} - from;
        return count <= 0 ? from : static_cast<int>(from + static_cast<std::int64_t>(Bits() >> 1) % count);
    }

    /// Both bounds are included.
    float Real(float from = 0, float to = 1)
    {
        constexpr float kLargest24Bits = 0xFFFFFF;
        return from + (to - from) * (static_cast<float>(Bits() >> 40) / kLargest24Bits);
    }

private:
    std::uint64_t _state;
};

} // namespace Engine
