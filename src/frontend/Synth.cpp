/*
 * Computes a whole clip as samples, choosing a voice function by the recipe's name. SynthesiseClip
 * calls the voice once per sample, in time order, and passes it a phase counted in cycles and a
 * noise source that carry over between calls. A voice adds frequency times dt to the phase, so its
 * pitch can slide without jumps in the wave. The caller then wraps the phase, fades the clip's
 * ends and limits the level.
 */
#include "frontend/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr float kTau = 6.28318530718f;

// A deterministic noise source, so a sound is the same every run.
class Noise {
 public:
  // An xorshift step: a state that is not zero never becomes zero, so the sequence cannot get
  // stuck. The low 24 bits are mapped to about -1..1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.f;
  }

 private:
  std::uint32_t state_ = 0x12345u;
};

using Voice = float (*)(float t, float length, float& phase, Noise& noise, float dt);

// A monkey's "ooh-aah": a buzzy tone sliding up and wobbling.
float Scream(float t, float length, float& phase, float base, float dt) {
  float u = t / std::max(length, 1e-3f);
  // The pitch rises and falls once over the clip: a base of 520 peaks near 936 Hz halfway and ends
  // close to 520. The second factor wobbles it by 5%, nine times a second.
  float f = base * (1 + 0.8f * std::sin(u * 3.1f)) * (1 + 0.05f * std::sin(t * kTau * 9));
  phase += f * dt;
  float saw = 2 * (phase - std::floor(phase)) - 1;
  return 0.55f * saw * std::sin(u * 3.14159f);
}

float ScreamA(float t, float l, float& p, Noise&, float dt) { return Scream(t, l, p, 520, dt); }
float ScreamB(float t, float l, float& p, Noise&, float dt) { return Scream(t, l, p, 700, dt); }

float Jump(float t, float l, float& p, Noise&, float dt) {
  float u = t / std::max(l, 1e-3f);
  // Slides from 220 to 880 Hz while the level falls to zero.
  p += (220 + 660 * u) * dt;
  return 0.5f * std::sin(kTau * p) * (1 - u);
}

float Punch(float t, float l, float& p, Noise& n, float dt) {
  float u = t / std::max(l, 1e-3f);
  // The thump drops from 160 to 40 Hz, and the decay leaves about 0.25% of the level at the end.
  p += (120 * (1 - u) + 40) * dt;
  return (0.6f * std::sin(kTau * p) + 0.4f * n.Next()) * std::exp(-u * 6);
}

float Caught(float t, float l, float& p, Noise&, float dt) {
  // Three falling notes.
  static constexpr float notes[3] = {660, 520, 390};
  float u = t / std::max(l, 1e-3f);
  // The limit keeps the index in range if u reaches 1. Halfway, u * 3 = 1.5 picks note 1 (520 Hz)
  // with local 0.5, at level 0.3 * 0.65 = 0.195.
  int i = std::min(2, static_cast<int>(u * 3));
  float local = u * 3 - static_cast<float>(i);
  p += notes[i] * dt;
  float sq = std::sin(kTau * p) > 0 ? 1.f : -1.f;
  return 0.3f * sq * (1 - local * 0.7f);
}

float Click(float t, float l, float& p, Noise&, float dt) {
  float u = t / std::max(l, 1e-3f);
  p += 1800 * dt;
  return 0.5f * std::sin(kTau * p) * std::exp(-u * 8);
}

float Music(float t, float, float& p, Noise&, float dt) {
  // A cheerful arpeggio, one note per eighth at 120 bpm, over four bars that repeat.
  static constexpr float scale[8] = {261.6f, 329.6f, 392.0f, 523.3f, 392.0f, 329.6f, 293.7f, 349.2f};
  static constexpr float bass[4] = {130.8f, 174.6f, 196.0f, 130.8f};
  const float step = 0.25f;
  // At t = 5, n is 20, so the lead plays scale[4] = 392 Hz and the bass bass[2] = 196 Hz. The bass
  // changes every 8 notes, or 2 seconds, and the whole repeats after 8.
  int n = static_cast<int>(t / step);
  float local = t - static_cast<float>(n) * step;
  p += scale[n % 8] * dt;
  float lead = std::sin(kTau * p) * std::exp(-local * 6);
  // The phase belongs to the lead, so the bass takes its own straight from the time.
  float b = std::sin(kTau * bass[(n / 8) % 4] * t);
  return 0.22f * lead + 0.12f * b;
}

float Beep(float t, float l, float& p, Noise&, float dt) {
  p += 880 * dt;
  return 0.3f * std::sin(kTau * p) * (1 - t / std::max(l, 1e-3f));
}

Voice VoiceFor(std::string_view recipe) {
  if (recipe == "scream_a") return ScreamA;
  if (recipe == "scream_b") return ScreamB;
  if (recipe == "jump") return Jump;
  if (recipe == "punch") return Punch;
  if (recipe == "caught") return Caught;
  if (recipe == "click") return Click;
  if (recipe == "music" || recipe == "music_loop") return Music;
  if (recipe.starts_with("collect")) return Jump;
  // An unknown recipe gives a beep rather than an error or silence.
  return Beep;
}
}  // namespace

std::vector<float> SynthesiseClip(std::string_view recipe, float lengthSeconds, int sampleRate) {
  const float length = std::max(lengthSeconds, 0.f);
  // Even a zero or negative length gives one sample. The sample rate must be positive, since dt
  // divides by it.
  const auto count = std::max<size_t>(1, static_cast<size_t>(std::llround(length * static_cast<float>(sampleRate))));
  std::vector<float> out(count);
  Voice voice = VoiceFor(recipe);
  Noise noise;
  float phase = 0;
  const float dt = 1.f / static_cast<float>(sampleRate);
  // The ramp lasts 5 ms (220 samples at 44100 Hz) to avoid clicks, but at most half the clip. For
  // a single sample it is 0, and the check below then avoids dividing by it.
  const size_t fade = std::min<size_t>(count / 2, static_cast<size_t>(sampleRate / 200));
  for (size_t i = 0; i < count; ++i) {
    float v = voice(static_cast<float>(i) * dt, length, phase, noise, dt);
    // The voices that use the phase repeat every whole cycle, so dropping whole cycles changes
    // nothing audible and keeps float precision in long clips.
    phase -= std::floor(phase);
    if (fade > 0)
      v *= std::min({1.f, static_cast<float>(i) / static_cast<float>(fade),
                     static_cast<float>(count - 1 - i) / static_cast<float>(fade)});
    out[i] = std::clamp(v, -1.f, 1.f);
  }
  return out;
}
