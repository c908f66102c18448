/*
 * Turns the ad document's JSON into entries of optional text, leaving numbers and flags for the
 * caller to interpret. A malformed document or wrong container type returns early with an error;
 * ok is set only once the list has been read.
 */
#include "ads/AdIdsDocument.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"

namespace {

std::optional<std::string> TextOf(const nlohmann::json& node, const char* key) {
  auto it = node.find(key);
  if (it == node.end()) return std::nullopt;
  // Other types keep their JSON spelling: 5 gives "5", true gives "true", and null gives the text
  // "null", not an absent value.
  return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

AdIdsData ReadAdIdsEntry(const nlohmann::json& node) {
  AdIdsData d;
  // A non-object element still yields a blank entry, so positions match the array.
  if (!node.is_object()) return d;
  d.AppLovinInterstitialId = TextOf(node, "AppLovinInterstitialId");
  d.AppLovinRVId = TextOf(node, "AppLovinRVId");
  d.AppLovinAOId = TextOf(node, "AppLovinAOId");
  d.AppLovinAOIntId = TextOf(node, "AppLovinAOIntId");
  d.AppLovinBannerId = TextOf(node, "AppLovinBannerId");
  d.AppLovinNativeBannerId = TextOf(node, "AppLovinNativeBannerId");
  d.ad_miss_count = TextOf(node, "ad_miss_count");
  d.AdsPercentage = TextOf(node, "Ads_Percentage");
  d.DisableAds = TextOf(node, "Disable_Ads");
  return d;
}

AdIdsDocument ParseAdIdsDocument(std::string_view text) {
  AdIdsDocument doc;
  std::string problem;
  const nlohmann::json root = TryParseJson(text, kAdIdsDocumentLimits, problem);
  if (!problem.empty()) {
    doc.error = "the ad document: " + problem;
    return doc;
  }
  if (!root.is_object()) {
    doc.error = "the ad document is not a JSON object";
    return doc;
  }
  auto list = root.find("Android");
  // A missing "Android" key is no error: the result is ok without entries.
  if (list != root.end()) {
    if (!list->is_array()) {
      doc.error = "the ad document's \"Android\" is not an array";
      return doc;
    }
    for (const auto& entry : *list) doc.entries.push_back(ReadAdIdsEntry(entry));
  }
  doc.ok = true;
  return doc;
}
