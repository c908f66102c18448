#pragma once
// The sounds of one engine (an Engine Service): the live voices of every audio source, the
// listener volume and the backend that renders them. Finished voices are dropped at the end of
// each frame. Install a backend with SetBackend; without one, sounds are tracked but silent.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

class AudioSource;

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current();

  void SetBackend(std::shared_ptr<AudioBackend> backend);
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

  // Used by AudioSource.
  std::uint64_t StartVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                           float volumeScale, bool oneShot);
  void StopVoices(const AudioSource& source, bool mainOnly);
  bool IsPlaying(const AudioSource& source) const;
  void SourceVolumeChanged(const AudioSource& source);

  // Voices still sounding now.
  std::vector<AudioVoice> liveVoices() const;
  void DropFinished();

 private:
  struct Live {
    AudioVoice voice;
    const AudioSource* source;
    float volumeScale;
  };
  float EffectiveVolume(const Live& v) const;
  void Stop(const Live& v);
  double Now() const;

  std::vector<Live> voices_;
  std::shared_ptr<AudioBackend> backend_;
  float listenerVolume_ = 1;
  std::uint64_t nextVoice_ = 1;
  std::uint64_t hook_ = 0;
};
