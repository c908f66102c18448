/*
 * Passes typed reads and writes to the current engine's store. Both setters go through Store,
 * which writes the value before it tells the observer.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"

namespace {
// Per engine, so a test's observer never outlives its engine.
struct PrefsObserver {
  PlayerPrefs::WriteObserver observer;
};

void Store(std::string_view key, PrefValue value) {
  Engine& engine = Engine::Current();
  engine.prefs().Set(key, value);
  // The engine may have no observer entry, or one holding an empty function, which would throw if
  // called.
  if (auto* o = engine.FindService<PrefsObserver>(); o && o->observer) o->observer(key, value);
}
}  // namespace

void PlayerPrefs::SetWriteObserver(WriteObserver observer) {
  Engine::Current().Service<PrefsObserver>().observer = std::move(observer);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  auto v = Engine::Current().prefs().Get(key);
  // Types are not converted: after SetFloat of 1 on a key, GetInt with a default of 5 returns 5.
  if (v)
    if (auto* i = std::get_if<std::int32_t>(&*v)) return *i;
  return defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  auto v = Engine::Current().prefs().Get(key);
  if (v)
    if (auto* f = std::get_if<float>(&*v)) return *f;
  return defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store(key, value); }

// True for either type, so a typed read may still return its default.
bool PlayerPrefs::HasKey(std::string_view key) { return Engine::Current().prefs().Get(key).has_value(); }
