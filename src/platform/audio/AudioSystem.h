#pragma once
// The sounds of one engine (an Engine Service): the live voices of every audio source, the
// listener volume and the backend that renders them. At the end of each frame finished voices
// are dropped and sounds placed in the world follow their sources and the listener (the main
// camera, the object tagged "MainCamera"; without one they play unplaced). One clip sounds at
// most kVoicesPerClip times at once, and at most kMaxVoices sounds play in all: a new one-shot
// beyond either takes the place of the oldest one-shot there (looping sounds are never taken).
// Install a backend with SetBackend; without one, sounds are tracked but silent.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Math.h"

class AudioSource;
class GameObject;

class AudioSystem {
 public:
  static constexpr int kVoicesPerClip = 3;
  static constexpr int kMaxVoices = 24;
  static constexpr float kPanWidth = 0.7f;  // how far a sound at the side pans, of all the way

  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current();

  void SetBackend(std::shared_ptr<AudioBackend> backend);
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

  // Used by AudioSource.
  std::uint64_t StartVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot);
  void StopVoices(const AudioSource& source, bool mainOnly);
  bool IsPlaying(const AudioSource& source) const;
  void SourceVolumeChanged(const AudioSource& source);
  // The source's main sound takes its new pitch; one-shots keep the pitch they started at.
  void SourcePitchChanged(const AudioSource& source);

  // Voices still sounding now.
  std::vector<AudioVoice> liveVoices() const;
  void DropFinished();
  // Moves the placed sounds to where their sources and the listener are now.
  void PlaceVoices();

 private:
  struct Live {
    AudioVoice voice;
    const AudioSource* source;
    float volumeScale;
    float distanceGain = 1;
  };
  struct Placement {
    float gain = 1;
    float pan = 0;
  };
  float EffectiveVolume(const Live& v) const;
  // `listener`: the main camera's object, or nullptr when there is none.
  static Placement PlacementOf(const AudioSource& source, const GameObject* listener);
  static const GameObject* Listener();
  void MakeRoomFor(const AudioClip& clip);
  void Stop(const Live& v);
  double Now() const;

  std::vector<Live> voices_;
  std::shared_ptr<AudioBackend> backend_;
  float listenerVolume_ = 1;
  std::uint64_t nextVoice_ = 1;
  std::uint64_t hook_ = 0;
};

// A placed sound's volume at `distance` from the listener: 1 up to minDistance, then
// minDistance / distance, fading to 0 over the last quarter before maxDistance.
float DistanceGain(float distance, float minDistance, float maxDistance);
