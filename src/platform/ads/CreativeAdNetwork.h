#pragma once
// What the game's two real networks share: the state of each unit (loading, ready, on screen),
// load latencies and errors, showing through the AdPresenter, the views, the debugger, and the
// tracking addresses of a creative (each told once, over the HTTP client, as background requests;
// the first `kMaxTrackersPerEvent` of an event, the rest dropped with one warning). A network only says
// how a unit's creative is fetched: StartLoad begins it, and Advance (every Pump) ends it with
// Succeed or Fail.
//
// A full-screen unit is ready from its load until it is shown; after it closes it must load
// again. Showing a unit that is not ready, or while another full-screen ad or a popup (Dialogs.h)
// is up, reports a display failure: the later ad is dropped, never stacked, and stays ready.
// A view loads when it is created (again on each create) and shows once it has loaded and was
// asked to; banner widths of 468 and over make a 468 x 60 banner, smaller ones 320 x 50; MREC
// views are always 300 x 250 (a width set on one is ignored). When a unit shows, the network may
// choose its creative by the context (Choose). The SDK key is not needed by these networks and is
// not kept.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdPresenter.h"

class HttpTransfer;

class CreativeAdNetwork : public AdNetwork {
 public:
  static constexpr std::size_t kMaxTrackersPerEvent = 20;

  void SetSdkKey(const std::string& /*key*/) override {}
  void InitializeSdk() override { QueueInitialized(); }
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit) override;
  void CreateView(AdFormat format, const std::string& unit, AdViewPosition position) override;
  void SetViewWidth(const std::string& unit, float width) override;
  void SetViewExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
  void ShowView(AdFormat format, const std::string& unit) override;
  void HideView(AdFormat format, const std::string& unit) override;
  void OpenDebugger() override;
  bool fullScreenUp() const override { return presenter_.fullScreenShown(); }
  void Pump() override;

  AdPresenter& presenter() { return presenter_; }
  // The debugger's rows: format, unit, network, ready, last latency, last error.
  std::vector<std::string> DebuggerRows() const;

 protected:
  virtual std::string_view name() const = 0;
  virtual void StartLoad(AdFormat format, const std::string& unit) = 0;
  virtual void Advance() = 0;
  // Seconds on the clock a load's latency is measured by: the engine's real time, unless the
  // network's loads take time the engine does not see (network requests under a manual clock).
  virtual double LoadClockSeconds() const;

  // The creative to show for a unit now; the loaded one unless the network chooses by context.
  virtual AdCreative Choose(AdFormat /*format*/, const std::string& /*unit*/, const AdCreative& loaded) const {
    return loaded;
  }
  void Succeed(const std::string& unit, AdCreative creative);
  void Fail(const std::string& unit, const std::string& error);

 private:
  enum class State { Empty, Loading, Ready, Showing };
  struct Unit {
    AdFormat format = AdFormat::Interstitial;
    State state = State::Empty;
    AdCreative creative;
    double loadStarted = 0;
    std::int64_t lastLatencyMillis = -1;
    std::string lastError;
    Vector2 viewSize{320, 50};
    bool viewWanted = false;
  };
  void BeginLoad(AdFormat format, const std::string& unit);
  void PresentView(const std::string& id, Unit& unit);
  void Closed(const std::string& id, bool watchedToEnd);
  void Clicked(const std::string& id);
  AdEvent Event(const std::string& id, AdEventKind kind) const;
  void Track(const std::vector<std::string>& urls);

  std::map<std::string, Unit> units_;
  AdPresenter presenter_;
  std::vector<std::shared_ptr<const HttpTransfer>> trackers_;
};
