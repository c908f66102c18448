#pragma once
// A VAST 4 answer, reduced to what the game shows: a static-image creative (the StaticResource of
// a NonLinear or Companion), its title and click-through address, and the addresses to tell on
// impression, start, complete and click. A Wrapper names the next document (VASTAdTagURI) and
// carries tracking addresses of its own, which add to those of the ad it leads to.
//
// ParseVast is pure (no engine, no network, no log) and takes any text: a document with no Ad is
// Empty with its reason; text that is not XML or not VAST, a Wrapper without an http(s) address,
// or an InLine without a static image is an Error with a one-line reason. Only http and https
// image, tracking and click addresses are kept.
#include <string>
#include <string_view>
#include <vector>

struct VastAd {
  bool wrapper = false;
  std::string adTagUri;  // wrapper: the next document
  std::string title;
  std::string imageUrl;
  std::string clickThrough;
  std::vector<std::string> impressions, starts, completes, clickTrackings;
};

struct VastParse {
  enum class Kind { Ad, Empty, Error } kind = Kind::Error;
  std::string reason;  // Empty and Error
  VastAd ad;
};

VastParse ParseVast(std::string_view text);
