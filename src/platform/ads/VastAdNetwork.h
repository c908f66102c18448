#pragma once
// The VAST 4 network, chosen when the configuration names an ad server. A load GETs the unit's
// document from the server address (every "{unit}" in it replaced by the unit id), follows
// Wrappers up to 5 deep, fetches the InLine's static image (AdPicture.h), and is then ready with
// that creative and every tracking address met on the way. Each step is bounded by `limits` (the HTTP client's: time, 1
// MB, 5 redirects). An empty VAST fails the load with "no fill" and its reason; a failed request, a malformed or
// unusable document or a chain too deep fails it with a clear error text.
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/CreativeAdNetwork.h"
#include "platform/net/HttpClient.h"

class VastAdNetwork final : public CreativeAdNetwork {
 public:
  static constexpr int kMaxWrapperDepth = 5;

  explicit VastAdNetwork(std::string serverAddress) : server_(std::move(serverAddress)) {}
  HttpLimits limits;

  std::string UnitAddress(const std::string& unit) const;

 protected:
  std::string_view name() const override { return "vast"; }
  void StartLoad(AdFormat format, const std::string& unit) override;
  void Advance() override;
  // Wall time: a request takes as long as it takes, whatever the engine's clock does.
  double LoadClockSeconds() const override;

 private:
  struct Chain {
    std::string unit;
    std::shared_ptr<const HttpTransfer> fetch;
    int wrappers = 0;
    bool fetchingImage = false;
    AdCreative creative;
  };
  // False once the chain has ended (ready or failed).
  bool Step(Chain& chain);
  bool TakeImage(Chain& chain);

  std::string server_;
  std::vector<Chain> chains_;
};
