#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

AudioSystem::AudioSystem() {
  hook_ = Engine::Current().AddHook(FramePhase::EndOfFrame, [this] { DropFinished(); });
}

AudioSystem::~AudioSystem() {
  if (Engine::HasCurrent()) Engine::Current().RemoveHook(hook_);
}

AudioSystem& AudioSystem::Current() { return Engine::Current().Service<AudioSystem>(); }

double AudioSystem::Now() const { return Engine::Current().time().realtimeSinceStartup; }

void AudioSystem::SetBackend(std::shared_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  if (backend_)
    for (const Live& v : voices_) backend_->OnVoiceStarted(v.voice);
}

float AudioSystem::EffectiveVolume(const Live& v) const {
  return std::clamp(v.source->volume() * v.volumeScale * listenerVolume_, 0.f, 1.f);
}

void AudioSystem::SetListenerVolume(float volume) {
  if (!std::isfinite(volume)) return;
  listenerVolume_ = std::clamp(volume, 0.f, 1.f);
  for (Live& v : voices_) {
    v.voice.volume = EffectiveVolume(v);
    if (backend_) backend_->OnVoiceVolume(v.voice.id, v.voice.volume);
  }
}

std::uint64_t AudioSystem::StartVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                                      float volumeScale, bool oneShot) {
  Live live{{}, &source, volumeScale};
  AudioVoice& v = live.voice;
  v.id = nextVoice_++;
  v.source = source.gameObject().name;
  v.pitch = std::clamp(std::abs(source.pitch), 0.01f, 3.f);
  v.loop = source.loop && !oneShot;
  v.oneShot = oneShot;
  v.startTime = Now();
  v.endTime = v.loop ? std::numeric_limits<double>::infinity()
                     : v.startTime + static_cast<double>(clip->length()) / v.pitch;
  v.clip = std::move(clip);
  v.volume = EffectiveVolume(live);
  voices_.push_back(live);
  if (backend_) backend_->OnVoiceStarted(v);
  return v.id;
}

void AudioSystem::Stop(const Live& v) {
  if (backend_) backend_->OnVoiceStopped(v.voice.id);
}

void AudioSystem::StopVoices(const AudioSource& source, bool mainOnly) {
  std::erase_if(voices_, [&](const Live& v) {
    bool match = v.source == &source && (!mainOnly || !v.voice.oneShot);
    if (match) Stop(v);
    return match;
  });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  double now = Now();
  return std::any_of(voices_.begin(), voices_.end(), [&](const Live& v) {
    return v.source == &source && v.voice.endTime > now;
  });
}

void AudioSystem::SourceVolumeChanged(const AudioSource& source) {
  for (Live& v : voices_)
    if (v.source == &source) {
      v.voice.volume = EffectiveVolume(v);
      if (backend_) backend_->OnVoiceVolume(v.voice.id, v.voice.volume);
    }
}

std::vector<AudioVoice> AudioSystem::liveVoices() const {
  std::vector<AudioVoice> out;
  double now = Now();
  for (const Live& v : voices_)
    if (v.voice.endTime > now) out.push_back(v.voice);
  return out;
}

void AudioSystem::DropFinished() {
  double now = Now();
  std::erase_if(voices_, [&](const Live& v) {
    bool done = v.voice.endTime <= now;
    if (done) Stop(v);
    return done;
  });
}
