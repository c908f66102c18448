#pragma once
// The ad configuration every run starts with: the six ad unit identifiers, the app's identity and
// the address of the remote ad document, plus the ad server of the VAST network (empty: the house
// network serves the ads). All process-wide. The built-in values come from the data asset
// "config/ads" (assets/config/ads.json), read the first time Init runs; a field that is missing
// or not valid there is named, with the file, in an error, and keeps the default below (empty
// identifiers and addresses). The remote document replaces the identifiers and AdsMissCount for
// the rest of the process.
//
// JsonLink may be written in the file as an http(s) or file address, or as the name of a bundled
// asset ("ads/document.json"), which becomes the file address of that asset.
#include <cstdint>
#include <string>

class AddIds {
 public:
  static inline std::string AdmobAppId;
  static inline std::string AppLovinInterstitialId;
  static inline std::string AppLovinRVId;
  static inline std::string AppLovinNativeBannerId;
  static inline std::string AppLovinBannerId;
  static inline std::string AppLovinAOId;
  static inline std::string AppLovinAOIntId;
  static inline std::string AppName = "Quillfen";
  static inline std::string Package = "com.torvane.quillfen";
  static inline std::string Version = "1.0.4";
  static inline std::int32_t Bundle = 4;
  static inline std::string AppleAppID;
  static inline std::string JsonLink;
  static inline std::int32_t AdsMissCount = 1;
  static inline std::string AdServer;

  // Sets the built-in values the first time it is called; later calls do nothing.
  static void Init();
  // Sets the built-in values again (each test starts from them).
  static void ResetToBuiltIn();
  // Sets the fields from a configuration document's text; `source` names it in messages.
  static void ApplyConfig(const std::string& text, const std::string& source);
};
