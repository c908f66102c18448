#pragma once
// The seam to an ad network: the calls the ad adapter makes, and the events it hears back.
//
// Full-screen formats (interstitial, rewarded, app-open) are loaded, asked whether they are ready
// (answered at once) and shown. Banner and MREC views are created at their position, sized, given
// extra parameters, shown and hidden; a view loads when it is created. The interstitial stream
// carries the events of every interstitial unit.
//
// Events are queued by the network and delivered by Pump, which the engine runs at the start of
// every frame (on the main thread, between frames), never from inside a call: a Load that fails at
// once still reports its failure on the next Pump. Handlers of one stream and kind run in the
// order they subscribed.
//
// One network is installed per engine (Install); with none installed, Installed() is null.
// Every load, failure, show, hide, click and reward is also told to the activity listener, with
// the format and the unit (never a key): the trace listens there.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdEvent.h"

class AdNetwork {
 public:
  using Handler = std::function<void(const AdEvent&)>;
  // `what` is one of load (asked), loaded, load_failed, show, hide, click, reward.
  using ActivityListener = std::function<void(std::string_view what, AdFormat format, const std::string& unit)>;

  virtual ~AdNetwork() = default;

  // The engine's network, or null.
  static AdNetwork* Installed();
  // A full-screen ad of the installed network is on screen (the pointer, the keys and the way
  // back are the ad's, and game time is held, until it closes).
  static bool FullScreenShowing();
  // Replaces the engine's network (null removes it).
  static void Install(std::unique_ptr<AdNetwork> network);
  static void SetActivityListener(ActivityListener listener);

  // Start-up.
  void SubscribeInitialized(std::function<void()> handler) { initialized_.push_back(std::move(handler)); }
  void Subscribe(AdFormat stream, AdEventKind kind, Handler handler);
  // How many handlers hear that event.
  int Subscribers(AdFormat stream, AdEventKind kind) const;
  virtual void SetSdkKey(const std::string& key) = 0;
  // Reports the initialised event on a later Pump.
  virtual void InitializeSdk() = 0;

  // Full-screen formats.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  // Banner and MREC views.
  virtual void CreateView(AdFormat format, const std::string& unit, AdViewPosition position) = 0;
  virtual void SetViewWidth(const std::string& unit, float width) = 0;
  virtual void SetViewExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
  virtual void ShowView(AdFormat format, const std::string& unit) = 0;
  virtual void HideView(AdFormat format, const std::string& unit) = 0;

  virtual void OpenDebugger() = 0;
  // This network has a full-screen ad on screen.
  virtual bool fullScreenUp() const { return false; }
  // What the player is doing now (AdCreative.h), told before each show; a network may choose
  // its creative by it.
  void SetContext(std::vector<std::string> tags) { context_ = std::move(tags); }
  const std::vector<std::string>& context() const { return context_; }

  // Moves the network on (loads, timers) and delivers what it queued.
  virtual void Pump() { Deliver(); }

 protected:
  void QueueInitialized() { initializedPending_ = true; }
  void Queue(AdEvent event) { queue_.push_back(std::move(event)); }
  static void Report(std::string_view what, AdFormat format, const std::string& unit);
  void Deliver();

 private:
  struct Subscription {
    AdFormat stream;
    AdEventKind kind;
    Handler handler;
  };
  std::vector<std::function<void()>> initialized_;
  std::vector<Subscription> subscriptions_;
  std::vector<AdEvent> queue_;
  std::vector<std::string> context_;
  bool initializedPending_ = false;
};
