#pragma once
// The house network, the default: the game's own ads from its catalogue (AdCatalogue.h), with no
// network at all. A load takes `loadSeconds` of real time and then fills with probability
// `fillRate` (0 fails every load with "no fill", 1 fills every one; its own random sequence, so
// the game's stays as it was), or fails when the catalogue has no creative of the unit's size.
// When it shows, a loaded creative that does not suit the context (AdCreative.h) gives way to the
// next one of its slot that does.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdCatalogue.h"
#include "platform/ads/CreativeAdNetwork.h"

class HouseAdNetwork final : public CreativeAdNetwork {
 public:
  explicit HouseAdNetwork(AdCatalogue catalogue);

  float loadSeconds = 0.25f;
  float fillRate = 1;

  // The catalogue asset "ads/catalogue"; a missing or broken one logs an error naming the file
  // and gives an empty catalogue (every load then fails). Its pictures are decoded (about 75 ms
  // for the shipped ten) unless the engine never presents a frame (headless).
  static AdCatalogue LoadCatalogue();
  // Decodes each creative's picture from the assets (at most kMaxPictureBytes each); one that is
  // missing or broken is named in a warning and its ads show their shape instead.
  static void LoadPictures(AdCatalogue& catalogue);
  static constexpr std::uintmax_t kMaxPictureBytes = 2u << 20;

 protected:
  std::string_view name() const override { return "house"; }
  void StartLoad(AdFormat format, const std::string& unit) override;
  void Advance() override;
  AdCreative Choose(AdFormat format, const std::string& unit, const AdCreative& loaded) const override;

 private:
  struct Pending {
    AdFormat format;
    std::string unit;
    double readyAt;
  };
  AdCatalogue catalogue_;
  std::vector<Pending> pending_;
  std::map<std::string, std::size_t> rotation_;  // slot name -> next creative
  std::mt19937 random_{7};
};
