/*
 * Holds the ad switches the facade reads and runs the opening ad sequence. Awake settles which
 * copy is the instance, Start lets just that copy run StartUp, and StartUp asks the facade for the
 * banner and later the app-open ad. The remote document changes the switches through the seam.
 */
#include "ads/Adds.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "ads/AddsCalling.h"
#include "ads/DeviceClass.h"
#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemInfo.h"

// _2GB is index 2 and gives 2500. The cast to an unsigned type turns a negative value into a huge
// index, so one comparison covers both ends.
std::int32_t Adds::MemoryNeeded(Memory tier) {
  static constexpr std::array<std::int32_t, 5> kMegabytes = {0, 1500, 2500, 3500, 4500};
  const auto index = static_cast<std::size_t>(tier);
  return index < kMegabytes.size() ? kMegabytes[index] : 0;
}

void Adds::Awake() {
  if (_Instance) {
    Object::Destroy(gameObject());
  } else {
    _Instance = this;
    AdsPolicySeam::Register(&seam_);
  }
  GetMemory();
}

void Adds::OnDestroy() {
  // A duplicate destroyed by Awake runs this too; the comparison keeps it from unregistering the
  // seam of the first copy.
  if (AdsPolicySeam::Instance() == &seam_) AdsPolicySeam::Register(nullptr);
}

void Adds::Start() {
  if (_Instance.get() == this) StartCoroutine(StartUp());
}

Routine Adds::StartUp() {
  if (!KeepDebugLog) Debug::SetLogEnabled(false);
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  Object::DontDestroyOnLoad(gameObject());
  co_await WaitForSeconds(kBannerDelaySeconds);
  if (AddsCalling* facade = AddsCalling::Instance()) facade->ShowBanner();
  co_await WaitForSeconds(kAppOpenDelaySeconds);
  if (AddsCalling* facade = AddsCalling::Instance()) facade->ShowAppOpenAd(true);
}

void Adds::SetAdsPercentage(const std::optional<std::string>& Percentage) {
  Ads = Percentage && *Percentage == "50" ? AdsPercentage::P50 : AdsPercentage::P100;
}

void Adds::SetAdsStatus(const std::optional<std::string>& isActive) {
  // A missing or empty value counts as no, so a document entry without the key turns ads back on.
  if (!CheckStatus(isActive)) {
    DisableAds = Status::No;
    return;
  }
  DisableAds = Status::Yes;
  if (AddsCalling* facade = AddsCalling::Instance()) facade->HideAllAds();
}

bool Adds::CheckStatus(const std::optional<std::string>& status) {
  if (!status || status->empty()) return false;
  std::string lower = *status;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "yes";
}

bool Adds::IsPortrait() const { return Screen::orientation() == ScreenOrientation::Portrait; }

bool Adds::isIpad() const { return IsTablet(); }

void Adds::GetMemory() {
  deviceMem = SystemInfo::systemMemorySize();
  deviceMemNeeded = MemoryNeeded(LowMemoryDevice);
}
