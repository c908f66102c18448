#pragma once
// The audio output: an SDL audio device (stereo float at kAudioSampleRate) pulling from a Mixer,
// installed as the current engine's audio backend. Without an audio device (no sound card, a
// CI machine) it logs a warning and the game plays silently.
#include <memory>

#include "frontend/Mixer.h"

class SdlAudio {
 public:
  SdlAudio();
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return device_ != 0; }
  const std::shared_ptr<Mixer>& mixer() const { return mixer_; }

 private:
  std::shared_ptr<Mixer> mixer_;
  unsigned device_ = 0;
};
