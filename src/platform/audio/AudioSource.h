#pragma once
// Plays clips from a game object. Play() starts `clip` as the source's main sound (restarting it
// if it was playing); PlayOneShot(clip, volumeScale) adds a sound that overlaps whatever else
// the source plays. Sounds run on real time: a clip lasts length / pitch seconds whatever the
// time scale, a looping main sound until stopped. Stop() silences everything the source plays, as
// do disabling and destroying it. Volume changes apply to sounds already playing.
// A source with spatialBlend 1 is placed in the world at its object: full volume up to
// minDistance from the listener (the main camera), then falling off as minDistance / distance
// and fading out to silence at maxDistance, and panned toward the side it is on; 0 plays as it
// is wherever it is (music, the UI); values between blend the two. AudioSystem.h keeps one clip
// from piling up.
#include <memory>

#include "platform/core/Behaviour.h"

class AudioClip;

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<const AudioClip> clip;
  float pitch = 1;          // read when a sound starts; 0.01..3; SetPitch changes a playing one
  bool loop = false;        // the main sound repeats until stopped
  bool playOnAwake = true;  // plays `clip` each time the source is enabled
  float spatialBlend = 0;   // 0 as it is .. 1 placed in the world
  float minDistance = 2;    // units
  float maxDistance = 40;   // units

  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  // Sets `pitch` (clamped to 0.01..3) and applies it to the main sound already playing.
  void SetPitch(float newPitch);

  void Play();
  void Stop();
  // A clip-less call logs a warning and does nothing. volumeScale: 0..1 on top of volume.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
  // True while any of this source's sounds is playing.
  bool isPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartSound(std::shared_ptr<const AudioClip> c, float volumeScale, bool oneShot);
  float volume_ = 1;
};
