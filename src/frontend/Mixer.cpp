/*
 * Turns started voices into stereo output. OnVoiceStarted fetches or makes the clip's samples and
 * queues a voice; the other voice calls change that entry by id. Mix adds up the voices on bus_,
 * drops the finished ones and passes the sum through Limit. mutex_ guards voices_ alone, so cache_
 * has to stay with the game thread, and bus_ and the limiter's gain with the audio thread.
 */
#include "frontend/Mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "frontend/MusicComposer.h"
#include "frontend/Synth.h"
#include "frontend/WorkerThreads.h"
#include "platform/audio/AudioClip.h"

// The share of the gap to full gain that the limiter recovers per frame. At 48000 Hz it is about
// 1/12000, which closes some 63% of the gap in a quarter of a second.
Mixer::Mixer(int sampleRate)
    : sampleRate_(sampleRate),
      releasePerFrame_(1 - std::exp(-1.f / (kLimiterReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

// A pan of 0.5 gives left 0.5 and right 1 times the volume; -1 silences the right side.
Mixer::Gains Mixer::GainsOf(float volume, float pan) {
  const float p = std::clamp(pan, -1.f, 1.f);
  return {volume * std::min(1.f, 1 - p), volume * std::min(1.f, 1 + p)};
}

Mixer::PendingSamples Mixer::SamplesFor(const AudioClip& clip) {
  auto key = std::make_pair(clip.recipe(), clip.length());
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  const std::string recipe = clip.recipe();
  const float length = clip.length();
  const int rate = sampleRate_;
  PendingSamples samples;
  if (IsComposedRecipe(recipe)) {
    const bool worker = WorkerThreadsAvailable();
    // The lambda takes copies, because the worker may still run after `clip` is gone.
    samples = std::async(worker ? std::launch::async : std::launch::deferred, [recipe, length, rate] {
                return std::make_shared<const ClipSamples>(ClipSamples{2, ComposeMusic(recipe, length, rate)});
              }).share();
    // A deferred future never reports itself ready to a timed wait, so without this the voice
    // would stay silent forever.
    if (!worker) samples.wait();  // composed now, so it is ready when the voice asks
  } else {
    std::promise<Samples> made;
    made.set_value(std::make_shared<const ClipSamples>(ClipSamples{1, SynthesiseClip(recipe, length, rate)}));
    samples = made.get_future().share();
  }
  // The cache's copy also keeps a stopped voice from holding the last reference to a running
  // composition, whose release would block until it finished.
  cache_.emplace(key, samples);
  return samples;
}

void Mixer::WaitForMusic() const {
  for (const auto& [key, samples] : cache_) samples.wait();
}

bool Mixer::TakeIfReady(Playing& p) {
  // A zero wait only asks for the state, so the audio thread never blocks on a composition.
  if (!p.samples && p.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    p.samples = p.pending.get();
  return p.samples != nullptr;
}

namespace {
// Two numbers in 0..1 from a voice's id, the same for the same id.
std::pair<float, float> Draws(std::uint64_t id) {
  std::uint64_t x = id * 0x9E3779B97F4A7C15ull;
  // Multiplying carries bits only upwards; the shifts fold the high bits back into the low 32 that
  // are used.
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 29;
  return {static_cast<float>(x & 0xFFFF) / 65535.f, static_cast<float>((x >> 16) & 0xFFFF) / 65535.f};
}
}  // namespace

void Mixer::OnVoiceStarted(const AudioVoice& voice) {
  if (!voice.clip) return;
  PendingSamples samples = SamplesFor(*voice.clip);  // synthesised outside the lock
  double start = 0;
  float variation = 1;
  if (voice.clip->recipe().starts_with("scream")) {
    const auto [delay, pitch] = Draws(voice.id);
    // A draw of 0.5 at 48000 Hz starts at -8400, which is 8400 silent frames. The pitch draw maps
    // 0..1 to a factor of 0.78..1.22.
    start = -static_cast<double>(delay * kVoiceDelaySeconds * static_cast<float>(sampleRate_));
    variation = 1 + kVoicePitchSpread * (2 * pitch - 1);
  }
  std::lock_guard lock(mutex_);
  Playing p{voice.id,  std::move(samples), nullptr, start, voice.volume, voice.pan, std::clamp(voice.pitch, 0.01f, 3.f),
            variation, voice.loop,         {}};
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

void Mixer::OnVoicePitch(std::uint64_t voiceId, float pitch) {
  std::lock_guard lock(mutex_);
  // The lower bound keeps the voice moving forward. The voice's own variation is stored apart, so
  // it survives this change.
  for (Playing& p : voices_)
    if (p.id == voiceId) p.pitch = std::clamp(pitch, 0.01f, 3.f);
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
  if (!TakeIfReady(p)) return;  // its music is still being composed
  const std::vector<float>& s = p.samples->data;
  const size_t channels = static_cast<size_t>(p.samples->channels);
  const double size = p.samples->frames();
  const Gains from = p.gains, to = GainsOf(p.volume, p.pan);
  const float step = 1.f / static_cast<float>(std::max(frames, 1));
  const double rate = static_cast<double>(p.pitch * p.variation);
  for (int i = 0; i < frames; ++i) {
    if (p.position < 0) {  // a late start
      // The wait counts output frames, whatever the pitch, and stops at exactly 0 so that no start
      // of the clip is skipped.
      p.position = std::min(0.0, p.position + 1);
      continue;
    }
    if (p.position >= size) {
      if (!p.loop) break;
      // Subtracting keeps the fraction: in a 100-frame clip, 100.5 continues at 0.5, so the loop
      // stays in time.
      p.position -= size;
    }
    // With 4 frames t runs 0.25, 0.5, 0.75, 1, so the last frame lands on the new gains, where the
    // next buffer begins.
    const float t = static_cast<float>(i + 1) * step;
    const size_t at = static_cast<size_t>(p.position) * channels;
    // In mono both indices name the same sample; in stereo the second is the right channel.
    const float left = s[at], right = s[at + channels - 1];
    bus_[2 * static_cast<size_t>(i)] += left * (from.left + (to.left - from.left) * t);
    bus_[2 * static_cast<size_t>(i) + 1] += right * (from.right + (to.right - from.right) * t);
    p.position += rate;
  }
  p.gains = to;
}

void Mixer::Limit(float* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    const size_t l = 2 * static_cast<size_t>(i), r = l + 1;
    const float left = bus_[l] * kMasterGain, right = bus_[r] * kMasterGain;
    const float peak = std::max(std::abs(left), std::abs(right));
    // Recovery comes first so that the ceiling test has the last word. A peak of 1.78 at full gain
    // sets the gain to 0.5, giving 0.89. Both sides share one gain, which keeps the stereo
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
    // Voices still waiting for their music have no samples yet and are kept.
    std::erase_if(voices_, [](const Playing& p) { return !p.loop && p.samples && p.position >= p.samples->frames(); });
  }
  Limit(out, frames);
}
