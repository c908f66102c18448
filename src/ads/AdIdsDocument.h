#pragma once
// The remote ad document: a JSON object whose key "Android" holds an array of entries (a missing
// key counts as an empty array; other keys are ignored). Each entry's values are read as text
// exactly as written: a string is its characters, any other value its JSON text (the number 50
// reads "50"). An entry that is not an object reads as an entry with no keys.
//
// Pure: no engine, no log. A body that is not JSON, or an "Android" that is not an array, is an
// error with its reason.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ads/AdIdsData.h"

struct AdIdsDocument {
  bool ok = false;
  std::string error;
  std::vector<AdIdsData> entries;
};

AdIdsDocument ParseAdIdsDocument(std::string_view text);
// One entry.
AdIdsData ReadAdIdsEntry(const nlohmann::json& node);
