#pragma once
// Tweens of UI graphics (Image, Text).
#include "platform/tween/Tween.h"

class Graphic;

// Fades the graphic's colour alpha from its value when the delay ends to `endAlpha` (0..1) over
// `duration` seconds. Linked to the graphic: a destroyed graphic ends the tween quietly.
Tween DOFade(Graphic& graphic, float endAlpha, float duration);
