#pragma once
// The player's lasting values by key, in the current engine's store. An absent key, or a key that
// holds the other type, reads as the default (0). Every Set is durable before it returns.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/prefs/PrefStore.h"

class PlayerPrefs {
 public:
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static void SetFloat(std::string_view key, float value);
  static bool HasKey(std::string_view key);

  // Told of every write after it is stored (the match trace records them). One observer per
  // engine; an empty function removes it.
  using WriteObserver = std::function<void(std::string_view key, const PrefValue& value)>;
  static void SetWriteObserver(WriteObserver observer);
};
