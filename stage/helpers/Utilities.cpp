/*
 * Answers small questions about languages, the connection, dates and names. `GetCultureInfo` looks
 * a locale up in a fixed table, which also supplies the reading direction and the zero from which
 * `InNativeDigits` counts.
 */
#include "stage/helpers/Utilities.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/assets/Bundles.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace StageFramework
{
namespace
{

constexpr double kProbeSeconds = 4;

constexpr struct
{
    std::string_view codes;
    bool isRightToLeft;
    char16_t zero;
} kLanguages[] = {
    {"bg cs da de el en es et fi fr hr hu id it ja ko lt lv ms nb nl no pl pt ro ru sk sl sv tr uk vi zh", false, u'0'},
    {"hi", false, u'\u0966'},
    {"th", false, u'\u0E50'},
    {"he", true, u'0'},
    {"ar", true, u'\u0660'},
    {"fa ur", true, u'\u06F0'},
};

} // namespace

std::string CultureInfo::InNativeDigits(int number) const
{
    // In UTF-16 each of these digits is one unit, so it can be replaced in place. With the Arabic
    // zero U+0660, '4' becomes U+0664; a minus sign stays.
    std::u16string text = Base::ToUtf16(std::to_string(number));
    for (char16_t& letter : text)
        if (letter != u'-')
            letter = static_cast<char16_t>(NativeZero + (letter - u'0'));
    return Base::ToUtf8(text);
}

CultureInfo Utilities::GetCultureInfo(std::string_view locale)
{
    const std::string name = Base::ReplaceAll(std::string(locale), "_", "-");
    // "nl_NL" becomes "nl-NL" and is looked up as "nl". Without a hyphen `find` gives `npos`, and
    // the whole name is the language.
    const std::string language = Base::ToLower(name.substr(0, name.find('-')));
    for (const auto& group : kLanguages)
        for (const std::string_view code : Base::Split(group.codes, ' '))
            if (code == language)
                return {name, group.isRightToLeft, group.zero};
    throw Base::InvalidArgumentError(fmt::format("There is no culture named \"{}\".", name));
}

bool Utilities::IsRightToLeft(std::string_view locale)
{
    return GetCultureInfo(locale).IsRightToLeft;
}

bool Utilities::IsInternetConnected(Engine::World& world, const std::string& probeUri)
{
    const auto& bundles = world.Get<Engine::Bundles>();
    if (bundles.IsSourceLocal())
        return true;
    const auto probe = world.Get<Engine::HttpClient>().Start(
        {.url = probeUri.empty() ? bundles.Source() + Engine::Manifest::kFileName : probeUri,
         .timeLimitSeconds = kProbeSeconds});
    // This blocks the caller until the probe ends, for which it has a limit of four seconds.
    probe->Wait();
    return probe->Succeeded();
}

int Utilities::GetWeekOfYear(const Base::DateTime& time)
{
    // `%V` is the ISO 8601 week, 01 to 53, so the first days of January can fall in week 52 or 53.
    return Base::ParseInt(time.ToString("%V")).value();
}

std::string Utilities::BuildFullName(std::string_view firstName, std::string_view prefix, std::string_view lastName)
{
    // The prefix brings its own space only when there is one: "A", "van", "B" gives "A van B", and
    // without the prefix "A B". Trimming removes the space that a missing first or last name
    // leaves.
    return std::string(Base::Trim(fmt::format("{}{}{} {}", firstName, prefix.empty() ? "" : " ", prefix, lastName)));
}

} // namespace StageFramework
