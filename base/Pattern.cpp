#include "base/Pattern.h"

#include "base/Text.h"

#include <boost/regex.hpp>

namespace Base
{
namespace
{

/// The library gives up on a search after a number of steps that grows with the text's length times the square of the
/// expression's. These lengths, in UTF-16 units, keep its longest answer near a tenth of a second.
constexpr std::size_t kLongestExpression = 256;
constexpr std::size_t kLongestText = 128;

std::wstring Wide(const std::string& text)
{
    const std::u16string units = ToUtf16(text);
    return {units.begin(), units.end()};
}

} // namespace

std::optional<bool> ContainsPerlPattern(const std::string& text, const std::string& expression)
{
    const std::wstring wideText = Wide(text);
    const std::wstring wideExpression = Wide(expression);
    if (wideExpression.size() > kLongestExpression || wideText.size() > kLongestText)
        return std::nullopt;
    constexpr auto kDialect = boost::regex::perl | boost::regex::no_mod_m | boost::regex::no_mod_s;
    try
    {
        return boost::regex_search(wideText, boost::wregex(wideExpression, kDialect));
    }
    catch (const std::runtime_error&)
    {
        // An expression that does not parse, or a search that the library stopped as too long or too deep. The
        // library throws the latter as a plain std::runtime_error, not as a boost::regex_error.
        return std::nullopt;
    }
}

} // namespace Base
