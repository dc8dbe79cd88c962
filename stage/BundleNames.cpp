/*
 * Joins prefixes, lower-cased names and suffixes into bundle names, so that `GuestVoice("Ab",
 * "nl_NL")` gives "guests/ab_audio_nl_nl". The fixed parts are not lower-cased, so they must be
 * written that way.
 */
#include "stage/BundleNames.h"

#include "base/Text.h"

namespace StageFramework::BundleNames
{

std::string GuestModel(std::string_view guest)
{
    return NpcPrefix + Base::ToLower(guest) + NpcModelSuffix;
}

std::string GuestVoice(std::string_view guest, std::string_view locale)
{
    return NpcPrefix + Base::ToLower(guest) + "_audio_" + Base::ToLower(locale);
}

std::string PlayerVoice(std::string_view gender, std::string_view locale)
{
    return PlayerAudio + Base::ToLower(gender) + "_" + Base::ToLower(locale);
}

} // namespace StageFramework::BundleNames
