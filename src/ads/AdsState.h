#pragma once
// The ad subsystem's state, one per engine (Engine::Service), so each test's engine starts from
// the built-in configuration with no pending reward, no counted request and no fetched document:
// the values behind AddIds' fields, the facade's policy counter and two events, the document
// flag and the facade and policy the adapter reaches. The ad code's static names (AddIds::JsonLink,
// AddsCalling::callCount, AdsProvider::Is_JsonLoaded, ...) stay: each is an AdsStateField or an
// AdsStateEvent that reads and writes the current engine's state.
#include <cstdint>
#include <string>

#include "ads/StaticEvent.h"

class AdsFacadeSeam;
class AdsPolicySeam;

struct AdsState {
  // AddIds, with the defaults of a run whose configuration file is missing.
  std::string AdmobAppId;
  std::string AppLovinInterstitialId;
  std::string AppLovinRVId;
  std::string AppLovinNativeBannerId;
  std::string AppLovinBannerId;
  std::string AppLovinAOId;
  std::string AppLovinAOIntId;
  std::string AppName = "Quillfen";
  std::string Package = "com.torvane.quillfen";
  std::string Version = "1.0.4";
  std::int32_t Bundle = 4;
  std::string AppleAppID;
  std::string JsonLink;
  std::int32_t AdsMissCount = 1;
  std::string AdServer;
  bool idsRead = false;  // the configuration file has been read into the fields above

  // AddsCalling.
  std::int32_t callCount = 0;
  StaticEvent<> Reward;
  StaticEvent<bool> onGamePaused;

  // AdsProvider.
  bool Is_JsonLoaded = false;

  // Who fills the two seams while they live.
  AdsFacadeSeam* facade = nullptr;
  AdsPolicySeam* policy = nullptr;

  // The current engine's.
  static AdsState& Current();
};
