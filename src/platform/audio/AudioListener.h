#pragma once
// The global listener volume of the current engine: every sound plays at its own volume times
// this one (the game's sound-effects setting). 0..1, default 1; values outside are clamped.
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float volume);
};
