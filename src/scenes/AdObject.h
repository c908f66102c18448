#pragma once
// The ad object of the start-up scene, "Ads": the policy (Adds), the facade (AddsCalling), the
// adapter (AppLovinAdsManager) and the remote document (AdsProvider) on one object that survives
// scene loads. Made once: while a policy instance lives, a second call does nothing.
void BuildAdObject();
