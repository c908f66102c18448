/*
 * Parses JSON text under limits, then reads typed fields out of the result. ParseJson checks the
 * text's size and lets the nlohmann parser build the document while a Walk follows its events,
 * with one frame per open container, and throws at the first broken limit. TryParseJson turns that
 * exception into a message. A JsonFields then wraps one object: its constructor checks the member
 * names, and its readers by key fetch through Get and report errors under the same form of path.
 */
#include "platform/core/JsonReader.h"

#include <cmath>
#include <set>

using nlohmann::json;

namespace {
// Gives 0.5 as "0.5", where std::to_string would give "0.500000".
std::string Show(float v) { return json(v).dump(); }

// Follows the parser through the document: where it is (for messages) and the keys seen in each
// open object (for duplicates).
class Walk {
 public:
  explicit Walk(const JsonLimits& limits) : limits_(limits) {}

  bool On(int depth, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        // The outermost container arrives with depth 0, so a limit of 16 lets depths 0 to 15
        // through.
        if (static_cast<std::size_t>(depth) >= limits_.maxDepth)
          throw JsonError{Path(), "nested deeper than " + std::to_string(limits_.maxDepth) + " levels"};
        open_.push_back({event == json::parse_event_t::array_start, {}, 0, {}});
        break;
      case json::parse_event_t::key: {
        Frame& top = open_.back();
        // Stored before the checks below, so that Path() in their errors ends with this key.
        top.key = parsed.get<std::string>();
        CheckText(top.key);
        if (!top.keys.insert(top.key).second) throw JsonError{Path(), "duplicate key"};
        Count(top);
        break;
      }
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        // Popped before Next(), which must see the parent: the closed container is one finished
        // entry there.
        open_.pop_back();
        Next();
        break;
      case json::parse_event_t::value:
        if (parsed.is_string()) CheckText(parsed.get_ref<const std::string&>());
        Next();
        break;
    }
    // True keeps the value; false would make the parser drop it from the document.
    return true;
  }

  // Joins the frames from the outside in. An object at key "bananas", an array with 2 finished
  // entries and an object at key "position" give "bananas[2].position". An object whose first key
  // is still to come adds nothing.
  std::string Path() const {
    std::string path;
    for (const Frame& f : open_)
      path = f.array ? JsonItem(path, f.entries) : f.key.empty() ? path : JsonChild(path, f.key);
    return path;
  }

 private:
  // One open container. `entries` counts keys begun in an object but finished entries in an array,
  // where it is therefore also the index of the entry being parsed.
  struct Frame {
    bool array;
    std::string key;
    std::size_t entries;
    std::set<std::string, std::less<>> keys;
  };

  void Count(Frame& f) const {
    // Tested before counting, so exactly maxEntries entries pass and the next one throws.
    if (f.entries >= limits_.maxEntries)
      throw JsonError{Path(), "more than " + std::to_string(limits_.maxEntries) + " entries"};
    ++f.entries;
  }
  // An array's entry is done: the next one starts.
  void Next() {
    // Objects are left out because On already counted their entry at its key.
    if (!open_.empty() && open_.back().array) Count(open_.back());
  }
  void CheckText(const std::string& text) const {
    if (text.size() > limits_.maxTextBytes)
      throw JsonError{Path(), "text longer than " + std::to_string(limits_.maxTextBytes) + " bytes"};
  }

  const JsonLimits& limits_;
  std::vector<Frame> open_;
};
}  // namespace

json ParseJson(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) throw JsonError{"", "larger than " + std::to_string(limits.maxBytes) + " bytes"};
  Walk walk(limits);
  try {
    // A JsonError thrown by the walk leaves the parser and passes both handlers below, which catch
    // only the library's own types.
    return json::parse(
        text, [&walk](int depth, json::parse_event_t event, json& parsed) { return walk.On(depth, event, parsed); });
  } catch (const json::parse_error& e) {
    // "[json.exception.parse_error.101] parse error at line 3, column 7: ..." without the tag.
    std::string what = e.what();
    std::size_t tagEnd = what.find("] ");
    throw JsonError{"", "not valid JSON: " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2))};
  } catch (const json::out_of_range&) {
    // The failed number raised no value event, so the walk still stands at its place.
    throw JsonError{walk.Path(), "number out of range"};
  }
}

json TryParseJson(std::string_view text, const JsonLimits& limits, std::string& problem) {
  // Cleared first, so a message from an earlier call can't outlast a success.
  problem.clear();
  try {
    return ParseJson(text, limits);
  } catch (const JsonError& e) {
    problem = e.Message();
    return json(json::value_t::discarded);
  }
}

std::string JsonChild(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string JsonItem(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// Keeps a reference to `value`, so the document must outlive this reader. Optional members belong
// in `known` too, since the check covers whatever the object holds.
JsonFields::JsonFields(const json& value, std::string path, std::initializer_list<std::string_view> known)
    : value_(value), path_(std::move(path)) {
  if (!value_.is_object()) throw JsonError{path_.empty() ? "(top level)" : path_, "expected an object"};
  for (auto it = value_.begin(); it != value_.end(); ++it) {
    bool isKnown = false;
    for (std::string_view k : known) isKnown = isKnown || it.key() == k;
    if (!isKnown) throw JsonError{JsonChild(path_, it.key()), "unknown field"};
  }
}

const json& JsonFields::Get(std::string_view key) const {
  auto it = value_.find(key);
  if (it == value_.end()) throw JsonError{Path(key), "missing"};
  return *it;
}

float JsonFields::Number(std::string_view key, float min, float max) const {
  float v = Number(key);
  // Both ends are allowed. NumberAt has already refused anything beyond +-1e6, so wider bounds
  // have no effect.
  if (v < min || v > max)
    throw JsonError{Path(key), "must be from " + Show(min) + " to " + Show(max) + " (got " + Show(v) + ")"};
  return v;
}

int JsonFields::WholeNumber(std::string_view key, int min, int max) const {
  const json& v = Get(key);
  if (!v.is_number_integer()) throw JsonError{Path(key), "expected a whole number"};
  // Unsigned values above the signed range read as negative here; they are out of range either way.
  const bool huge = v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(max);
  auto n = v.get<long long>();
  if (huge || n < min || n > max)
    throw JsonError{Path(key),
                    "must be from " + std::to_string(min) + " to " + std::to_string(max) + " (got " + v.dump() + ")"};
  return static_cast<int>(n);
}

bool JsonFields::Bool(std::string_view key) const {
  const json& v = Get(key);
  if (!v.is_boolean()) throw JsonError{Path(key), "expected true or false"};
  return v.get<bool>();
}

std::string JsonFields::Text(std::string_view key) const {
  const json& v = Get(key);
  if (!v.is_string()) throw JsonError{Path(key), "expected text"};
  auto s = v.get<std::string>();
  if (s.empty()) throw JsonError{Path(key), "must not be empty"};
  return s;
}

Vector3 JsonFields::Size(std::string_view key) const {
  Vector3 v = Vector(key);
  if (v.x <= 0 || v.y <= 0 || v.z <= 0) throw JsonError{Path(key), "every size must be above 0"};
  return v;
}

Color JsonFields::Rgb(std::string_view key) const {
  std::vector<float> c = NumbersAt(Get(key), Path(key), 3);
  for (float part : c)
    if (part < 0 || part > 1) throw JsonError{Path(key), "colour parts must be from 0 to 1"};
  return {c[0], c[1], c[2]};
}

// Returns a reference into the document. Only the entry count is checked; the entries' own types
// are left to the caller.
const json& JsonFields::List(std::string_view key, std::size_t min, std::size_t max) const {
  const json& v = Get(key);
  if (!v.is_array()) throw JsonError{Path(key), "expected an array"};
  if (v.size() < min || v.size() > max)
    throw JsonError{Path(key), "needs " + std::to_string(min) + " to " + std::to_string(max) + " entries (got " +
                                   std::to_string(v.size()) + ")"};
  return v;
}

std::size_t JsonFields::Choice(std::string_view key, std::initializer_list<std::string_view> names) const {
  std::string s = Text(key);
  std::size_t i = 0;
  std::string allowed;
  for (std::string_view n : names) {
    // With names "box", "ramp", the text "ramp" returns 1. The position follows the order of
    // `names`, so reordering them changes the results.
    if (s == n) return i;
    allowed += (i++ ? ", " : "") + std::string(n);
  }
  throw JsonError{Path(key), "must be one of " + allowed + " (got \"" + s + "\")"};
}

float JsonFields::NumberAt(const json& v, const std::string& path) {
  if (!v.is_number()) throw JsonError{path, "expected a number"};
  auto f = v.get<double>();
  // Checked as a double, before narrowing, so a value such as 1e300 never reaches the cast to
  // float.
  if (!std::isfinite(f) || std::abs(f) > 1e6) throw JsonError{path, "number out of range"};
  return static_cast<float>(f);
}

std::vector<float> JsonFields::NumbersAt(const json& v, const std::string& path, std::size_t count) {
  std::string expected = "expected an array of " + std::to_string(count) + " numbers";
  // The exact count is what lets Rgb and VectorAt index three parts without a check of their own.
  if (!v.is_array() || v.size() != count) throw JsonError{path, expected};
  std::vector<float> out;
  for (const json& part : v) {
    if (!part.is_number()) throw JsonError{path, expected};
    out.push_back(NumberAt(part, path));
  }
  return out;
}

Vector3 JsonFields::VectorAt(const json& v, const std::string& path) {
  std::vector<float> p = NumbersAt(v, path, 3);
  return {p[0], p[1], p[2]};
}
