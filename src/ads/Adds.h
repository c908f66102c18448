#pragma once
// The ad policy: the banner type, the ads-off switch and the interstitial percentage the facade
// and the adapter consult, set from the scene and changed by the remote ad document. The first
// copy is Instance(); a later one destroys its own object. On its first frame it switches the
// debug log off for the whole app (unless KeepDebugLog), keeps the screen awake, marks its object
// (the ad object) to survive scene loads, asks for the banner after 7 s of game time and for an
// app-open ad only 2 s later. It fills AdsPolicySeam while it is the instance.
#include <cstdint>
#include <optional>
#include <string>

#include "ads/AdsPolicySeam.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Adds : public Behaviour {
 public:
  using BannerType = AdBannerType;
  enum class AdsPercentage { P100 = 0, P50 = 1 };
  enum class Status { Yes = 0, No = 1 };
  enum class Memory { None = 0, _1GB = 1, _2GB = 2, _3GB = 3, _4GB = 4 };
  enum class AdPrefKey { IronSource = 0, Max = 1 };

  BannerType Banner = BannerType::None;
  Status DisableAds = Status::No;
  AdsPercentage Ads = AdsPercentage::P100;
  Memory LowMemoryDevice = Memory::_2GB;
  std::int32_t deviceMem = 0;
  std::int32_t deviceMemNeeded = 0;

  static inline Ref<Adds> _Instance;
  static Adds* Instance() { return _Instance.get(); }

  // For diagnosis (quillfen --keep-log): the start routine leaves the debug log on.
  static inline bool KeepDebugLog = false;

  static constexpr float kBannerDelaySeconds = 7;
  static constexpr float kAppOpenDelaySeconds = 2;

  // "50" gives P50; none, empty or anything else P100.
  void SetAdsPercentage(const std::optional<std::string>& Percentage);
  // CheckStatus true: ads off and every ad view hidden at once; otherwise ads on.
  void SetAdsStatus(const std::optional<std::string>& isActive);
  // True for text that, lower-cased, is "yes".
  static bool CheckStatus(const std::optional<std::string>& status);
  bool IsPortrait() const;
  bool isIpad() const;
  void GetMemory();
  bool HaveMemory() const { return true; }

  // Megabytes a tier stands for; 0 outside the table.
  static std::int32_t MemoryNeeded(Memory tier);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine StartUp();

  // What the adapter and the document see of this policy.
  struct Seam final : AdsPolicySeam {
    explicit Seam(Adds& owner) : adds(owner) {}
    AdBannerType Banner() const override { return adds.Banner; }
    void SetAdsPercentage(const std::optional<std::string>& p) override { adds.SetAdsPercentage(p); }
    void SetAdsStatus(const std::optional<std::string>& s) override { adds.SetAdsStatus(s); }
    Adds& adds;
  };
  Seam seam_{*this};
};
