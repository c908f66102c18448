/*
 * Keeps a list of sounding voices, each paired with the source that started it, and reports every
 * start, change and stop to an optional backend. A voice's end is computed from clip length and
 * pitch when it starts, so the clock alone decides when it is over and the backend is never asked.
 * An end-of-frame hook first drops finished voices, then updates volume and pan for the rest.
 * Voices are appended as they start and erased in place, so list order is age order. Each entry
 * holds a raw source pointer, so a source's voices must be stopped before it is destroyed.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace {
// Changes smaller than this are not worth a message to the backend.
constexpr float kPlacementStep = 1e-3f;
}  // namespace

// The floor on the near distance avoids dividing by zero, and the two early returns leave only
// distances strictly between near and far. With min 1 and max 10 the fade starts at 7.5, so at
// 8.75 the gain is 1 / 8.75 * 0.5, about 0.057.
float DistanceGain(float distance, float minDistance, float maxDistance) {
  const float near = std::max(minDistance, 1e-3f);
  const float far = std::max(maxDistance, near);
  if (distance <= near) return 1;
  if (distance >= far) return 0;
  const float fadeStart = std::max(near, far * 0.75f);
  const float fade = distance <= fadeStart ? 1.f : (far - distance) / (far - fadeStart);
  return near / distance * fade;
}

AudioSystem::AudioSystem() {
  hook_ = Engine::Current().AddHook(FramePhase::EndOfFrame, [this] {
    DropFinished();
    PlaceVoices();
  });
}

AudioSystem::~AudioSystem() {
  if (Engine::HasCurrent()) Engine::Current().RemoveHook(hook_);
}

AudioSystem& AudioSystem::Current() { return Engine::Current().Service<AudioSystem>(); }

double AudioSystem::Now() const { return Engine::Current().time().realtimeSinceStartup; }

void AudioSystem::SetBackend(std::shared_ptr<AudioBackend> backend) {
  // A new backend is told of every voice already in the list, so it can take up sounds that began
  // before it was installed.
  backend_ = std::move(backend);
  if (backend_)
    for (const Live& v : voices_) backend_->OnVoiceStarted(v.voice);
}

float AudioSystem::EffectiveVolume(const Live& v) const {
  return std::clamp(v.source->volume() * v.volumeScale * listenerVolume_ * v.distanceGain, 0.f, 1.f);
}

const GameObject* AudioSystem::Listener() { return GameObject::FindWithTag("MainCamera"); }

AudioSystem::Placement AudioSystem::PlacementOf(const AudioSource& source, const GameObject* listener) {
  const float blend = std::clamp(source.spatialBlend, 0.f, 1.f);
  if (blend <= 0 || !listener) return {};
  const Vector3 offset = source.transform().position() - listener->transform().position();
  const float distance = glm::length(offset);
  const float gain = DistanceGain(distance, source.minDistance, source.maxDistance);
  // Sideways share of the direction; a sound at the listener itself stays centred.
  const float side = distance > 1e-3f ? glm::dot(offset, listener->transform().right()) / distance : 0.f;
  // Blend moves the gain from 1 toward its full distance value: gain 0.2 at blend 0.5 gives 0.6,
  // and a sound directly to the right then pans 0.35.
  return {1 + (gain - 1) * blend, std::clamp(side, -1.f, 1.f) * kPanWidth * blend};
}

void AudioSystem::SetListenerVolume(float volume) {
  // A NaN would pass through the clamp and spoil every voice's volume, so the old value stays.
  if (!std::isfinite(volume)) return;
  listenerVolume_ = std::clamp(volume, 0.f, 1.f);
  for (Live& v : voices_) {
    v.voice.volume = EffectiveVolume(v);
    if (backend_) backend_->OnVoiceVolume(v.voice.id, v.voice.volume);
  }
}

void AudioSystem::MakeRoomFor(const AudioClip& clip) {
  const double now = Now();
  auto sounding = [&](const Live& v) { return v.voice.endTime > now; };
  auto oldestOneShot = [&](auto&& alsoMatches) {
    // The first match is the oldest, because the list is in start order.
    return std::find_if(voices_.begin(), voices_.end(),
                        [&](const Live& v) { return !v.voice.loop && sounding(v) && alsoMatches(v); });
  };
  // Clips are matched by name, so separate clip objects with one name share the limit.
  auto sameClip = [&](const Live& v) { return v.voice.clip->name() == clip.name(); };
  auto take = [&](std::vector<Live>::iterator it) {
    if (it == voices_.end()) return;
    Stop(*it);
    voices_.erase(it);
  };
  // The clip limit goes first, since a voice taken here also counts toward the total: with 24
  // sounding, 3 of them this clip, one is removed and the second check finds 23.
  if (std::count_if(voices_.begin(), voices_.end(), [&](const Live& v) { return sounding(v) && sameClip(v); }) >=
      kVoicesPerClip)
    take(oldestOneShot(sameClip));
  if (std::count_if(voices_.begin(), voices_.end(), sounding) >= kMaxVoices)
    take(oldestOneShot([](const Live&) { return true; }));
}

std::uint64_t AudioSystem::StartVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                                      bool oneShot) {
  // Room is made before the new voice joins the list, so it can't be the one taken.
  MakeRoomFor(*clip);
  const Placement placement = PlacementOf(source, source.spatialBlend > 0 ? Listener() : nullptr);
  Live live{{}, &source, volumeScale, placement.gain};
  AudioVoice& v = live.voice;
  v.id = nextVoice_++;
  v.source = source.gameObject().name;
  // The lower bound keeps the division for endTime finite at pitch 0. A 2 second clip at pitch -2
  // ends after 1 second.
  v.pitch = std::clamp(std::abs(source.pitch), 0.01f, 3.f);
  v.loop = source.loop && !oneShot;
  v.oneShot = oneShot;
  v.startTime = Now();
  v.endTime =
      v.loop ? std::numeric_limits<double>::infinity() : v.startTime + static_cast<double>(clip->length()) / v.pitch;
  // Moved only after the length has been read above.
  v.clip = std::move(clip);
  v.volume = EffectiveVolume(live);
  v.pan = placement.pan;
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
    // The backend hears of the stop while the entry still exists; erase_if then removes it.
    if (match) Stop(v);
    return match;
  });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  double now = Now();
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Live& v) { return v.source == &source && v.voice.endTime > now; });
}

void AudioSystem::SourceVolumeChanged(const AudioSource& source) {
  for (Live& v : voices_)
    if (v.source == &source) {
      v.voice.volume = EffectiveVolume(v);
      if (backend_) backend_->OnVoiceVolume(v.voice.id, v.voice.volume);
    }
}

void AudioSystem::SourcePitchChanged(const AudioSource& source) {
  const double now = Now();
  for (Live& v : voices_) {
    if (v.source != &source || v.voice.oneShot) continue;
    const float pitch = std::clamp(std::abs(source.pitch), 0.01f, 3.f);
    // Rescales the time left by old pitch over new, so it must run before the stored pitch is
    // replaced: 4 seconds left at pitch 1 become 2 at pitch 2.
    if (!v.voice.loop && v.voice.endTime > now)
      v.voice.endTime = now + (v.voice.endTime - now) * static_cast<double>(v.voice.pitch / pitch);
    v.voice.pitch = pitch;
    if (backend_) backend_->OnVoicePitch(v.voice.id, pitch);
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
    // Looping voices end at infinity, so they never count as done.
    bool done = v.voice.endTime <= now;
    if (done) Stop(v);
    return done;
  });
}

void AudioSystem::PlaceVoices() {
  if (voices_.empty()) return;
  const GameObject* listener = Listener();
  for (Live& v : voices_) {
    if (v.source->spatialBlend <= 0) continue;
    const Placement p = PlacementOf(*v.source, listener);
    v.distanceGain = p.gain;
    const float volume = EffectiveVolume(v);
    // Compared with the last value sent, not last frame's, so slow drift adds up until it is worth
    // a message.
    if (std::abs(volume - v.voice.volume) >= kPlacementStep) {
      v.voice.volume = volume;
      if (backend_) backend_->OnVoiceVolume(v.voice.id, volume);
    }
    if (std::abs(p.pan - v.voice.pan) >= kPlacementStep) {
      v.voice.pan = p.pan;
      if (backend_) backend_->OnVoicePan(v.voice.id, p.pan);
    }
  }
}
