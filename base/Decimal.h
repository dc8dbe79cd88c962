#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Base
{

/// An exact base-ten number: a sign, a 96-bit coefficient and 0 to 28 decimal places.
///
/// A result that does not fit is rounded to the nearest that does, halves to even; one that is too large even without
/// places raises `OverflowError`. Places are kept: 0.50 equals 0.5, but is written 0.50.
class Decimal
{
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    /// `Decimal(3)` is 3 and `Decimal(65, 2)` is 0.65. The scale lies in 0..28.
    constexpr Decimal(std::int64_t coefficient, int scale = 0)
        : _low(coefficient < 0 ? 0 - static_cast<std::uint64_t>(coefficient) : static_cast<std::uint64_t>(coefficient)),
          _scale(static_cast<std::uint8_t>(scale)), _negative(coefficient < 0)
    {
    }
    /// Binary fractions must come through `FromDouble` or `FromFloat`, which say how much of them is kept.
    template <std::floating_point Real>
    Decimal(Real) = delete;

    /// Reads plain or exponent notation. Raises `NumberFormatError` or `OverflowError`.
    [[nodiscard]] static Decimal Parse(std::string_view text);
    [[nodiscard]] static std::optional<Decimal> TryParse(std::string_view text);
    /// Keeps 15 significant digits.
    [[nodiscard]] static Decimal FromDouble(double value);
    /// Keeps 7 significant digits.
    [[nodiscard]] static Decimal FromFloat(float value);

    [[nodiscard]] constexpr int Scale() const { return _scale; }
    [[nodiscard]] constexpr bool IsZero() const { return _low == 0 && _high == 0; }
    [[nodiscard]] float ToFloat() const;
    /// Drops the fraction. Raises `OverflowError` beyond 32 bits.
    [[nodiscard]] int ToInt() const;
    /// Plain notation with all its places.
    [[nodiscard]] std::string ToString() const;
    /// At most `places` places, halves to even.
    [[nodiscard]] Decimal Round(int places = 0) const;

    [[nodiscard]] Decimal operator-() const;
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    /// Raises `DivisionByZeroError`.
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return std::is_eq(a <=> b); }
    friend std::ostream& operator<<(std::ostream& stream, Decimal value);

private:
    friend struct WideDecimal;

    std::uint64_t _low = 0;
    std::uint32_t _high = 0;
    std::uint8_t _scale = 0;
    bool _negative = false; ///< Never set on zero.
};

} // namespace Base
