/*
 * Checks and clamps what a caller asks of a sound source and passes it to the current AudioSystem,
 * which keeps the playing voices.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

void AudioSource::SetVolume(float volume) {
  // A NaN or infinite volume keeps the old one; clamp alone would let NaN through.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : volume_;
  AudioSystem::Current().SourceVolumeChanged(*this);
}

void AudioSource::SetPitch(float newPitch) {
  if (!std::isfinite(newPitch)) return;
  // The floor keeps length / pitch finite: at 0.01 a one-second clip lasts 100 seconds.
  pitch = std::clamp(newPitch, 0.01f, 3.f);
  AudioSystem::Current().SourcePitchChanged(*this);
}

void AudioSource::StartSound(std::shared_ptr<const AudioClip> c, float volumeScale, bool oneShot) {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source (" + gameObject().name + ")");
    return;
  }
  AudioSystem::Current().StartVoice(*this, std::move(c), volumeScale, oneShot);
}

void AudioSource::Play() {
  if (!clip) return;
  // True limits the stop to the main sound, so one-shots play on; Stop passes false and ends those
  // too.
  AudioSystem::Current().StopVoices(*this, true);
  StartSound(clip, 1, false);
}

void AudioSource::Stop() { AudioSystem::Current().StopVoices(*this, false); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    Debug::LogWarning("PlayOneShot was called without a clip (" + gameObject().name + ")");
    return;
  }
  StartSound(std::move(oneShot), std::max(volumeScale, 0.f), true);
}

bool AudioSource::isPlaying() const { return AudioSystem::Current().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }
