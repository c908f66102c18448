/*
 * Judges a screen by pixel shape and physical diagonal; IsTablet only feeds the current screen's
 * values into IsTabletScreen.
 */
#include "ads/DeviceClass.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"

bool IsTabletScreen(int width, int height, float dpi) {
  const int longer = std::max(width, height), shorter = std::min(width, height);
  // Integer division: 2400 x 1080 gives 2 and is a phone, 2048 x 1536 gives 1 and goes on to the
  // diagonal.
  if (shorter <= 0 || dpi <= 0 || longer / shorter != 1) return false;
  const float w = static_cast<float>(width) / dpi, h = static_cast<float>(height) / dpi;
  return std::sqrt(w * w + h * h) > 6.5f;
}

bool IsTablet() { return IsTabletScreen(Screen::width(), Screen::height(), Screen::dpi()); }
