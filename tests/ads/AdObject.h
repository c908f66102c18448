#pragma once
// The ad object in the current engine, as the start-up scene makes it (policy, facade, adapter),
// over the recording ad network; the ad state (the policy counter, the two events, the built-in
// configuration) is the engine's own. The debug log is switched on again when it goes, since the
// policy's start switches it off for the whole process.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AddIds.h"
#include "ads/Adds.h"
#include "ads/AddsCalling.h"
#include "ads/AppLovinAdsManager.h"
#include "platform/ads/RecordingAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

struct AdObject {
  AdObject() {
    AddIds::Init();             // so the adapter's own Init leaves the configuration below alone
    AddIds::JsonLink->clear();  // no document: the adapter starts after 3 s of real time
    auto recording = std::make_unique<RecordingAdNetwork>();
    net = recording.get();
    net->initializesByItself = true;
    AdNetwork::Install(std::move(recording));
    ConstructionBatch batch;
    GameObject& ads = GameObject::Create("Ads");
    policy = &ads.AddComponent<Adds>();
    policy->Banner = Adds::BannerType::TopBanner;
    facade = &ads.AddComponent<AddsCalling>();
    adapter = &ads.AddComponent<AppLovinAdsManager>();
  }
  ~AdObject() { Debug::SetLogEnabled(true); }
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  // Runs the engine until the adapter has set up its formats (3 s with no document, then the
  // network's initialised event): calls made before then wait for it.
  void SetUp(Engine& engine) const {
    engine.RunFor(3.05);
    EXPECT_EQ(adapter->setUpState(), AppLovinAdsManager::SetUpState::FormatsSetUp);
  }

  // Every full-screen show, in order ("show interstitial <unit>", ...).
  std::vector<std::string> Shows() const { return net->CallsStartingWith("show "); }
  // The calls after `before` of them (a count taken earlier).
  std::vector<std::string> CallsSince(std::size_t before) const {
    return {net->calls.begin() + static_cast<std::ptrdiff_t>(before), net->calls.end()};
  }

  RecordingAdNetwork* net = nullptr;
  Adds* policy = nullptr;
  AddsCalling* facade = nullptr;
  AppLovinAdsManager* adapter = nullptr;
};
