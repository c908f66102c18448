#pragma once
// One ad as the overlay shows it: a headline, a line of text and a call-to-action button on a
// coloured card with the "Ad" badge and a picture (a rendered image of the game's models, or a
// shape in the accent colour), or an image of its own (a VAST static resource) filling the card;
// the address a click opens, and the addresses to tell when it is seen, started, completed and
// clicked (VAST tracking; the house network has none).
//
// What the player is doing is a set of context tags ("scene:Controller", "role:hunter",
// "arena:1"; AdNetwork::SetContext). A creative that `promotes` a tag of the context is not
// shown then (no "Play as the Hunter" to a Hunter), and one `shownWith` a tag only with it (a
// rewarded ad saying what the screen that asked for it pays).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

struct AdCreative {
  std::string title;
  std::string text;
  Color background{0.15f, 0.2f, 0.35f, 1};
  Color accent{0.95f, 0.75f, 0.2f, 1};
  SpriteShape picture = SpriteShape::Circle;
  std::shared_ptr<const SpritePixels> image;
  std::string pictureAsset;  // the rendered picture's asset name, "ads/pictures/gorilla_run.png"
  std::shared_ptr<const SpritePixels> pictureImage;
  std::string callToAction;  // the button's label; empty draws none
  std::string promotes, shownWith;
  std::string clickUrl;
  std::vector<std::string> impressionUrls, startUrls, completeUrls, clickUrls;
};

inline bool SuitsContext(const AdCreative& c, const std::vector<std::string>& context) {
  const auto has = [&](const std::string& tag) {
    return std::find(context.begin(), context.end(), tag) != context.end();
  };
  return !(!c.promotes.empty() && has(c.promotes)) && (c.shownWith.empty() || has(c.shownWith));
}
