#pragma once
// Where PlayerPrefs keeps its values: integers and floats by string key. Every Set is durable when
// it returns (for the on-disk store: committed). A key holds one type; setting it with the other
// type replaces it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

using PrefValue = std::variant<std::int32_t, float>;

// The longest key a store reads or the prefs command takes; the game's keys are a few bytes.
inline constexpr std::size_t kMaxPrefKeyBytes = 256;

class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, PrefValue value) = 0;
  // Every entry, sorted by key.
  virtual std::vector<std::pair<std::string, PrefValue>> All() const = 0;
  // Where the values live, for messages ("memory" or a file path).
  virtual std::string Describe() const = 0;
  // Why a change was not kept, in the player's words ("the disk is full", "the folder is
  // read-only"): set by the first Set that was not kept, empty while every Set has been (a
  // throw-away store keeps nothing by design and says nothing).
  virtual std::string SaveProblem() const { return {}; }
};
