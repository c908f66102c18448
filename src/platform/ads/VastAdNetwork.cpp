#include "platform/ads/VastAdNetwork.h"

#include "platform/ads/VastDocument.h"

namespace {
void Append(std::vector<std::string>& to, const std::vector<std::string>& from) { to.insert(to.end(), from.begin(), from.end()); }
}  // namespace

std::string VastAdNetwork::UnitAddress(const std::string& unit) const {
  std::string url = server_;
  for (auto at = url.find("{unit}"); at != std::string::npos; at = url.find("{unit}", at + unit.size()))
    url.replace(at, 6, unit);
  return url;
}

void VastAdNetwork::StartLoad(AdFormat /*format*/, const std::string& unit) {
  chains_.push_back({unit, HttpClient::current().Get(UnitAddress(unit), limits), 0, {}});
}

bool VastAdNetwork::Step(Chain& chain) {
  if (!chain.fetch->done()) return true;
  const HttpResponse& response = chain.fetch->response();
  if (!response.ok) {
    Fail(chain.unit, "VAST request failed: " + response.error);
    return false;
  }
  const VastParse parsed = ParseVast(response.body);
  if (parsed.kind == VastParse::Kind::Empty) {
    Fail(chain.unit, "no fill: " + parsed.reason);
    return false;
  }
  if (parsed.kind == VastParse::Kind::Error) {
    Fail(chain.unit, parsed.reason);
    return false;
  }
  const VastAd& ad = parsed.ad;
  AdCreative& c = chain.creative;
  Append(c.impressionUrls, ad.impressions);
  Append(c.startUrls, ad.starts);
  Append(c.completeUrls, ad.completes);
  Append(c.clickUrls, ad.clickTrackings);
  if (ad.wrapper) {
    if (++chain.wrappers > kMaxWrapperDepth) {
      Fail(chain.unit, "VAST wrapper chain deeper than " + std::to_string(kMaxWrapperDepth));
      return false;
    }
    chain.fetch = HttpClient::current().Get(ad.adTagUri, limits);
    return true;
  }
  c.title = ad.title.empty() ? "Advertisement" : ad.title;
  c.text = "Sponsored";
  c.clickUrl = ad.clickThrough;
  Succeed(chain.unit, std::move(c));
  return false;
}

void VastAdNetwork::Advance() {
  if (chains_.empty()) return;
  HttpClient::current().Poll();
  // Step may start nothing new in chains_, so the erase below is safe to do in place.
  std::erase_if(chains_, [this](Chain& chain) { return !Step(chain); });
}
