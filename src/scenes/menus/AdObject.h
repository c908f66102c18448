#pragma once
// The long-lived ad object of the start-up scene: the adapter (AppLovinAdsManager) and the remote
// document's fetch (AdsProvider), marked to survive scene loads. The policy and the facade join
// it when they exist.
class GameObject;

GameObject& BuildAdObject();
