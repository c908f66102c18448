/*
 * Loads an ad as a chain of HTTP requests, one Chain per load, moved on by polling. StartLoad
 * sends the first request; Advance polls the client once and gives each chain a Step, which reads
 * a finished answer and either sends the next request or ends the load through Succeed or Fail.
 * Tracking addresses gather in chain.creative until the image arrives.
 */
#include "platform/ads/VastAdNetwork.h"

#include <chrono>

#include "platform/ads/AdPicture.h"
#include "platform/ads/VastDocument.h"

namespace {
void Append(std::vector<std::string>& to, const std::vector<std::string>& from) {
  to.insert(to.end(), from.begin(), from.end());
}
}  // namespace

std::string VastAdNetwork::UnitAddress(const std::string& unit) const {
  std::string url = server_;
  // The search goes on after the inserted id, so an id that itself contains "{unit}" is not
  // expanded again and the loop ends.
  for (auto at = url.find("{unit}"); at != std::string::npos; at = url.find("{unit}", at + unit.size()))
    url.replace(at, 6, unit);
  return url;
}

double VastAdNetwork::LoadClockSeconds() const {
  // The clock's zero point is arbitrary, so these values serve for differences alone.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void VastAdNetwork::StartLoad(AdFormat /*format*/, const std::string& unit) {
  Chain chain;
  chain.unit = unit;
  chain.fetch = HttpClient::current().Get(UnitAddress(unit), limits);
  chains_.push_back(std::move(chain));
}

// Returns false on success as well, because the image is the chain's last request.
bool VastAdNetwork::TakeImage(Chain& chain) {
  const HttpResponse& response = chain.fetch->response();
  if (!response.ok) {
    Fail(chain.unit, "VAST image request failed: " + response.error);
    return false;
  }
  chain.creative.image = DecodeAdPicture(response.body);
  if (!chain.creative.image) {
    Fail(chain.unit,
         "the VAST image is not a PNG, JPEG or GIF of at most " + std::to_string(kMaxAdPictureSide) + " texels a side");
    return false;
  }
  Succeed(chain.unit, std::move(chain.creative));
  return false;
}

bool VastAdNetwork::Step(Chain& chain) {
  if (!chain.fetch->done()) return true;
  if (chain.fetchingImage) return TakeImage(chain);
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
    // Counted before the comparison: the fifth wrapper is still followed, the sixth fails the
    // load.
    if (++chain.wrappers > kMaxWrapperDepth) {
      Fail(chain.unit, "VAST wrapper chain deeper than " + std::to_string(kMaxWrapperDepth));
      return false;
    }
    // Replacing the transfer may free the one response refers to; the next address is read from
    // parsed, which holds its own strings.
    chain.fetch = HttpClient::current().Get(ad.adTagUri, limits);
    return true;
  }
  c.title = ad.title.empty() ? "Advertisement" : ad.title;
  c.clickUrl = ad.clickThrough;
  chain.fetchingImage = true;
  chain.fetch = HttpClient::current().Get(ad.imageUrl, limits);
  return true;
}

void VastAdNetwork::Advance() {
  if (chains_.empty()) return;
  HttpClient::current().Poll();
  // Step may start nothing new in chains_, so the erase below is safe to do in place.
  std::erase_if(chains_, [this](Chain& chain) { return !Step(chain); });
}
