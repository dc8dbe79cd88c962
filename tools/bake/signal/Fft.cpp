/*
 * Computes a radix-2 transform in place. The constructor prepares the input order and the factors,
 * Forward reorders the values and merges ever longer runs of them, and Inverse goes through
 * Forward. A span must hold exactly as many values as the size given.
 */
#include "tools/bake/signal/Fft.h"

#include <numbers>

namespace Bake
{

Fft::Fft(std::size_t size) : _bitReversed(size), _turns(size / 2)
{
    // Reversing i is reversing i / 2, shifted down, with the lowest bit put on top. With size 8, 6
    // follows from 3, whose reverse is 6: 6 / 2 + 0 = 3.
    for (std::size_t i = 1; i < size; ++i)
        _bitReversed[i] = _bitReversed[i / 2] / 2 + (i % 2) * (size / 2);
    // Half a circle is enough, since the other half differs only in sign, which the subtraction in
    // Forward supplies.
    for (std::size_t i = 0; i < _turns.size(); ++i)
        _turns[i] = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size));
}

void Fft::Forward(std::span<std::complex<float>> values) const
{
    const std::size_t size = _bitReversed.size();
    // The comparison swaps each pair once; without it the second visit would undo the first.
    for (std::size_t i = 0; i < size; ++i)
        if (i < _bitReversed[i])
            std::swap(values[i], values[_bitReversed[i]]);

    // With size 8, `half` runs 1, 2, 4 while `stride` runs 4, 2, 1, which keeps i * stride inside
    // `_turns`.
    for (std::size_t half = 1, stride = size / 2; half < size; half *= 2, stride /= 2)
        for (std::size_t start = 0; start < size; start += 2 * half)
            for (std::size_t i = 0; i < half; ++i)
            {
                const std::complex<float>& turn = _turns[i * stride];
                std::complex<float>& even = values[start + i];
                std::complex<float>& odd = values[start + i + half];
                // Written out, because the library's product checks each result for infinities.
                const float real = odd.real() * turn.real() - odd.imag() * turn.imag();
                const float imag = odd.real() * turn.imag() + odd.imag() * turn.real();
                // `odd` is written first, because both results need the old `even`.
                odd = {even.real() - real, even.imag() - imag};
                even = {even.real() + real, even.imag() + imag};
            }
}

void Fft::Inverse(std::span<std::complex<float>> values) const
{
    // Conjugating before and after makes a forward transform an inverse one, apart from this
    // factor.
    const float scale = 1 / static_cast<float>(values.size());
    for (auto& value : values)
        value = std::conj(value);
    Forward(values);
    for (auto& value : values)
        value = std::conj(value) * scale;
}

} // namespace Bake
