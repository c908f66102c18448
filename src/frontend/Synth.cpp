/*
 * Renders a recipe's sound sample by sample. SynthesiseClip picks a voice function once, then
 * calls it for consecutive times, handing it the same phase and noise state so that a tone
 * continues from one sample to the next. A voice advances the phase by frequency times dt, in
 * cycles, and returns a raw level; the caller wraps the phase, fades the ends and clamps.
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
  // Xorshift step: the state has to start nonzero, because zero would map to itself. The low 24
  // bits are scaled to about -1..1.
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
  // sin(u * 3.1) rises and falls once over the clip, so a base of 520 climbs to about 936 Hz
  // midway and returns; the last factor is a 5% vibrato at 9 Hz.
  float f = base * (1 + 0.8f * std::sin(u * 3.1f)) * (1 + 0.05f * std::sin(t * kTau * 9));
  phase += f * dt;
  float saw = 2 * (phase - std::floor(phase)) - 1;
  return 0.55f * saw * std::sin(u * 3.14159f);
}

float ScreamA(float t, float l, float& p, Noise&, float dt) { return Scream(t, l, p, 520, dt); }
float ScreamB(float t, float l, float& p, Noise&, float dt) { return Scream(t, l, p, 700, dt); }

float Jump(float t, float l, float& p, Noise&, float dt) {
  float u = t / std::max(l, 1e-3f);
  p += (220 + 660 * u) * dt;
  return 0.5f * std::sin(kTau * p) * (1 - u);
}

float Punch(float t, float l, float& p, Noise& n, float dt) {
  float u = t / std::max(l, 1e-3f);
  p += (120 * (1 - u) + 40) * dt;
  return (0.6f * std::sin(kTau * p) + 0.4f * n.Next()) * std::exp(-u * 6);
}

float Caught(float t, float l, float& p, Noise&, float dt) {
  // Three falling notes.
  static constexpr float notes[3] = {660, 520, 390};
  float u = t / std::max(l, 1e-3f);
  // u = 0.5 gives i = 1 and local = 0.5: the 520 note, halfway through its own decay. The min
  // holds u = 1 on the last note.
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

float Deliver(float t, float l, float& p, Noise&, float dt) {
  // A bright rising pair, the second ringing on with a sparkle an octave up.
  float u = t / std::max(l, 1e-3f);
  float f = u < 0.25f ? 784.f : 1175.f;
  p += f * dt;
  // The decay falls to about 0.22 by u = 0.25, then restarts at 1 to strike the second note.
  float ring = std::exp(-(u < 0.25f ? u : u - 0.25f) * 6);
  return 0.35f * (std::sin(kTau * p) + 0.3f * std::sin(2 * kTau * p)) * ring;
}

float CatchCue(float t, float l, float& p, Noise&, float dt) {
  // A referee's whistle: a trill near 2.3 kHz that drops at the end.
  float u = t / std::max(l, 1e-3f);
  p += (2300 + 120 * std::sin(t * kTau * 28) - 900 * u * u) * dt;
  return 0.28f * std::sin(kTau * p) * std::min(1.f, (1 - u) * 4);
}

float Jail(float t, float l, float& p, Noise& n, float dt) {
  // Bars slammed shut: inharmonic metal partials over a dull thud.
  float u = t / std::max(l, 1e-3f);
  p += 196 * dt;
  float metal = std::sin(kTau * p) + 0.6f * std::sin(kTau * p * 2.76f) + 0.4f * std::sin(kTau * p * 5.4f);
  float thud = n.Next() * std::exp(-u * 40);
  // At u = 0.1 the noise is down to about 2% while the metal still has about 61% of its level.
  return (0.22f * metal * std::exp(-u * 5) + 0.35f * thud);
}

float Release(float t, float l, float& p, Noise&, float dt) {
  // A spring: a wobbling tone that rises.
  float u = t / std::max(l, 1e-3f);
  p += (300 + 500 * u) * (1 + 0.15f * std::sin(t * kTau * 18)) * dt;
  return 0.4f * std::sin(kTau * p) * (1 - u);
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
  if (recipe == "deliver") return Deliver;
  if (recipe == "catch_cue") return CatchCue;
  if (recipe == "jail") return Jail;
  if (recipe == "release") return Release;
  if (recipe.starts_with("collect")) return Jump;
  // The fallback keeps the pointer non-null, so SynthesiseClip calls it unchecked.
  return Beep;
}
}  // namespace

std::vector<float> SynthesiseClip(std::string_view recipe, float lengthSeconds, int sampleRate) {
  const float length = std::max(lengthSeconds, 0.f);
  const auto count = std::max<size_t>(1, static_cast<size_t>(std::llround(length * static_cast<float>(sampleRate))));
  std::vector<float> out(count);
  Voice voice = VoiceFor(recipe);
  Noise noise;
  float phase = 0;
  const float dt = 1.f / static_cast<float>(sampleRate);
  // At 44100 the fade is 220 samples, about 5 ms. A very short clip fades over half its length,
  // and a one-sample clip has no fade, hence the check before dividing.
  const size_t fade = std::min<size_t>(count / 2, static_cast<size_t>(sampleRate / 200));
  for (size_t i = 0; i < count; ++i) {
    float v = voice(static_cast<float>(i) * dt, length, phase, noise, dt);
    // Dropping whole cycles leaves sin(kTau * p) unchanged and keeps the float small, where it
    // still resolves a small step.
    phase -= std::floor(phase);
    if (fade > 0)
      v *= std::min({1.f, static_cast<float>(i) / static_cast<float>(fade),
                     static_cast<float>(count - 1 - i) / static_cast<float>(fade)});
    out[i] = std::clamp(v, -1.f, 1.f);
  }
  return out;
}
