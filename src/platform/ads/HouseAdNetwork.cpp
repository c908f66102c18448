/*
 * Imitates a network load with catalogue ads: StartLoad queues a request with the time it falls
 * due, and Advance takes the due ones out, finds the slot, draws for fill and hands over the
 * slot's next creative. rotation_ holds one counter per slot name, so units that share a slot take
 * turns. Choose starts its search from the same counter but does not move it.
 */
#include "platform/ads/HouseAdNetwork.h"

#include "platform/ads/AdPicture.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace {
constexpr const char* kCatalogue = "ads/catalogue";
}

HouseAdNetwork::HouseAdNetwork(AdCatalogue catalogue) : catalogue_(std::move(catalogue)) {}

AdCatalogue HouseAdNetwork::LoadCatalogue() {
  auto text = Resources::Load(kCatalogue, AdCatalogue::kLimits.maxBytes);
  if (!text) return {};
  AdCatalogue::Parsed parsed = AdCatalogue::Parse(*text);
  if (!parsed.ok) {
    Debug::LogError(std::string(kCatalogue) + ": " + parsed.error + "; the house network has no ads");
    return {};
  }
  for (const auto& w : parsed.catalogue.warnings) Debug::LogWarning(std::string(kCatalogue) + ": " + w);
  // Pictures only change how the ads look: a run nobody watches skips their decoding.
  if (Engine::Current().mayPresent()) LoadPictures(parsed.catalogue);
  return std::move(parsed.catalogue);
}

void HouseAdNetwork::LoadPictures(AdCatalogue& catalogue) {
  std::map<std::string, std::shared_ptr<const SpritePixels>> decoded;
  for (AdSlot& slot : catalogue.slots)
    for (AdCreative& c : slot.creatives) {
      if (c.pictureAsset.empty()) continue;
      // One decode per asset name; a failure is stored as null, so three ads with the same broken
      // picture give one warning.
      auto [it, fresh] = decoded.try_emplace(c.pictureAsset);
      if (fresh) {
        if (auto bytes = Resources::Load(c.pictureAsset, kMaxPictureBytes)) it->second = DecodeAdPicture(*bytes);
        if (!it->second)
          Debug::LogWarning(std::string(kCatalogue) + ": the picture " + c.pictureAsset +
                            " is missing or not a PNG; its ads show their shape");
      }
      c.pictureImage = it->second;
    }
}

AdCreative HouseAdNetwork::Choose(AdFormat format, const std::string& unit, const AdCreative& loaded) const {
  if (SuitsContext(loaded, context())) return loaded;
  const AdSlot* slot = catalogue_.SlotFor(format, unit);
  if (!slot) return loaded;
  const auto it = rotation_.find(slot->name);
  const std::size_t next = it == rotation_.end() ? 0 : it->second;
  for (std::size_t i = 0; i < slot->creatives.size(); ++i) {
    // With three creatives and next at 2 the order tried is 2, 0, 1; if none suits, the loaded one
    // is shown after all.
    const AdCreative& c = slot->creatives[(next + i) % slot->creatives.size()];
    if (SuitsContext(c, context())) return c;
  }
  return loaded;
}

void HouseAdNetwork::StartLoad(AdFormat format, const std::string& unit) {
  pending_.push_back({format, unit, Time::realtimeSinceStartup() + loadSeconds});
}

void HouseAdNetwork::Advance() {
  const double now = Time::realtimeSinceStartup();
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (p.readyAt > now) return false;
    due.push_back(std::move(p));
    return true;
  });
  for (const Pending& p : due) {
    const AdSlot* slot = catalogue_.SlotFor(p.format, p.unit);
    if (!slot) {
      Fail(p.unit, "no " + std::string(AdFormatName(p.format)) + " creative in the catalogue");
      continue;
    }
    // The draw lies from 0 up to, not including, 1, so a rate of 0 fails each load and 0.25 fills
    // about a quarter.
    if (std::uniform_real_distribution<float>(0, 1)(random_) >= fillRate) {
      Fail(p.unit, "no fill");
      continue;
    }
    // The counter just grows and the remainder picks the ad: two creatives give 0, 1, 0. A load
    // that failed above uses up no turn.
    std::size_t& next = rotation_[slot->name];
    Succeed(p.unit, slot->creatives[next % slot->creatives.size()]);
    ++next;
  }
}
