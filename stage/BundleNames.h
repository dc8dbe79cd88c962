#pragma once

#include <string>
#include <string_view>

/// The names of the bundles, relative to the bundle source.
namespace StageFramework::BundleNames
{

inline const std::string NavigationNonVr = "scene_bundles/navigationnonvr";
inline const std::string MouseKeyboardScene = "scene_bundles/mousekeyboard";
inline const std::string TouchScene = "scene_bundles/touch";
inline const std::string StoreScene = "scene_bundles/store";
inline const std::string BackstageScene = "scene_bundles/backstage";
inline const std::string TutorialScene = "scene_bundles/tutorial";
inline const std::string NpcPrefix = "guests/";
inline const std::string NpcModelSuffix = "_model";
inline const std::string DialogAssets = "player_bundles/nonvr";
inline const std::string PlayerGeneral = "player_bundles/player";
inline const std::string BackstageGeneral = "backstage_bundles/backstage";
inline const std::string Tutorial = "tutorial_bundles";
/// Followed by the player's gender, "_" and the locale.
inline const std::string PlayerAudio = "player_bundles/player_audio_";
inline const std::string Store = "store_bundles/store";
inline const std::string Items = "store_bundles/guest_products";
inline const std::string Products = "store_bundles/store";

// These take names and locales in any letter case.
[[nodiscard]] std::string GuestModel(std::string_view guest);
[[nodiscard]] std::string GuestVoice(std::string_view guest, std::string_view locale);
[[nodiscard]] std::string PlayerVoice(std::string_view gender, std::string_view locale);

} // namespace StageFramework::BundleNames
