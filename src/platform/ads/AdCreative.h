#pragma once
// One ad as the overlay shows it: a title and a line of text on a coloured card with a picture
// (a shape in the accent colour), or an image of its own (a VAST static resource) filling the
// card; the address a click opens, and the addresses to tell when it is seen, started, completed
// and clicked (VAST tracking; the house network has none).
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
  std::string clickUrl;
  std::vector<std::string> impressionUrls, startUrls, completeUrls, clickUrls;
};
