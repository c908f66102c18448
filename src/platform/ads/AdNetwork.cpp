/*
 * Keeps one network and one activity listener per engine, pumps the network in each frame's input
 * phase and hands its queued events to subscribers. Deliver runs the initialised handlers first,
 * then takes the whole queue and, for each event, tells the listener before the handlers.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/core/Engine.h"

namespace {
// The engine's installed network, pumped at the start of every frame.
struct InstalledNetwork {
  std::unique_ptr<AdNetwork> network;
  AdNetwork::ActivityListener listener;
  bool hooked = false;
};

InstalledNetwork& Slot() {
  Engine& engine = Engine::Current();
  InstalledNetwork& slot = engine.Service<InstalledNetwork>();
  if (!slot.hooked) {
    // The hook is added once per engine and reads the slot each frame, so Install can swap
    // networks without adding another.
    slot.hooked = true;
    engine.AddHook(FramePhase::Input, [&slot] {
      if (slot.network) slot.network->Pump();
    });
  }
  return slot;
}

// Null for the kinds the activity listener is not told of, such as RevenuePaid or Expanded.
const char* ActivityOf(AdEventKind kind) {
  switch (kind) {
    case AdEventKind::Loaded:
      return "loaded";
    case AdEventKind::LoadFailed:
      return "load_failed";
    case AdEventKind::Displayed:
      return "show";
    case AdEventKind::Hidden:
      return "hide";
    case AdEventKind::Clicked:
      return "click";
    case AdEventKind::RewardReceived:
      return "reward";
    default:
      return nullptr;
  }
}
}  // namespace

AdNetwork* AdNetwork::Installed() { return Engine::HasCurrent() ? Slot().network.get() : nullptr; }

bool AdNetwork::FullScreenShowing() {
  const AdNetwork* n = Installed();
  return n && n->fullScreenUp();
}

void AdNetwork::Install(std::unique_ptr<AdNetwork> network) { Slot().network = std::move(network); }

void AdNetwork::SetActivityListener(ActivityListener listener) { Slot().listener = std::move(listener); }

void AdNetwork::Report(std::string_view what, AdFormat format, const std::string& unit) {
  if (!Engine::HasCurrent()) return;
  if (auto& listener = Slot().listener) listener(what, format, unit);
}

void AdNetwork::Subscribe(AdFormat stream, AdEventKind kind, Handler handler) {
  subscriptions_.push_back({stream, kind, std::move(handler)});
}

int AdNetwork::Subscribers(AdFormat stream, AdEventKind kind) const {
  int n = 0;
  for (const auto& s : subscriptions_) n += s.stream == stream && s.kind == kind;
  return n;
}

void AdNetwork::Deliver() {
  if (initializedPending_) {
    // Cleared before the handlers run, so a request one of them queues is kept for the next
    // Deliver.
    initializedPending_ = false;
    const auto handlers = initialized_;  // a handler may subscribe more
    for (const auto& h : handlers) h();
  }
  // Handlers may queue more (a reload after a hide); those wait for the next Pump.
  std::vector<AdEvent> events;
  events.swap(queue_);
  for (const AdEvent& e : events) {
    if (const char* what = ActivityOf(e.kind)) Report(what, e.stream, e.adUnitId);
    // Indexed because a handler may subscribe and grow the list; a matching newcomer at the end
    // then hears this same event.
    for (std::size_t i = 0; i < subscriptions_.size(); ++i)
      if (subscriptions_[i].stream == e.stream && subscriptions_[i].kind == e.kind) {
        // A copy, since growing the list can move the stored handler while it runs.
        const Handler handler = subscriptions_[i].handler;
        handler(e);
      }
  }
}
