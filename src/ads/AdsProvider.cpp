/*
 * Downloads the ad document and writes its values over the built-in configuration. Start obtains
 * the address, Download waits for the transfer, and Apply parses the body and walks its entries.
 * Identifiers go to the shared state through AddIds and the switches to the policy through its
 * seam, so a later entry overrides an earlier one.
 */
#include "ads/AdsProvider.h"

#include <charconv>

#include "ads/AdIdsDocument.h"
#include "ads/AddIds.h"
#include "ads/AdsPolicySeam.h"
#include "ads/AppLovinAdsManager.h"
#include "platform/core/Debug.h"

namespace {
std::int32_t ParseCount(const std::optional<std::string>& text) {
  std::int32_t value = 0;
  if (!text) return 0;
  const char* end = text->data() + text->size();
  auto [ptr, ec] = std::from_chars(text->data(), end, value);
  // from_chars succeeds on a numeric prefix, so the end test is what refuses "3x". That, "+3" and
  // a number too large for 32 bits all give 0, as a missing key does.
  return ec == std::errc() && ptr == end ? value : 0;
}

// A missing key keeps the current identifier, while an empty string is a value and clears it.
void Replace(std::string& field, const std::optional<std::string>& value) {
  if (value) field = *value;
}
}  // namespace

AdIdsData AdsProvider::parseIDs(const nlohmann::json& node) { return ReadAdIdsEntry(node); }

void AdsProvider::AssignIds(const AdIdsData& data) {
  Replace(AddIds::AppLovinInterstitialId, data.AppLovinInterstitialId);
  Replace(AddIds::AppLovinRVId, data.AppLovinRVId);
  Replace(AddIds::AppLovinAOId, data.AppLovinAOId);
  Replace(AddIds::AppLovinAOIntId, data.AppLovinAOIntId);
  Replace(AddIds::AppLovinBannerId, data.AppLovinBannerId);
  Replace(AddIds::AppLovinNativeBannerId, data.AppLovinNativeBannerId);
  // Unlike the identifiers, the count is written even when its key is missing, and then becomes 0.
  AddIds::AdsMissCount = ParseCount(data.ad_miss_count);
  // Comes last, so the reload is requested with the new identifiers in place.
  if (AppLovinAdsManager* ads = AppLovinAdsManager::Instance()) ads->LoadAds();
}

void AdsProvider::Start() {
  // JsonLink is filled by Init, which is harmless to repeat if another component has already
  // called it.
  AddIds::Init();
  AdIdsJson = AddIds::JsonLink;
  if (AdIdsJson.empty()) return;
  StartCoroutine(Download());
}

Routine AdsProvider::Download() {
  const auto transfer = HttpClient::current().Get(AdIdsJson, limits);
  // The frame keeps the transfer; the wait only looks at it (a lambda that owned a copy would be
  // destroyed twice by g++ 12's coroutines).
  const HttpTransfer* fetch = transfer.get();
  co_await WaitUntil([fetch] {
    // The wait drives the client itself by polling it at each check.
    HttpClient::current().Poll();
    return fetch->done();
  });
  const HttpResponse& response = transfer->response();
  if (response.ok)
    Apply(response.body);
  else
    Debug::Report("AdsProvider: the ad document could not be fetched: " + response.error, LogType::Warning);
  // Set after Apply, so whoever sees the flag finds the document's values already in place.
  Is_JsonLoaded = true;
}

void AdsProvider::Apply(const std::string& body) {
  const AdIdsDocument doc = ParseAdIdsDocument(body);
  if (!doc.ok) {
    Debug::Report("AdsProvider: " + doc.error + "; nothing is applied", LogType::Warning);
    return;
  }
  AdsPolicySeam* policy = AdsPolicySeam::Instance();
  for (const AdIdsData& entry : doc.entries) {
    AssignIds(entry);
    // A missing key is passed on as no value, which sets P100 rather than keeping the previous
    // entry's percentage; likewise a missing DisableAds turns ads on.
    if (policy) policy->SetAdsPercentage(entry.AdsPercentage);
    if (policy) policy->SetAdsStatus(entry.DisableAds);
  }
}
