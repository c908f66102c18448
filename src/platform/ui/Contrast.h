#pragma once
// Legibility of text on a fill, as the web's accessibility guidelines measure it: the contrast
// ratio of two opaque colours, (L1 + 0.05) / (L2 + 0.05) of their relative luminances, from 1
// (the same) to 21 (black on white). Text on a button wants kReadableContrast at least.
#include "platform/core/Math.h"

inline constexpr float kReadableContrast = 4.5f;

float RelativeLuminance(Color c);
float ContrastRatio(Color a, Color b);
// Of `light` and `dark`, the one that reads better on `fill`.
Color ReadableOn(Color fill, Color light, Color dark);
