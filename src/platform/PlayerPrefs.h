#pragma once
// The player's lasting values by key, in the current engine's store. An absent key, or a key that
// holds the other type, reads as the default (0). Every Set is durable before it returns.
#include <cstdint>
#include <string_view>

class PlayerPrefs {
 public:
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static void SetFloat(std::string_view key, float value);
  static bool HasKey(std::string_view key);
};
