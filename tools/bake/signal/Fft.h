#pragma once

#include <complex>
#include <span>
#include <vector>

namespace Bake
{

/// The discrete Fourier transform of one size, which is a power of two.
class Fft
{
public:
    explicit Fft(std::size_t size);

    void Forward(std::span<std::complex<float>> values) const;
    /// Undoes `Forward`, scale included.
    void Inverse(std::span<std::complex<float>> values) const;

private:
    std::vector<std::size_t> _bitReversed;
    std::vector<std::complex<float>> _turns;
};

} // namespace Bake
