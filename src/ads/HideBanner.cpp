#include "ads/HideBanner.h"

#include "ads/AddsCalling.h"
#include "ads/AppLovinAdsManager.h"

void HideBanner::OnEnable() {
  try {
    if (AddsCalling* facade = AddsCalling::Instance())
      if (AppLovinAdsManager* adapter = facade->adapter()) adapter->HideBanner();
  } catch (...) {  // a hook never stops the panel it sits on
  }
}

void HideBanner::OnDisable() {
  try {
    if (AddsCalling* facade = AddsCalling::Instance()) facade->ShowBanner();
  } catch (...) {
  }
}
