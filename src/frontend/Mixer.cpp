#include "frontend/Mixer.h"

#include <algorithm>

#include "frontend/Synth.h"
#include "platform/audio/AudioClip.h"

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate) {}

Mixer::Samples Mixer::SamplesFor(const AudioClip& clip) {
  auto key = std::make_pair(clip.recipe(), clip.length());
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  auto samples = std::make_shared<const std::vector<float>>(SynthesiseClip(clip.recipe(), clip.length(), sampleRate_));
  cache_.emplace(key, samples);
  return samples;
}

void Mixer::OnVoiceStarted(const AudioVoice& voice) {
  if (!voice.clip) return;
  Samples samples = SamplesFor(*voice.clip);  // synthesised outside the lock
  std::lock_guard lock(mutex_);
  voices_.push_back({voice.id, std::move(samples), 0, voice.volume, std::clamp(voice.pitch, 0.01f, 3.f), voice.loop});
}

void Mixer::OnVoiceVolume(std::uint64_t voiceId, float volume) {
  std::lock_guard lock(mutex_);
  for (Playing& p : voices_)
    if (p.id == voiceId) p.volume = volume;
}

void Mixer::OnVoiceStopped(std::uint64_t voiceId) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](const Playing& p) { return p.id == voiceId; });
}

int Mixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + frames, 0.f);
  std::lock_guard lock(mutex_);
  for (Playing& p : voices_) {
    const std::vector<float>& s = *p.samples;
    const double size = static_cast<double>(s.size());
    for (int i = 0; i < frames; ++i) {
      if (p.position >= size) {
        if (!p.loop) break;
        p.position -= size;
      }
      out[i] += s[static_cast<size_t>(p.position)] * p.volume;
      p.position += p.pitch;
    }
  }
  std::erase_if(voices_, [](const Playing& p) { return !p.loop && p.position >= static_cast<double>(p.samples->size()); });
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}
