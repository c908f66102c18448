#pragma once
// What the adapter and the remote ad document need of the ad policy: the banner type, and the
// two switches the document sets. The policy fills it by registering itself while it lives; with
// nothing registered the banner type reads None and the switches are skipped.
#include <optional>
#include <string>

enum class AdBannerType { TopBanner = 0, SmartBanner = 1, None = 2 };

class AdsPolicySeam {
 public:
  virtual AdBannerType Banner() const = 0;
  // None when the document's entry has no such key.
  virtual void SetAdsPercentage(const std::optional<std::string>& percentage) = 0;
  virtual void SetAdsStatus(const std::optional<std::string>& isActive) = 0;

  static AdsPolicySeam* Instance();
  static void Register(AdsPolicySeam* policy);

 protected:
  ~AdsPolicySeam() = default;
};
