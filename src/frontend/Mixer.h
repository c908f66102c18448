#pragma once
// A small software mixer: the voices the audio system starts (AudioBackend.h), each rendered from
// its clip's synthesised samples (cached per recipe and length) at its volume, pan and pitch,
// looping or once, into interleaved stereo float frames (left, right). Pan is a balance: the
// centre plays both sides at full volume, a pan to one side turns the other side down. Volume and
// pan changes glide over one buffer, so moving sounds do not crackle.
// The master bus: the sum is scaled by kMasterGain for headroom, then a peak limiter holds it at
// or below kLimiterCeiling (it turns down at once where a peak would pass the ceiling and comes
// back up over about kLimiterReleaseSeconds), so the output never clips.
// Thread-safe: the game thread starts, changes and stops voices while the audio thread calls Mix.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

class Mixer : public AudioBackend {
 public:
  static constexpr int kChannels = 2;
  static constexpr float kMasterGain = 0.7f;
  static constexpr float kLimiterCeiling = 0.89f;  // about -1 dBFS
  static constexpr float kLimiterReleaseSeconds = 0.25f;

  explicit Mixer(int sampleRate);

  void OnVoiceStarted(const AudioVoice& voice) override;
  void OnVoiceVolume(std::uint64_t voiceId, float volume) override;
  void OnVoicePan(std::uint64_t voiceId, float pan) override;
  void OnVoiceStopped(std::uint64_t voiceId) override;

  // Writes `frames` stereo frames (2 * frames floats); finished one-shot voices are dropped.
  void Mix(float* out, int frames);
  int voiceCount() const;
  int sampleRate() const { return sampleRate_; }

 private:
  using Samples = std::shared_ptr<const std::vector<float>>;
  struct Gains {
    float left = 0, right = 0;
  };
  struct Playing {
    std::uint64_t id;
    Samples samples;
    double position = 0;  // in samples
    float volume;
    float pan;
    float pitch;
    bool loop;
    Gains gains;  // where the last buffer ended
  };
  static Gains GainsOf(float volume, float pan);
  Samples SamplesFor(const AudioClip& clip);
  void MixVoice(Playing& p, int frames);
  void Limit(float* out, int frames);

  int sampleRate_;
  float releasePerFrame_;
  float limiterGain_ = 1;
  mutable std::mutex mutex_;
  std::vector<Playing> voices_;
  std::vector<float> bus_;                                  // audio thread only
  std::map<std::pair<std::string, float>, Samples> cache_;  // game thread only
};
