#pragma once
// The ad configuration every run starts with: the six ad unit identifiers, the app's identity and
// the address of the remote ad document, plus the ad server of the VAST network (empty: the house
// network serves the ads). One set per engine (AdsState.h): the built-in values come from the data
// asset "config/ads" (assets/config/ads.json), read the first time Init runs in an engine; a field
// that is missing or not valid there is named, with the file, in an error, and keeps the default
// (empty identifiers and addresses). The remote document replaces the identifiers and
// AdsMissCount for the rest of the run.
//
// JsonLink may be written in the file as an http(s) or file address, or as the name of a bundled
// asset ("ads/document.json"), which becomes the file address of that asset.
#include <string>

#include "ads/AdsStateField.h"

class AddIds {
 public:
  static inline AdsStateField<&AdsState::AdmobAppId> AdmobAppId;
  static inline AdsStateField<&AdsState::AppLovinInterstitialId> AppLovinInterstitialId;
  static inline AdsStateField<&AdsState::AppLovinRVId> AppLovinRVId;
  static inline AdsStateField<&AdsState::AppLovinNativeBannerId> AppLovinNativeBannerId;
  static inline AdsStateField<&AdsState::AppLovinBannerId> AppLovinBannerId;
  static inline AdsStateField<&AdsState::AppLovinAOId> AppLovinAOId;
  static inline AdsStateField<&AdsState::AppLovinAOIntId> AppLovinAOIntId;
  static inline AdsStateField<&AdsState::AppName> AppName;
  static inline AdsStateField<&AdsState::Package> Package;
  static inline AdsStateField<&AdsState::Version> Version;
  static inline AdsStateField<&AdsState::Bundle> Bundle;
  static inline AdsStateField<&AdsState::AppleAppID> AppleAppID;
  static inline AdsStateField<&AdsState::JsonLink> JsonLink;
  static inline AdsStateField<&AdsState::AdsMissCount> AdsMissCount;
  static inline AdsStateField<&AdsState::AdServer> AdServer;

  // Sets the built-in values the first time it is called in an engine; later calls do nothing.
  static void Init();
  // Sets the built-in values again.
  static void ResetToBuiltIn();
  // Sets the fields from a configuration document's text; `source` names it in messages.
  static void ApplyConfig(const std::string& text, const std::string& source);
};
