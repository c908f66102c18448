/*
 * Sums the playing voices into a stereo bus and limits the result into the caller's buffer. The
 * On... calls edit the voice list under the mutex, and Mix holds the same mutex while it reads and
 * advances the voices. Volume and pan calls only set targets, which the next Mix glides to.
 * Limiting runs after the lock is released, as it touches only the audio thread's state.
 */
#include "frontend/Mixer.h"

#include <algorithm>
#include <cmath>

#include "frontend/Synth.h"
#include "platform/audio/AudioClip.h"

// The share of the gap to full gain that the limiter regains per frame: at 48000 Hz 1 -
// exp(-1/12000), about 0.00008.
Mixer::Mixer(int sampleRate)
    : sampleRate_(sampleRate),
      releasePerFrame_(1 - std::exp(-1.f / (kLimiterReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

// Pan 0.5 at volume 1 gives left 0.5 and right 1.
Mixer::Gains Mixer::GainsOf(float volume, float pan) {
  const float p = std::clamp(pan, -1.f, 1.f);
  return {volume * std::min(1.f, 1 - p), volume * std::min(1.f, 1 + p)};
}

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
  // The lower pitch bound keeps the position moving forward, so a one-shot voice reaches its end.
  Playing p{voice.id, std::move(samples), 0, voice.volume, voice.pan, std::clamp(voice.pitch, 0.01f, 3.f), voice.loop,
            {}};
  p.gains = GainsOf(p.volume, p.pan);  // a new sound starts where it is, not gliding in
  voices_.push_back(std::move(p));
}

void Mixer::OnVoiceVolume(std::uint64_t voiceId, float volume) {
  std::lock_guard lock(mutex_);
  for (Playing& p : voices_)
    if (p.id == voiceId) p.volume = volume;
}

void Mixer::OnVoicePan(std::uint64_t voiceId, float pan) {
  std::lock_guard lock(mutex_);
  for (Playing& p : voices_)
    if (p.id == voiceId) p.pan = pan;
}

void Mixer::OnVoiceStopped(std::uint64_t voiceId) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](const Playing& p) { return p.id == voiceId; });
}

int Mixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

void Mixer::MixVoice(Playing& p, int frames) {
  const std::vector<float>& s = *p.samples;
  const double size = static_cast<double>(s.size());
  const Gains from = p.gains, to = GainsOf(p.volume, p.pan);
  const float step = 1.f / static_cast<float>(std::max(frames, 1));
  for (int i = 0; i < frames; ++i) {
    // Subtracting the length rather than resetting to 0 keeps the fraction: 100.5 in a 100-sample
    // loop becomes 0.5, so the pitch holds across the seam.
    if (p.position >= size) {
      if (!p.loop) break;
      p.position -= size;
    }
    // Reaches 1 on the last frame, where the next buffer's glide begins: over 4 frames 0.25, 0.5,
    // 0.75, 1.
    const float t = static_cast<float>(i + 1) * step;
    const float v = s[static_cast<size_t>(p.position)];
    bus_[2 * static_cast<size_t>(i)] += v * (from.left + (to.left - from.left) * t);
    bus_[2 * static_cast<size_t>(i) + 1] += v * (from.right + (to.right - from.right) * t);
    p.position += p.pitch;
  }
  p.gains = to;
}

void Mixer::Limit(float* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    const size_t l = 2 * static_cast<size_t>(i), r = l + 1;
    const float left = bus_[l] * kMasterGain, right = bus_[r] * kMasterGain;
    const float peak = std::max(std::abs(left), std::abs(right));
    // Recovery comes before the peak test, so the ceiling has the last word: a peak of 1.78 sets
    // the gain to 0.5 and leaves at 0.89. Both sides share one gain, which preserves the stereo
    // balance.
    limiterGain_ += (1 - limiterGain_) * releasePerFrame_;
    if (peak * limiterGain_ > kLimiterCeiling) limiterGain_ = kLimiterCeiling / peak;
    out[l] = left * limiterGain_;
    out[r] = right * limiterGain_;
  }
}

void Mixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  bus_.assign(static_cast<size_t>(frames) * kChannels, 0.f);
  {
    std::lock_guard lock(mutex_);
    for (Playing& p : voices_) MixVoice(p, frames);
    // The cache still holds the samples, so dropping a voice here does not free them on the audio
    // thread.
    std::erase_if(voices_,
                  [](const Playing& p) { return !p.loop && p.position >= static_cast<double>(p.samples->size()); });
  }
  Limit(out, frames);
}
