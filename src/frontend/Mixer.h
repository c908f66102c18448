#pragma once
// A small software mixer: the voices the audio system starts (AudioBackend.h), each rendered from
// its clip's samples (cached per recipe and length: the composed music in stereo, every other
// sound synthesised in mono) at its volume, pan and pitch, looping or once, into interleaved
// stereo float frames (left, right). Music takes about half a second to compose, so it is
// composed on a worker thread: a theme starts once it is ready, silent until then, and the game
// never waits for it (WaitForMusic does, for offline mixing). Pan is a balance: the
// centre plays both sides at full volume, a pan to one side turns the other side down. Volume and
// pan changes glide over one buffer, so moving sounds do not crackle. A pitch change applies from
// the next buffer on (the match music speeds up that way).
// A monkey's voice (a "scream_*" recipe) is never sung the same twice: each one starts up to
// kVoiceDelaySeconds late and at a pitch up to kVoicePitchSpread above or below its own, both
// drawn from the voice's id, so a crowd of monkeys does not whoop in one voice on one beat.
// The master bus: the sum is scaled by kMasterGain for headroom, then a peak limiter holds it at
// or below kLimiterCeiling (it turns down at once where a peak would pass the ceiling and comes
// back up over about kLimiterReleaseSeconds), so the output never clips.
// Thread-safe: the game thread starts, changes and stops voices while the audio thread calls Mix.
#include <future>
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
  static constexpr float kVoiceDelaySeconds = 0.35f;
  static constexpr float kVoicePitchSpread = 0.22f;

  explicit Mixer(int sampleRate);

  void OnVoiceStarted(const AudioVoice& voice) override;
  void OnVoiceVolume(std::uint64_t voiceId, float volume) override;
  void OnVoicePan(std::uint64_t voiceId, float pan) override;
  void OnVoicePitch(std::uint64_t voiceId, float pitch) override;
  void OnVoiceStopped(std::uint64_t voiceId) override;

  // Writes `frames` stereo frames (2 * frames floats); finished one-shot voices are dropped.
  void Mix(float* out, int frames);
  int voiceCount() const;
  // Blocks until every piece of music asked for so far is composed.
  void WaitForMusic() const;
  int sampleRate() const { return sampleRate_; }

 private:
  struct ClipSamples {
    int channels;
    std::vector<float> data;  // interleaved
    double frames() const { return static_cast<double>(data.size() / static_cast<size_t>(channels)); }
  };
  using Samples = std::shared_ptr<const ClipSamples>;
  using PendingSamples = std::shared_future<Samples>;
  struct Gains {
    float left = 0, right = 0;
  };
  struct Playing {
    std::uint64_t id;
    PendingSamples pending;
    Samples samples;      // empty until `pending` is ready
    double position = 0;  // in frames of the clip; below 0 while a voice waits to start
    float volume;
    float pan;
    float pitch;
    float variation;  // a monkey voice's own pitch factor, 1 for every other sound
    bool loop;
    Gains gains;  // where the last buffer ended
  };
  static Gains GainsOf(float volume, float pan);
  PendingSamples SamplesFor(const AudioClip& clip);
  static bool TakeIfReady(Playing& p);
  void MixVoice(Playing& p, int frames);
  void Limit(float* out, int frames);

  int sampleRate_;
  float releasePerFrame_;
  float limiterGain_ = 1;
  mutable std::mutex mutex_;
  std::vector<Playing> voices_;
  std::vector<float> bus_;                                         // audio thread only
  std::map<std::pair<std::string, float>, PendingSamples> cache_;  // game thread only
};
