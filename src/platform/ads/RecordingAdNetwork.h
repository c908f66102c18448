#pragma once
// An ad network for tests: records every call as one line of text ("load interstitial u1",
// "subscribe banner loaded", ...), answers the ready query from what the test set, and delivers
// the events the test raises on the next Pump, as a real network would.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdNetwork.h"

class RecordingAdNetwork final : public AdNetwork {
 public:
  std::vector<std::string> calls;
  std::string sdkKey;
  // Reports the initialised event on the next Pump after InitializeSdk, as a network does;
  // off, only RaiseInitialized reports it.
  bool initializesByItself = false;

  void SetReady(const std::string& unit, bool ready);
  // Queued like a network's own events; delivered on the next Pump.
  void Raise(AdFormat stream, AdEventKind kind, const std::string& unit, std::int64_t latencyMillis = 0,
             std::string error = {});
  void RaiseInitialized() { QueueInitialized(); }
  // The calls that start with `prefix`, in order.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

  void SetSdkKey(const std::string& key) override;
  void InitializeSdk() override {
    calls.push_back("initialize");
    if (initializesByItself) QueueInitialized();
  }
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit) override;
  void CreateView(AdFormat format, const std::string& unit, AdViewPosition position) override;
  void SetViewWidth(const std::string& unit, float width) override;
  void SetViewExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
  void ShowView(AdFormat format, const std::string& unit) override;
  void HideView(AdFormat format, const std::string& unit) override;
  void OpenDebugger() override { calls.push_back("debugger"); }

 private:
  std::set<std::string> ready_;
};
