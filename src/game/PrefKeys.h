#pragma once
// Every key of the player's lasting data, so that no key is typed twice in the game. Read and
// write them with PlayerPrefs at the moment of use; an absent key reads as 0. Types: int is a
// 32-bit signed integer, float a 32-bit float. Composite keys are a prefix followed by a
// non-negative number in plain decimal without leading zeros ("Env_Unlocked_12").
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace PrefKeys {

inline constexpr std::string_view FirstStart =
    "First_Start";  // int: 1 once the first start's auto settings were applied; only its presence is tested
inline constexpr std::string_view GraphicsSetting = "Graphics_Setting";  // int: quality level, 0 Low, 1 Mid, 2 High
inline constexpr std::string_view Sound = "Sound";  // float: sound-effects volume 0..1; presence tells a first run
inline constexpr std::string_view Music = "Music";  // float: background-music volume 0..1
inline constexpr std::string_view Coins = "Coins";  // int: coin balance, never below 0
inline constexpr std::string_view Character = "Character";  // int: role of the next match, 0 Runner, 1 Hunter
inline constexpr std::string_view Env = "Env";              // int: arena index of the next match
inline constexpr std::string_view ShowAds = "Show_Ads";     // int: 1 once an interstitial has been asked for
inline constexpr std::string_view Adspur = "adspur";        // int: 1 = ads removed
inline constexpr std::string_view SubscriptionOffer =
    "SubscriptionOffer";                                        // int: non-zero = no ads and no connectivity warning
inline constexpr std::string_view CanShowRate = "CanShowRate";  // int: 1 = the rating prompt may be shown
inline constexpr std::string_view AmazonAds = "AmazonAds";      // int: 1 = the rating prompt links to the Amazon store
inline constexpr std::string_view TouchControls =
    "Touch_Controls";  // int: 1 = the on-screen controls show without a touch
inline constexpr std::string_view MouseSensitivity = "Mouse_Sensitivity";  // float: look speed 0.2..3, 1 when absent
inline constexpr std::string_view InvertLook = "Invert_Look";              // int: 1 = dragging up looks down
inline constexpr std::string_view Fullscreen = "Fullscreen";               // int: 1 = fullscreen, 0 windowed
inline constexpr std::string_view VSync = "VSync";  // int: 0 = frames do not wait for the display; on when absent
// Keys of the rebindable actions: int, the engine key code (KeyCode.h); Esc is never one.
inline constexpr std::array<std::string_view, 6> ActionKeys = {"Key_Forward", "Key_Back", "Key_Left",
                                                               "Key_Right",   "Key_Jump", "Key_Run"};

// Item category keys: each is the key of the equipped item's id (int) of its category and the
// prefix of that category's ownership keys.
inline constexpr std::string_view Skin = "Skin";
inline constexpr std::string_view Outfit = "Outfit";
inline constexpr std::string_view Glasses = "Glasses";
inline constexpr std::string_view Hat = "Hat";
// Indexed by ItemSelection.ItemType: Skin 0, Outfit 1, Glasses 2, Hat 3.
inline constexpr std::array<std::string_view, 4> CategoryKeys = {Skin, Outfit, Glasses, Hat};

inline constexpr std::string_view TutorialPrefix = "Tutorial_";         // + role: int, 1 = that role's tutorial is done
inline constexpr std::string_view EnvUnlockedPrefix = "Env_Unlocked_";  // + arena index: int, 1 = unlocked

// prefix + n in plain decimal; n must be non-negative.
inline std::string Composite(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

inline std::string Tutorial(int role) { return Composite(TutorialPrefix, role); }
inline std::string EnvUnlocked(int arenaIndex) { return Composite(EnvUnlockedPrefix, arenaIndex); }
// int: 1 = the item `itemId` of the category is owned ("Skin_0").
inline std::string ItemOwned(std::string_view categoryKey, int itemId) {
  return Composite(std::string(categoryKey) + "_", itemId);
}

enum class Type { Int, Float };

// The type the game reads under `key`, or nothing for a key the game does not know. A value of
// another type reads as 0, so whatever writes from outside the game must write this type.
inline std::optional<Type> TypeOf(std::string_view key) {
  if (key == Sound || key == Music || key == MouseSensitivity) return Type::Float;
  constexpr std::array<std::string_view, 14> ints = {
      FirstStart,        GraphicsSetting, Coins,     Character,     Env,        ShowAds,    Adspur,
      SubscriptionOffer, CanShowRate,     AmazonAds, TouchControls, InvertLook, Fullscreen, VSync};
  if (std::find(ints.begin(), ints.end(), key) != ints.end()) return Type::Int;
  if (std::find(ActionKeys.begin(), ActionKeys.end(), key) != ActionKeys.end()) return Type::Int;
  if (std::find(CategoryKeys.begin(), CategoryKeys.end(), key) != CategoryKeys.end()) return Type::Int;
  // Composite keys: prefix + a number in plain decimal without leading zeros.
  auto composite = [key](std::string_view prefix) {
    if (!key.starts_with(prefix)) return false;
    std::string_view n = key.substr(prefix.size());
    return !n.empty() && n.find_first_not_of("0123456789") == std::string_view::npos && (n == "0" || n[0] != '0');
  };
  if (composite(TutorialPrefix) || composite(EnvUnlockedPrefix)) return Type::Int;
  for (std::string_view category : CategoryKeys)
    if (composite(std::string(category) + "_")) return Type::Int;
  return std::nullopt;
}

}  // namespace PrefKeys
