/*
 * Turns a JSON text into a list of advertising slots and later picks the slot that answers a
 * request. Parse works from the outside in: a fault in the document's outer structure stops it
 * with an error, while a bad slot, creative or unit is dropped with a warning and the rest is
 * kept. The Read helpers check one field each and report failure to their caller, which words the
 * warning. SlotFor then searches only the slots that survived.
 */
#include "platform/ads/AdCatalogue.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace {
using json = nlohmann::json;

bool ReadColor(const json& node, const char* key, Color& out) {
  auto it = node.find(key);
  if (it == node.end()) return true;  // the default colour
  if (!it->is_array() || it->size() != 3) return false;
  float rgb[3];
  for (int i = 0; i < 3; ++i) {
    // The type is tested first, so the range comparisons only ever see numbers. A channel of 255
    // is refused, because the range is 0 to 1.
    if (!(*it)[i].is_number() || (*it)[i] < 0 || (*it)[i] > 1) return false;
    rgb[i] = (*it)[i].get<float>();
  }
  // The colour is written only after all three channels pass, so a bad third channel cannot leave
  // a half-changed colour.
  out = {rgb[0], rgb[1], rgb[2], 1};
  return true;
}

bool ReadShape(const json& node, SpriteShape& out) {
  // An absent picture keeps the shape the creative already has; an unknown word or a value that is
  // not text is refused.
  auto it = node.find("picture");
  if (it == node.end()) return true;
  if (*it == "circle")
    out = SpriteShape::Circle;
  else if (*it == "rounded")
    out = SpriteShape::RoundedRect;
  else if (*it == "square")
    out = SpriteShape::Rect;
  else
    return false;
  return true;
}

bool IsClickAddress(const std::string& s) { return s.starts_with("https://") || s.starts_with("http://"); }

// An optional text field: absent leaves `out`; present but not text is bad.
bool ReadText(const json& node, const char* key, std::string& out) {
  auto it = node.find(key);
  if (it == node.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Empty text when the creative is good, else the name of its bad field.
std::string ReadCreative(const json& node, AdCreative& c) {
  if (!node.is_object()) return "creative";
  // The title is required and may not be empty, unlike the four texts read below, which may be
  // left out.
  if (!node.contains("title") || !node["title"].is_string() || node["title"].get<std::string>().empty()) return "title";
  c.title = node["title"].get<std::string>();
  // Each key is paired with the member it fills, so the first one that is not text is returned as
  // the bad field's name.
  for (auto [key, field] : {std::pair{"text", &c.text}, std::pair{"cta", &c.callToAction},
                            std::pair{"promotes", &c.promotes}, std::pair{"shownWith", &c.shownWith}})
    if (!ReadText(node, key, *field)) return key;
  // No image, or an empty one, is accepted. Otherwise "ads/a.png" passes, while "ads/a.jpg" and
  // "a.png" fail.
  if (!ReadText(node, "image", c.pictureAsset) ||
      (!c.pictureAsset.empty() && !(c.pictureAsset.starts_with("ads/") && c.pictureAsset.ends_with(".png"))))
    return "image";
  if (!ReadColor(node, "background", c.background)) return "background";
  if (!ReadColor(node, "accent", c.accent)) return "accent";
  if (!ReadShape(node, c.picture)) return "picture";
  if (!node.contains("click") || !node["click"].is_string() || !IsClickAddress(node["click"].get<std::string>()))
    return "click";
  c.clickUrl = node["click"].get<std::string>();
  // On an earlier return the creative may be partly filled, so the caller must discard it unless
  // this empty text comes back.
  return {};
}

bool ReadFormat(const json& node, std::optional<AdFormat>& out) {
  std::string name;
  if (!ReadText(node, "format", name)) return false;
  // An empty name has two causes. With no format field the slot is valid and has no format of its
  // own; a field holding an empty string is an error.
  if (name.empty()) return !node.contains("format");
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
    if (name == AdFormatName(f)) out = f;
  // A name that matched none of the three formats leaves the result unset, which is reported as a
  // failure.
  return out.has_value();
}

bool ReadSize(const json& node, AdSizeClass& out) {
  if (!node.contains("size") || !node["size"].is_string()) return false;
  const std::string s = node["size"].get<std::string>();
  if (s == "fullscreen")
    out = AdSizeClass::FullScreen;
  else if (s == "banner")
    out = AdSizeClass::Banner;
  else if (s == "mrec")
    out = AdSizeClass::Mrec;
  else
    return false;
  return true;
}
}  // namespace

AdCatalogue::Parsed AdCatalogue::Parse(std::string_view text) {
  Parsed out;
  std::string problem;
  const json doc = TryParseJson(text, kLimits, problem);
  // The parser's message is the test for failure, so it must be checked before the document is
  // used.
  if (!problem.empty()) {
    out.error = problem;
    return out;
  }
  if (!doc.is_object()) {
    out.error = "not a JSON object";
    return out;
  }
  if (!doc.contains("slots") || !doc["slots"].is_array()) {
    out.error = "field 'slots' is missing or not a list";
    return out;
  }
  AdCatalogue& cat = out.catalogue;
  // Each slot is built in a local and added only at the end of the loop body, so every continue
  // drops the whole slot.
  for (std::size_t i = 0; i < doc["slots"].size(); ++i) {
    const json& s = doc["slots"][i];
    const std::string where = "slots[" + std::to_string(i) + "]";
    AdSlot slot;
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
      cat.warnings.push_back(where + ".name is missing");
      continue;
    }
    slot.name = s["name"].get<std::string>();
    if (!ReadSize(s, slot.size)) {
      cat.warnings.push_back(where + ".size is not fullscreen, banner or mrec");
      continue;
    }
    if (!ReadFormat(s, slot.format)) {
      cat.warnings.push_back(where + ".format is not interstitial, rewarded or app_open");
      continue;
    }
    // This named empty list gives the reference below something to refer to when creatives is
    // absent or not a list. The loop then runs zero times and the slot is dropped for having no
    // usable creative.
    const json empty = json::array();
    const json& creatives = s.contains("creatives") && s["creatives"].is_array() ? s["creatives"] : empty;
    for (std::size_t j = 0; j < creatives.size(); ++j) {
      AdCreative c;
      const std::string bad = ReadCreative(creatives[j], c);
      if (bad.empty())
        slot.creatives.push_back(std::move(c));
      else
        cat.warnings.push_back(where + ".creatives[" + std::to_string(j) + "]." + bad + " is missing or not valid");
    }
    if (slot.creatives.empty()) {
      cat.warnings.push_back(where + " has no usable creative");
      continue;
    }
    cat.slots.push_back(std::move(slot));
  }
  // Units are optional. They are stored as plain names without checking that such a slot exists;
  // SlotFor deals with a name that leads nowhere.
  if (doc.contains("units")) {
    if (!doc["units"].is_object()) {
      out.error = "field 'units' is not an object";
      return out;
    }
    for (const auto& [unit, slot] : doc["units"].items())
      if (slot.is_string())
        cat.units[unit] = slot.get<std::string>();
      else
        cat.warnings.push_back("units." + unit + " is not a slot name");
  }
  // Reached only when the outer structure was sound. Warnings do not prevent it, so even a
  // catalogue with every slot dropped counts as parsed.
  out.ok = true;
  return out;
}

// Tries three choices in turn: the slot named for the unit, a slot made for this format, then a
// slot with no format. The size class must match in each, and the earliest slot in the list wins.
// The result points into slots, so it is valid only while that list is unchanged.
const AdSlot* AdCatalogue::SlotFor(AdFormat format, const std::string& unit) const {
  const AdSizeClass size = SizeClassOf(format);
  // A unit mapped to an absent slot, or to one of the wrong size, does not fail here but falls
  // through to the general searches.
  if (auto it = units.find(unit); it != units.end())
    for (const AdSlot& s : slots)
      if (s.name == it->second && s.size == size) return &s;
  for (const AdSlot& s : slots)
    if (s.size == size && s.format == format) return &s;
  // Slots of the right size that declare another format are never used as a substitute, so a
  // rewarded request cannot receive an interstitial slot from this search.
  for (const AdSlot& s : slots)
    if (s.size == size && !s.format) return &s;
  return nullptr;
}
