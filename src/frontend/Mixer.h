#pragma once
// A small software mixer: the voices the audio system starts (AudioBackend.h), each rendered from
// its clip's synthesised samples (cached per recipe and length) at its volume and pitch, looping
// or once, summed and clipped into a mono float buffer. Thread-safe: the game thread starts,
// changes and stops voices while the audio thread calls Mix.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

class Mixer : public AudioBackend {
 public:
  explicit Mixer(int sampleRate);

  void OnVoiceStarted(const AudioVoice& voice) override;
  void OnVoiceVolume(std::uint64_t voiceId, float volume) override;
  void OnVoiceStopped(std::uint64_t voiceId) override;

  // Writes `frames` mono samples; finished one-shot voices are dropped.
  void Mix(float* out, int frames);
  int voiceCount() const;
  int sampleRate() const { return sampleRate_; }

 private:
  using Samples = std::shared_ptr<const std::vector<float>>;
  struct Playing {
    std::uint64_t id;
    Samples samples;
    double position = 0;  // in samples
    float volume;
    float pitch;
    bool loop;
  };
  Samples SamplesFor(const AudioClip& clip);

  int sampleRate_;
  mutable std::mutex mutex_;
  std::vector<Playing> voices_;
  std::map<std::pair<std::string, float>, Samples> cache_;  // game thread only
};
