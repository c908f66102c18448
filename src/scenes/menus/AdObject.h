#pragma once
// The long-lived ad object of the start-up scene, "Ads": the policy (Adds), the facade
// (AddsCalling), the adapter (AppLovinAdsManager) and the remote document's fetch (AdsProvider) on
// one object that survives scene loads, so one facade serves every scene. Made once: while a
// policy lives, this returns its object.
class GameObject;

GameObject& BuildAdObject();
