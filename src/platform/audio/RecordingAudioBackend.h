#pragma once
// An audio backend that plays nothing and remembers everything: each voice as it started (when,
// at what effective volume and pan), later volume, pan and pitch changes and stops. For tests and
// headless traces.
#include <vector>

#include "platform/audio/AudioBackend.h"

class RecordingAudioBackend final : public AudioBackend {
 public:
  struct VolumeChange {
    std::uint64_t voiceId;
    float volume;
  };
  struct PanChange {
    std::uint64_t voiceId;
    float pan;
  };
  struct PitchChange {
    std::uint64_t voiceId;
    float pitch;
  };

  void OnVoiceStarted(const AudioVoice& voice) override { started_.push_back(voice); }
  void OnVoiceVolume(std::uint64_t voiceId, float volume) override { volumes_.push_back({voiceId, volume}); }
  void OnVoicePan(std::uint64_t voiceId, float pan) override { pans_.push_back({voiceId, pan}); }
  void OnVoicePitch(std::uint64_t voiceId, float pitch) override { pitches_.push_back({voiceId, pitch}); }
  void OnVoiceStopped(std::uint64_t voiceId) override { stopped_.push_back(voiceId); }

  const std::vector<AudioVoice>& started() const { return started_; }
  const std::vector<VolumeChange>& volumeChanges() const { return volumes_; }
  const std::vector<PanChange>& panChanges() const { return pans_; }
  const std::vector<PitchChange>& pitchChanges() const { return pitches_; }
  const std::vector<std::uint64_t>& stopped() const { return stopped_; }

 private:
  std::vector<AudioVoice> started_;
  std::vector<VolumeChange> volumes_;
  std::vector<PanChange> pans_;
  std::vector<PitchChange> pitches_;
  std::vector<std::uint64_t> stopped_;
};
