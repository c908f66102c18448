#pragma once
// Easing curves for tweens: each maps progress 0..1 to an eased fraction that starts at exactly 0
// and ends at exactly 1 (Back and Elastic overshoot in between). OutQuad is the default of every
// tween, as a path tween that names no ease expects.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
};

// The eased fraction at `progress` (clamped to 0..1).
float EaseValue(Ease ease, float progress);
