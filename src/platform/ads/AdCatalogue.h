#pragma once
// The house network's catalogue (assets/ads/catalogue.json): slots of creatives by size class,
// and which slot each ad unit draws from.
//
//   {"slots": [{"name": "hunter_promo", "size": "fullscreen" | "banner" | "mrec",
//               "format": "interstitial" | "rewarded" | "app_open" (optional),
//               "creatives": [{"title": "...", "text": "...", "cta": "Play now",
//                              "background": [r, g, b], "accent": [r, g, b],
//                              "picture": "circle" | "rounded" | "square",
//                              "image": "ads/pictures/<name>.png",
//                              "promotes": "<context tag>", "shownWith": "<context tag>",
//                              "click": "https://..."}]}],
//    "units": {"<ad unit id>": "<slot name>"}}
//
// Colours are 0..1. "image" names a rendered picture among the assets (tools/art), drawn in place
// of the shape; the two tags are AdCreative.h's. A unit not listed draws from the first slot made
// for its format, else the first of its size class with no format. Loads rotate through a slot's
// creatives. Parse is pure: a document that is not this shape is refused with
// the first bad field named; a bad creative or slot drops only itself (named in `warnings`).
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdFormat.h"
#include "platform/core/JsonReader.h"

enum class AdSizeClass { FullScreen, Banner, Mrec };

struct AdSlot {
  std::string name;
  AdSizeClass size = AdSizeClass::FullScreen;
  std::optional<AdFormat> format;
  std::vector<AdCreative> creatives;
};

struct AdCatalogue {
  std::vector<AdSlot> slots;
  std::map<std::string, std::string> units;  // unit id -> slot name
  std::vector<std::string> warnings;

  // The slot a unit of that format draws from, or null when the catalogue has none of its size.
  const AdSlot* SlotFor(AdFormat format, const std::string& unit) const;

  // Far above the shipped catalogue (under 3 kB): 256 kB of text, 8 levels, texts of at most 2 kB,
  // 256 members in any list or object.
  static constexpr JsonLimits kLimits{.maxBytes = 256u << 10, .maxDepth = 8, .maxTextBytes = 2048, .maxEntries = 256};

  struct Parsed;
  static Parsed Parse(std::string_view text);
};

struct AdCatalogue::Parsed {
  bool ok = false;
  std::string error;
  AdCatalogue catalogue;
};

constexpr AdSizeClass SizeClassOf(AdFormat f) {
  return f == AdFormat::Banner ? AdSizeClass::Banner
         : f == AdFormat::Mrec ? AdSizeClass::Mrec
                               : AdSizeClass::FullScreen;
}
