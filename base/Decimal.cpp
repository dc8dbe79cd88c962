/*
 * Implements a decimal number as a 96-bit coefficient, a scale that counts the places after the
 * point, and a sign. Parsing and arithmetic first build an exact or nearly exact result in a
 * 512-bit WideDecimal, and Narrow then brings it back to 96 bits, rounding halves to even or
 * raising an overflow. Pack is the one place where a wide result becomes a Decimal, and it keeps
 * zero from being negative, which the comparison relies on.
 */
#include "base/Decimal.h"

#include "base/Errors.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace Base
{
namespace
{

using Wide = boost::multiprecision::uint512_t;

// The sum of the 64 bits in _low and the 32 in _high.
constexpr unsigned kCoefficientBits = 96;
/// A division scales its dividend by at most this many digits.
constexpr int kLargestPower = 2 * Decimal::kMaxScale + 1;
/// Digits of a text beyond these cannot be kept; they only decide which way a half rounds.
constexpr int kDigitsRead = 38;

const Wide& PowerOfTen(int exponent)
{
    // Built once, on the first call. An exponent outside the table makes at() throw.
    static const auto powers = [] {
        std::array<Wide, kLargestPower + 1> table{Wide(1)};
        for (std::size_t i = 1; i < table.size(); ++i)
            table[i] = table[i - 1] * 10u;
        return table;
    }();
    return powers.at(exponent);
}

bool Fits(const Wide& coefficient)
{
    // Zero is tested first because msb throws when no bit is set.
    return coefficient.is_zero() || msb(coefficient) < kCoefficientBits;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Takes a leading sign off the text, and answers whether it was a minus.
bool TakeSign(std::string_view& text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

[[noreturn]] void FailFormat()
{
    throw NumberFormatError("The text is not a decimal number.");
}

[[noreturn]] void FailOverflow()
{
    throw OverflowError("The value is too large for a decimal.");
}

std::int64_t ParseExponent(std::string_view text)
{
    // Capping at each digit keeps the sum from overflowing 64 bits however long the exponent is.
    // Parse clamps the scale afterwards, so the exact size no longer matters.
    constexpr std::int64_t kBeyondAnyText = 1'000'000'000'000;
    const bool negative = TakeSign(text);
    if (text.empty() || !std::ranges::all_of(text, IsDigit))
        FailFormat();
    std::int64_t exponent = 0;
    for (const char digit : text)
        exponent = std::min(exponent * 10 + (digit - '0'), kBeyondAnyText);
    return negative ? -exponent : exponent;
}

template <typename Real>
Real NearestReal(const std::string& text)
{
    Real value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

/// An intermediate result with room for every digit, so that rounding happens once.
struct WideDecimal
{
    // The value is the coefficient divided by ten to the power of scale, with the sign kept apart.
    // The coefficient may exceed 96 bits until Narrow has run.
    Wide coefficient;
    int scale = 0;
    bool negative = false;
    bool inexact = false; ///< Digits other than zero follow the coefficient. At least one more must then be dropped.

    static WideDecimal Of(Decimal value)
    {
        return {Wide(static_cast<unsigned __int128>(value._high) << 64 | value._low), value._scale, value._negative};
    }

    // The scale must not be below the value's own, as digits are only added here: 1.5 at scale 3
    // becomes 1500.
    static WideDecimal AtScale(Decimal value, int scale)
    {
        WideDecimal wide = Of(value);
        if (scale > wide.scale)
            wide.coefficient *= PowerOfTen(scale - wide.scale);
        wide.scale = scale;
        return wide;
    }

    /// The nearest decimal with at most `maxScale` places.
    [[nodiscard]] Decimal Narrow(int maxScale = Decimal::kMaxScale) const
    {
        // Returns without looking at inexact, which is why its setters must ensure that a digit
        // still has to be dropped.
        if (scale <= maxScale && Fits(coefficient))
            return Pack(coefficient, scale);

        Wide kept = coefficient;
        unsigned dropped = 0;
        bool moreDropped = inexact;
        // Drops one digit per turn, remembering the last one and whether anything other than zero
        // went before it. Rounding always starts from the unrounded digits, so it never happens
        // twice. To 0 places, 2.5 gives 2 and 3.5 gives 4, but 2.51 gives 3 because a 1 was
        // dropped before the 5.
        for (int places = scale; places >= 0; --places)
        {
            if (places <= maxScale && Fits(kept))
            {
                const bool up = dropped > 5 || (dropped == 5 && (moreDropped || bit_test(kept, 0)));
                const Wide rounded = up ? kept + 1u : kept;
                // Rounding up can carry the largest coefficient past 96 bits. The loop then goes
                // on and drops another digit.
                if (Fits(rounded))
                    return Pack(rounded, places);
            }
            moreDropped = moreDropped || dropped != 0;
            dropped = integer_modulus(kept, 10u);
            kept /= 10u;
        }
        // Even with no places left the whole part does not fit.
        FailOverflow();
    }

    static Decimal WithoutTrailingZeros(Decimal value, int minScale)
    {
        WideDecimal wide = Of(value);
        for (; wide.scale > minScale && integer_modulus(wide.coefficient, 10u) == 0; --wide.scale)
            wide.coefficient /= 10u;
        return wide.Narrow();
    }

    static Decimal FromReal(double value, int digits)
    {
        // Both NaN and the infinities end here.
        if (!std::isfinite(value))
            FailOverflow();
        // Going through text limits the digits to those the type holds reliably. With 15 digits,
        // 0.1 is written as 1.00000000000000e-01, parsed at scale 15 and stripped to 0.1.
        return WithoutTrailingZeros(Decimal::Parse(fmt::format("{:.{}e}", value, digits - 1)), 0);
    }

    // The digits must already fit in 96 bits, since higher bits are cut off here.
    [[nodiscard]] Decimal Pack(const Wide& digits, int places) const
    {
        const auto bits = digits.convert_to<unsigned __int128>();
        Decimal value;
        value._low = static_cast<std::uint64_t>(bits);
        value._high = static_cast<std::uint32_t>(bits >> 64);
        value._scale = static_cast<std::uint8_t>(places);
        value._negative = negative && bits != 0;
        return value;
    }
};

Decimal Decimal::Parse(std::string_view text)
{
    WideDecimal wide;
    wide.negative = TakeSign(text);
    std::int64_t scale = 0;
    if (const auto mark = text.find_first_of("eE"); mark != std::string_view::npos)
    {
        scale = -ParseExponent(text.substr(mark + 1));
        text = text.substr(0, mark);
    }
    // Rejects an empty text, a lone sign and a lone point, while 5. and .5 pass.
    if (std::ranges::none_of(text, IsDigit))
        FailFormat();

    bool inFraction = false;
    int significant = 0;
    unsigned __int128 digits = 0;
    for (const char c : text)
    {
        if (c == '.' && !inFraction)
        {
            inFraction = true;
            continue;
        }
        if (!IsDigit(c))
            FailFormat();
        // Every digit after the point adds a place. For 12.5e1 the exponent starts the scale at -1
        // and the 5 brings it to 0, giving 125.
        scale += inFraction ? 1 : 0;
        if (significant < kDigitsRead)
        {
            digits = digits * 10 + static_cast<unsigned>(c - '0');
            // Leading zeros do not use up the 38 digits, which always fit in 128 bits.
            significant += digits == 0 ? 0 : 1;
        }
        else
        {
            // Inexact is set only after 38 significant digits, more than 96 bits can hold, so
            // Narrow is bound to drop some.
            wide.inexact = wide.inexact || c != '0';
            // A skipped digit before the point leaves the scale one lower, to be made up by a
            // power of ten; after the point it cancels the place just added.
            --scale;
        }
    }

    wide.coefficient = digits;

    // Past either bound the answer is the same, zero or an overflow, however far past.
    scale = std::clamp<std::int64_t>(scale, -(kMaxScale + 1), kMaxScale + kDigitsRead + 1);
    if (scale < 0)
        wide.coefficient *= PowerOfTen(static_cast<int>(-scale));
    else
        wide.scale = static_cast<int>(scale);
    return wide.Narrow();
}

std::optional<Decimal> Decimal::TryParse(std::string_view text)
{
    try
    {
        return Parse(text);
    }
    catch (const Error&)
    {
        return std::nullopt;
    }
}

Decimal Decimal::FromDouble(double value)
{
    return WideDecimal::FromReal(value, 15);
}

Decimal Decimal::FromFloat(float value)
{
    return WideDecimal::FromReal(value, 7);
}

float Decimal::ToFloat() const
{
    return NearestReal<float>(ToString());
}

int Decimal::ToInt() const
{
    // The division cuts towards zero, so 2.9 gives 2 and -2.9 gives -2.
    const Wide whole = WideDecimal::Of(*this).coefficient / PowerOfTen(_scale);
    // The negative range reaches one further than the positive one. The magnitude is held in 64
    // bits so that this last value can be negated.
    if (whole > std::numeric_limits<int>::max() + (_negative ? 1u : 0u))
        throw OverflowError("The decimal is too large for an integer.");
    const auto magnitude = whole.convert_to<std::int64_t>();
    return static_cast<int>(_negative ? -magnitude : magnitude);
}

std::string Decimal::ToString() const
{
    // Dividing 128 bits is slow, so it is done once, to split the digits into two runs of 64 bits.
    constexpr std::uint64_t kSplit = 10'000'000'000'000'000'000u;
    constexpr std::size_t kLowDigits = 19;
    const auto bits = static_cast<unsigned __int128>(_high) << 64 | _low;
    std::string text = std::to_string(static_cast<std::uint64_t>(bits % kSplit));
    // The lower run is padded to 19 digits, or its leading zeros would be lost between the two
    // runs.
    if (bits >= kSplit)
        text = std::to_string(static_cast<std::uint64_t>(bits / kSplit)).append(kLowDigits - text.size(), '0') + text;
    // Makes sure that a digit stands before the point: 5 at scale 3 becomes 0005 and then 0.005.
    if (text.size() <= _scale)
        text.insert(0, _scale + 1 - text.size(), '0');
    if (_scale > 0)
        text.insert(text.size() - _scale, 1, '.');
    return _negative ? '-' + text : text;
}

Decimal Decimal::Round(int places) const
{
    if (places < 0)
        throw ArgumentOutOfRangeError("places");
    // Only takes places away: 1.5 rounded to 2 places stays 1.5.
    return WideDecimal::Of(*this).Narrow(places);
}

Decimal Decimal::operator-() const
{
    Decimal negated = *this;
    negated._negative = !_negative && !IsZero();
    return negated;
}

Decimal operator+(Decimal a, Decimal b)
{
    const int scale = std::max(a.Scale(), b.Scale());
    auto larger = WideDecimal::AtScale(a, scale);
    auto smaller = WideDecimal::AtScale(b, scale);
    // The coefficients are unsigned, so the smaller is taken from the larger, whose sign the
    // result gets. For 1.5 + -2.25, 225 - 150 gives -0.75.
    if (larger.coefficient < smaller.coefficient)
        std::swap(larger, smaller);
    if (larger.negative == smaller.negative)
        larger.coefficient += smaller.coefficient;
    else
        larger.coefficient -= smaller.coefficient;
    return larger.Narrow();
}

Decimal operator*(Decimal a, Decimal b)
{
    // Exact, with the scales added: 1.5 * 2.25 is 15 * 225 = 3375 at scale 3, or 3.375.
    const Wide product = WideDecimal::Of(a).coefficient * WideDecimal::Of(b).coefficient;
    return WideDecimal{product, a.Scale() + b.Scale(), a._negative != b._negative}.Narrow();
}

Decimal operator/(Decimal a, Decimal b)
{
    if (b.IsZero())
        throw DivisionByZeroError("Attempted to divide by zero.");

    // One place more than can be kept, and the remainder, decide the rounding.
    WideDecimal quotient{0, Decimal::kMaxScale + 1, a._negative != b._negative};
    // Scaling by the divisor's places as well makes the whole-number quotient come out at exactly
    // quotient.scale.
    const Wide dividend = WideDecimal::AtScale(a, quotient.scale + b.Scale()).coefficient;
    Wide remainder;
    divide_qr(dividend, WideDecimal::Of(b).coefficient, quotient.coefficient, remainder);
    quotient.inexact = !remainder.is_zero();
    // Strips the padding zeros but keeps the places that the operands imply: 1.00 / 2 gives 0.50,
    // and 1 / 8 gives 0.125.
    return WideDecimal::WithoutTrailingZeros(quotient.Narrow(), std::max(0, a.Scale() - b.Scale()));
}

std::weak_ordering operator<=>(Decimal a, Decimal b)
{
    // The signs alone decide here, which is right only because zero is never stored as negative.
    if (a._negative != b._negative)
        return a._negative ? std::weak_ordering::less : std::weak_ordering::greater;
    const int scale = std::max(a.Scale(), b.Scale());
    const int order = WideDecimal::AtScale(a, scale).coefficient.compare(WideDecimal::AtScale(b, scale).coefficient);
    // Between negatives the larger magnitude is the lesser value, hence the swapped operands. The
    // ordering is weak because 1.0 and 1.00 are equivalent but print differently.
    return a._negative ? 0 <=> order : order <=> 0;
}

std::ostream& operator<<(std::ostream& stream, Decimal value)
{
    return stream << value.ToString();
}

} // namespace Base
