#pragma once
// Fetches the remote ad document once, on its first frame, from AddIds.JsonLink (any address the
// HTTP client takes: https for a server, file for the bundled default), and applies each entry of
// its "Android" list in order: the identifiers and AdsMissCount (AssignIds, which also starts an
// ad reload), then the policy's percentage and ads-off switch. Is_JsonLoaded turns true when the
// fetch ends, whether it succeeded or not; with an empty address there is no fetch and it stays
// false. A failed download, a body that is not the document, or an "Android" that is not an array
// changes nothing and logs a warning with the reason.
//
// The fetch is bounded by `limits` (10 s to connect, 30 s in all, 1 MB, 5 redirects by default):
// a server that never answers ends as a failed download instead of holding the ads back.
#include <string>

#include "ads/AdIdsData.h"
#include "ads/AdsStateField.h"
#include "platform/core/Behaviour.h"
#include "platform/net/HttpClient.h"

#include <nlohmann/json_fwd.hpp>

class AdsProvider : public Behaviour {
 public:
  static constexpr const char* KEY_IOS = "IOS";
  static constexpr const char* KEY_ANDROID = "Android";

  std::string AdIdsJson;
  static inline AdsStateField<&AdsState::Is_JsonLoaded> Is_JsonLoaded;
  HttpLimits limits;

  static AdIdsData parseIDs(const nlohmann::json& node);
  void AssignIds(const AdIdsData& data);

 protected:
  void Start() override;

 private:
  Routine Download();
  void Apply(const std::string& body);
};
