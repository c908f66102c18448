#pragma once
// An engine with a network installed, pumped every frame as in the game, with every event and
// activity line written down, presses through the event system, and URL opens recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

template <class Network>
class AdNetworkFixture : public testing::Test {
 protected:
  template <class... Args>
  Network& Install(Args&&... args) {
    auto owned = std::make_unique<Network>(std::forward<Args>(args)...);
    Network& n = *owned;
    AdNetwork::Install(std::move(owned));
    AdNetwork::SetActivityListener([this](std::string_view what, AdFormat format, const std::string& unit) {
      activity.push_back(std::string(what) + " " + std::string(AdFormatName(format)) + " " + unit);
    });
    for (AdFormat stream :
         {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner, AdFormat::Mrec})
      for (AdEventKind kind :
           {AdEventKind::Loaded, AdEventKind::LoadFailed, AdEventKind::Displayed, AdEventKind::DisplayFailed,
            AdEventKind::Clicked, AdEventKind::Hidden, AdEventKind::RewardReceived})
        n.Subscribe(stream, kind, [this](const AdEvent& e) { events.push_back(e); });
    Application::SetUrlOpener([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return true;
    });
    return n;
  }
  ~AdNetworkFixture() override { Application::SetUrlOpener({}); }

  void Frame() { engine.Step(1.0 / 60.0); }
  // The kinds of the events so far, as text: "Loaded u1".
  std::vector<std::string> Kinds() const {
    static const char* names[] = {"Loaded", "LoadFailed",  "Displayed", "DisplayFailed", "Clicked",
                                  "Hidden", "RevenuePaid", "Expanded",  "Collapsed",     "RewardReceived"};
    std::vector<std::string> out;
    for (const AdEvent& e : events) out.push_back(std::string(names[static_cast<int>(e.kind)]) + " " + e.adUnitId);
    return out;
  }
  // Presses the named object where it is drawn, if it is on top there.
  bool Press(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    if (!go || !go->activeInHierarchy()) return false;
    EventSystem& es = EventSystem::current();
    es.Click(ScreenRectOf(*go, es.screenSize()).center());
    Frame();
    return true;
  }

  Engine engine;
  std::vector<AdEvent> events;
  std::vector<std::string> activity;
  std::vector<std::string> opened;
};
