/*
 * Typed reads and writes over the current engine's preference store, where one key holds either an
 * integer or a float. Reads do not convert between the two.
 */
#include "platform/PlayerPrefs.h"

#include "platform/Engine.h"
#include "platform/PrefStore.h"

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  auto v = Engine::Current().prefs().Get(key);
  // After SetFloat(k, 2), GetInt(k) gives its default, not 2.
  if (v)
    if (auto* i = std::get_if<std::int32_t>(&*v)) return *i;
  return defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Engine::Current().prefs().Set(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  auto v = Engine::Current().prefs().Get(key);
  if (v)
    if (auto* f = std::get_if<float>(&*v)) return *f;
  return defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Engine::Current().prefs().Set(key, value); }

// Looks at presence alone, so a key of either type counts.
bool PlayerPrefs::HasKey(std::string_view key) { return Engine::Current().prefs().Get(key).has_value(); }
