#pragma once
// The remote ad document: a JSON object whose key "Android" holds an array of entries (a missing
// key counts as an empty array; other keys are ignored). Each entry's values are read as text
// exactly as written: a string is its characters, any other value its JSON text (the number 50
// reads "50"). An entry that is not an object reads as an entry with no keys.
//
// Pure: no engine, no log. A body that is not JSON, is over kAdIdsDocumentLimits (1 MB as the
// fetch's own bound, 8 levels, texts of at most 4 kB, 1024 entries in any list or object, no key
// twice in one object), or has an "Android" that is not an array, is an error with its reason.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ads/AdIdsData.h"
#include "platform/core/JsonReader.h"

inline constexpr JsonLimits kAdIdsDocumentLimits{
    .maxBytes = 1u << 20, .maxDepth = 8, .maxTextBytes = 4096, .maxEntries = 1024};

struct AdIdsDocument {
  bool ok = false;
  std::string error;
  std::vector<AdIdsData> entries;
};

AdIdsDocument ParseAdIdsDocument(std::string_view text);
// One entry.
AdIdsData ReadAdIdsEntry(const nlohmann::json& node);
