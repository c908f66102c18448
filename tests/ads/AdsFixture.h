/*
 * Lets a test step an engine by hand and then read what the ad code asked of its surroundings.
 * Calls to the network are read through net, those to the facade and the policy through the two
 * recording structs. The constructor puts all of them in place before a derived fixture's
 * constructor adds its components. The destructor withdraws the two registered pointers while the
 * structs they point to still exist.
 */
#pragma once
// An engine with the recording ad network installed, stand-ins for the facade and the policy,
// and the ad configuration at its built-in values (the engine's own).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/AddIds.h"
#include "ads/AdsFacadeSeam.h"
#include "ads/AdsPolicySeam.h"
#include "ads/AdsProvider.h"
#include "platform/ads/RecordingAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

struct RecordingFacade final : AdsFacadeSeam {
  int claims = 0;
  std::vector<bool> gate;  // every SetCanShowAppOpen, in order
  void ClaimReward() override { ++claims; }
  void SetCanShowAppOpen(bool open) override { gate.push_back(open); }
};

struct RecordingPolicy final : AdsPolicySeam {
  AdBannerType banner = AdBannerType::TopBanner;
  std::vector<std::string> calls;
  AdBannerType Banner() const override { return banner; }
  void SetAdsPercentage(const std::optional<std::string>& p) override {
    calls.push_back("percentage " + p.value_or("<none>"));
  }
  void SetAdsStatus(const std::optional<std::string>& s) override { calls.push_back("status " + s.value_or("<none>")); }
};

class AdsFixture : public testing::Test {
 protected:
  AdsFixture() {
    auto network = std::make_unique<RecordingAdNetwork>();
    // Taken before the move, which leaves the unique_ptr empty. The pointer does not own the
    // network and is valid only while that network stays installed.
    net = network.get();
    AdNetwork::Install(std::move(network));
    AdsFacadeSeam::Register(&facade);
    AdsPolicySeam::Register(&policy);
  }
  ~AdsFixture() override {
    AdsFacadeSeam::Register(nullptr);
    AdsPolicySeam::Register(nullptr);
  }

  // One frame is a sixtieth of a second of engine time; tests call this after raising an event so
  // that the event gets delivered.
  void Frame() { engine.Step(1.0 / 60.0); }

  Engine engine;
  LogCapture log;
  RecordingAdNetwork* net = nullptr;
  RecordingFacade facade;
  RecordingPolicy policy;
};
