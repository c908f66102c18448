#pragma once
// Where sounds go: the window's audio output, the recording backend of tests, or nothing. The
// audio system tells its backend about every voice (one playing clip) as it starts, changes
// volume, place or pitch and stops; the backend renders or records it. Calls come on the main thread.
#include <cstdint>
#include <memory>
#include <string>

class AudioClip;

struct AudioVoice {
  std::uint64_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  std::string source;  // name of the object whose audio source plays it
  // Effective, 0..1: source volume x one-shot scale x listener volume x, for a sound placed in
  // the world, its fall-off with distance from the listener.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
  double startTime = 0;  // real time since start-up, seconds
  double endTime = 0;    // when it stops on its own; infinity for a loop
  float pan = 0;         // -1 all left .. 0 centre .. 1 all right
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void OnVoiceStarted(const AudioVoice& voice) = 0;
  virtual void OnVoiceVolume(std::uint64_t voiceId, float volume) = 0;
  virtual void OnVoicePan(std::uint64_t voiceId, float pan) = 0;
  virtual void OnVoicePitch(std::uint64_t voiceId, float pitch) = 0;
  // Stopped early, or its source went away, or it ended on its own.
  virtual void OnVoiceStopped(std::uint64_t voiceId) = 0;
};
