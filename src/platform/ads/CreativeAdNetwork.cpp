/*
 * Runs ads through a per-unit state machine: a load takes a unit from Empty to Loading, Succeed
 * makes it Ready, a full-screen show makes it Showing, and a close or a failure brings it back to
 * Empty. The units sit in units_, keyed by id, where calls, presenter callbacks and load results
 * meet. Results go out as queued events, so progress depends on regular calls of Pump. A view
 * stays Ready while on screen, which lets it be hidden and shown again without a new load.
 */
#include "platform/ads/CreativeAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/net/HttpClient.h"

namespace {
// Tracking calls are fire-and-forget; a slow tracker must not pile up nor hold up a load.
const HttpLimits kTrackerLimits{5, 10, 64 * 1024, 5, true};

// A house ad for the game's own store page names the app as "{id}": the identity now.
std::string WithAppIdentifier(std::string url) {
  static constexpr std::string_view kId = "{id}";
  if (const auto at = url.find(kId); at != std::string::npos) url.replace(at, kId.size(), Application::identifier());
  return url;
}
}  // namespace

double CreativeAdNetwork::LoadClockSeconds() const { return Time::realtimeSinceStartup(); }

void CreativeAdNetwork::BeginLoad(AdFormat format, const std::string& id) {
  Unit& unit = units_[id];
  unit.format = format;
  unit.state = State::Loading;
  unit.loadStarted = LoadClockSeconds();
  Report("load", format, id);
  StartLoad(format, id);
}

void CreativeAdNetwork::Load(AdFormat format, const std::string& id) {
  auto it = units_.find(id);
  // A unit that is loading, ready or on screen ignores a further Load; after a failure or a close
  // it is Empty and may load again.
  if (it != units_.end() && it->second.state != State::Empty) return;
  BeginLoad(format, id);
}

bool CreativeAdNetwork::IsReady(AdFormat /*format*/, const std::string& id) const {
  auto it = units_.find(id);
  return it != units_.end() && it->second.state == State::Ready;
}

AdEvent CreativeAdNetwork::Event(const std::string& id, AdEventKind kind) const {
  AdEvent e;
  e.kind = kind;
  e.adUnitId = id;
  e.info.adUnitId = id;
  e.info.networkName = std::string(name());
  if (auto it = units_.find(id); it != units_.end()) {
    e.stream = it->second.format;
    e.info.latencyMillis = e.error.latencyMillis = std::max<std::int64_t>(0, it->second.lastLatencyMillis);
    e.error.message = it->second.lastError;
  }
  return e;
}

void CreativeAdNetwork::Succeed(const std::string& id, AdCreative creative) {
  Unit& unit = units_[id];
  unit.state = State::Ready;
  unit.creative = std::move(creative);
  // A load started at 10.0 s and finished at 10.25 s gives 250 ms. Event copies the latency and
  // error from the unit, so both are set before it is called.
  unit.lastLatencyMillis = std::llround((LoadClockSeconds() - unit.loadStarted) * 1000.0);
  unit.lastError.clear();
  Queue(Event(id, AdEventKind::Loaded));
  // ShowView may have come while the load was still running; it left viewWanted set, and the view
  // goes up here.
  if (!IsFullScreen(unit.format) && unit.viewWanted) PresentView(id, unit);
}

void CreativeAdNetwork::Fail(const std::string& id, const std::string& error) {
  Unit& unit = units_[id];
  unit.state = State::Empty;
  unit.lastLatencyMillis = std::llround((LoadClockSeconds() - unit.loadStarted) * 1000.0);
  unit.lastError = error;
  Queue(Event(id, AdEventKind::LoadFailed));
}

void CreativeAdNetwork::Show(AdFormat format, const std::string& id) {
  auto it = units_.find(id);
  const bool ready = it != units_.end() && it->second.state == State::Ready && IsFullScreen(format);
  // The tests run in order and the first that applies gives the message. A refusal leaves the
  // state alone, so a ready ad can be shown later.
  const char* refused = !ready                         ? "the ad is not ready"
                        : presenter_.fullScreenShown() ? "another ad is on screen"
                        : Dialogs::current()           ? "a popup is on screen"
                                                       : nullptr;
  if (refused) {
    AdEvent e = Event(id, AdEventKind::DisplayFailed);
    e.stream = format;
    e.error.message = refused;
    Queue(std::move(e));
    return;
  }
  Unit& unit = it->second;
  unit.state = State::Showing;
  // The choice is stored back because Clicked and Closed read their addresses from unit.creative
  // and must match what was shown.
  unit.creative = Choose(format, id, unit.creative);
  // The callbacks hold the id by value and look the unit up again, since the caller's string may
  // be gone when they run.
  presenter_.ShowFullScreen(unit.creative, format == AdFormat::Rewarded,
                            {[this, id] { Clicked(id); }, [this, id](bool watched) { Closed(id, watched); }});
  Track(unit.creative.impressionUrls);
  Track(unit.creative.startUrls);
  Queue(Event(id, AdEventKind::Displayed));
}

void CreativeAdNetwork::Clicked(const std::string& id) {
  auto it = units_.find(id);
  if (it == units_.end()) return;
  const AdCreative& c = it->second.creative;
  if (!c.clickUrl.empty()) Application::OpenURL(WithAppIdentifier(c.clickUrl));
  Track(c.clickUrls);
  Queue(Event(id, AdEventKind::Clicked));
}

void CreativeAdNetwork::Closed(const std::string& id, bool watchedToEnd) {
  auto it = units_.find(id);
  if (it == units_.end()) return;
  Unit& unit = it->second;
  unit.state = State::Empty;
  if (watchedToEnd) Track(unit.creative.completeUrls);
  // The reward is queued ahead of Hidden; an ad closed early gives Hidden alone.
  if (watchedToEnd && unit.format == AdFormat::Rewarded) Queue(Event(id, AdEventKind::RewardReceived));
  Queue(Event(id, AdEventKind::Hidden));
}

void CreativeAdNetwork::CreateView(AdFormat format, const std::string& id, AdViewPosition /*position*/) {
  Unit& unit = units_[id];
  unit.viewSize = format == AdFormat::Mrec ? Vector2{300, 250} : Vector2{320, 50};
  // A ready view is loaded anew, while one already loading keeps its running request.
  if (unit.state != State::Loading) BeginLoad(format, id);
}

void CreativeAdNetwork::SetViewWidth(const std::string& id, float width) {
  Unit& unit = units_[id];
  // A new unit starts as Interstitial until CreateView begins its load, so a width set before that
  // has no effect. A width of 467 gives 320 x 50 and 468 gives 468 x 60; PresentView reads the
  // size when the view next goes up.
  if (unit.format == AdFormat::Banner) unit.viewSize = width >= 468 ? Vector2{468, 60} : Vector2{320, 50};
}

void CreativeAdNetwork::SetViewExtraParameter(const std::string& /*unit*/, const std::string& /*key*/,
                                              const std::string& /*value*/) {
  // Adaptive banners keep the standard size here: the window has room for nothing wider that
  // would stay clear of the HUD.
}

void CreativeAdNetwork::PresentView(const std::string& id, Unit& unit) {
  unit.creative = Choose(unit.format, id, unit.creative);
  presenter_.ShowView(unit.format, unit.creative, unit.viewSize, [this, id] { Clicked(id); });
  Report("show", unit.format, id);
}

void CreativeAdNetwork::ShowView(AdFormat format, const std::string& id) {
  Unit& unit = units_[id];
  unit.format = format;
  unit.viewWanted = true;
  if (unit.state == State::Ready) PresentView(id, unit);
}

void CreativeAdNetwork::HideView(AdFormat format, const std::string& id) {
  Unit& unit = units_[id];
  // Cleared even when nothing is on screen, so that a load still running does not bring the view
  // up when it ends.
  unit.viewWanted = false;
  if (!presenter_.viewShown(format)) return;
  presenter_.HideView(format);
  Report("hide", format, id);
}

std::vector<std::string> CreativeAdNetwork::DebuggerRows() const {
  std::vector<std::string> rows;
  for (const auto& [id, unit] : units_) {
    std::string row = std::string(AdFormatName(unit.format)) + "  " + id + "  " + std::string(name()) + "  " +
                      (unit.state == State::Ready ? "ready" : "not ready") + "  " +
                      (unit.lastLatencyMillis < 0 ? std::string("-") : std::to_string(unit.lastLatencyMillis) + " ms");
    if (!unit.lastError.empty()) row += "  " + unit.lastError;
    rows.push_back(std::move(row));
  }
  return rows;
}

void CreativeAdNetwork::OpenDebugger() { presenter_.ShowDebugger(DebuggerRows()); }

void CreativeAdNetwork::Track(const std::vector<std::string>& urls) {
  // With 23 addresses, 20 are requested and 3 dropped. Show calls Track twice, so impressions and
  // starts have a limit each.
  const std::size_t told = std::min(urls.size(), kMaxTrackersPerEvent);
  if (told < urls.size())
    Debug::LogWarning("ad tracking: " + std::to_string(urls.size() - told) + " of " + std::to_string(urls.size()) +
                      " addresses dropped (at most " + std::to_string(kMaxTrackersPerEvent) + " per event)");
  for (std::size_t i = 0; i < told; ++i) trackers_.push_back(HttpClient::current().Get(urls[i], kTrackerLimits));
}

void CreativeAdNetwork::Pump() {
  // Advance runs first and Deliver last, so a load that ends in this pump has its event delivered
  // in the same pump.
  Advance();
  presenter_.Tick();
  if (!trackers_.empty()) {
    HttpClient::current().Poll();
    std::erase_if(trackers_, [](const auto& t) { return t->done(); });
  }
  Deliver();
}
