#pragma once
// Reading the game's JSON data (arenas, items, the configuration, and every later loader) within
// bounds, so a hostile file costs little and fails with one message that says where:
//   - at most `maxBytes` of text, `maxDepth` levels of nesting, `maxTextBytes` in any text or key
//     and `maxEntries` in any array or object;
//   - a syntax error gives the line and column ("parse error at line 3, column 7: ...");
//   - a key given twice in one object is refused, and so is a number too large for a double,
//     each naming its field ("bananas[2].position: duplicate key").
// JsonFields then reads one object's members by name, checked for presence, type and range, and
// refuses members it does not know (a misspelt optional field would otherwise vanish). Every
// problem is a thrown JsonError naming the field as a path: "geometry[2].layer".
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

struct JsonLimits {
  std::size_t maxBytes = 1u << 20;
  std::size_t maxDepth = 16;
  std::size_t maxTextBytes = 1024;
  std::size_t maxEntries = 4096;
};

struct JsonError {
  std::string field;  // the path of the field; empty for the file as a whole
  std::string problem;
  // "field: problem", or the problem alone.
  std::string Message() const { return field.empty() ? problem : field + ": " + problem; }
};

// The document in `text`; throws JsonError.
nlohmann::json ParseJson(std::string_view text, const JsonLimits& limits);
// ParseJson for a loader that falls back instead of throwing: the document, or a discarded value
// (is_discarded(), so every check of its shape fails) with the JsonError's message in `problem`,
// which is left empty otherwise.
nlohmann::json TryParseJson(std::string_view text, const JsonLimits& limits, std::string& problem);

// "path.key" and "path[index]": the names JsonError uses for fields.
std::string JsonChild(const std::string& path, std::string_view key);
std::string JsonItem(const std::string& path, std::size_t index);

// Members of one object, read by name; any member not in `known` is refused.
class JsonFields {
 public:
  JsonFields(const nlohmann::json& value, std::string path, std::initializer_list<std::string_view> known);

  bool Has(std::string_view key) const { return value_.contains(key); }
  const nlohmann::json& Get(std::string_view key) const;  // refused when missing
  std::string Path(std::string_view key) const { return JsonChild(path_, key); }

  float Number(std::string_view key) const { return NumberAt(Get(key), Path(key)); }
  float Number(std::string_view key, float min, float max) const;
  int WholeNumber(std::string_view key, int min, int max) const;
  bool Bool(std::string_view key) const;
  std::string Text(std::string_view key) const;  // not empty
  Vector3 Vector(std::string_view key) const { return VectorAt(Get(key), Path(key)); }
  Vector3 Size(std::string_view key) const;  // every component above 0
  Color Rgb(std::string_view key) const;     // [r, g, b], each 0..1
  // An array of `min`..`max` entries.
  const nlohmann::json& List(std::string_view key, std::size_t min, std::size_t max) const;
  // One of `names`, returned as its position in the list.
  std::size_t Choice(std::string_view key, std::initializer_list<std::string_view> names) const;

  // A finite number within +-1e6, the range of every number in the game's data.
  static float NumberAt(const nlohmann::json& v, const std::string& path);
  static std::vector<float> NumbersAt(const nlohmann::json& v, const std::string& path, std::size_t count);
  static Vector3 VectorAt(const nlohmann::json& v, const std::string& path);

 private:
  const nlohmann::json& value_;
  std::string path_;
};
