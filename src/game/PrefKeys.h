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

enum class Type { Int, Float };

// The one table of the plain keys: the name in code, the key as stored, its type, what it holds.
// The named constants below and TypeOf both come from it, so a key is typed once.
#define QUILLFEN_PREF_KEYS(KEY)                                                                                  \
  /* 1 once the first start's auto settings were applied; only its presence is tested */                         \
  KEY(FirstStart, "First_Start", Int)                                                                            \
  KEY(GraphicsSetting, "Graphics_Setting", Int)     /* quality level, 0 Low, 1 Mid, 2 High */                    \
  KEY(Sound, "Sound", Float)                        /* sound-effects volume 0..1; presence tells a first run */  \
  KEY(Music, "Music", Float)                        /* background-music volume 0..1 */                           \
  KEY(Coins, "Coins", Int)                          /* coin balance, never below 0 (game/Wallet.h) */            \
  KEY(Character, "Character", Int)                  /* role of the next match (game/Role.h) */                   \
  KEY(Env, "Env", Int)                              /* arena index of the next match */                          \
  KEY(ShowAds, "Show_Ads", Int)                     /* 1 once an interstitial has been asked for */              \
  KEY(Adspur, "adspur", Int)                        /* 1 = ads removed */                                        \
  KEY(SubscriptionOffer, "SubscriptionOffer", Int)  /* non-zero = no ads and no connectivity warning */          \
  KEY(CanShowRate, "CanShowRate", Int)              /* 1 = the rating prompt may be shown */                     \
  KEY(AmazonAds, "AmazonAds", Int)                  /* 1 = the rating prompt links to the Amazon store */        \
  KEY(TouchControls, "Touch_Controls", Int)         /* 1 = the on-screen controls show without a touch */        \
  KEY(MouseSensitivity, "Mouse_Sensitivity", Float) /* look speed 0.2..3, 1 when absent */                       \
  KEY(InvertLook, "Invert_Look", Int)               /* 1 = dragging up looks down */                             \
  KEY(Fullscreen, "Fullscreen", Int)                /* 1 = fullscreen, 0 windowed */                             \
  KEY(VSync, "VSync", Int)                          /* 0 = frames do not wait for the display; on when absent */ \
  /* Item categories: the equipped item's id, and the prefix of that category's ownership keys */                \
  KEY(Skin, "Skin", Int)                                                                                         \
  KEY(Outfit, "Outfit", Int)                                                                                     \
  KEY(Glasses, "Glasses", Int)                                                                                   \
  KEY(Hat, "Hat", Int)

#define QUILLFEN_PREF_KEY_NAME(code, stored, type) inline constexpr std::string_view code = stored;
QUILLFEN_PREF_KEYS(QUILLFEN_PREF_KEY_NAME)
#undef QUILLFEN_PREF_KEY_NAME

struct TypedKey {
  std::string_view key;
  Type type;
};
#define QUILLFEN_PREF_KEY_ROW(code, stored, type) TypedKey{code, Type::type},
inline constexpr std::array PlainKeys = {QUILLFEN_PREF_KEYS(QUILLFEN_PREF_KEY_ROW)};
#undef QUILLFEN_PREF_KEY_ROW
#undef QUILLFEN_PREF_KEYS

// Keys of the rebindable actions: int, the engine key code (KeyCode.h); Esc is never one.
inline constexpr std::array<std::string_view, 6> ActionKeys = {"Key_Forward", "Key_Back", "Key_Left",
                                                               "Key_Right",   "Key_Jump", "Key_Run"};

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

// The type the game reads under `key`, or nothing for a key the game does not know. A value of
// another type reads as 0, so whatever writes from outside the game must write this type.
inline std::optional<Type> TypeOf(std::string_view key) {
  for (const TypedKey& plain : PlainKeys)
    if (plain.key == key) return plain.type;
  if (std::find(ActionKeys.begin(), ActionKeys.end(), key) != ActionKeys.end()) return Type::Int;
  // Composite keys: prefix + a number in plain decimal without leading zeros; every one is an int.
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
