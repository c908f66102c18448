/*
 * Connects a Mixer to an SDL device whose callback asks it for samples on SDL's audio thread. The
 * mixer is created before the device, and the device is closed before the mixer can go.
 */
#include "frontend/SdlAudio.h"

#include <SDL.h>

#include "frontend/Synth.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace {
void Pull(void* user, Uint8* stream, int bytes) {
  // Converts bytes to frames, each holding one float per channel.
  static_cast<Mixer*>(user)->Mix(reinterpret_cast<float*>(stream),
                                 bytes / static_cast<int>(sizeof(float) * Mixer::kChannels));
}
}  // namespace

SdlAudio::SdlAudio() : mixer_(std::make_shared<Mixer>(kAudioSampleRate)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("no audio: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kAudioSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::kChannels;
  want.samples = 1024;
  want.callback = Pull;
  want.userdata = mixer_.get();
  SDL_AudioSpec have{};
  // Allowing no changes makes SDL convert to the hardware's format, so Pull can rely on the
  // requested one.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    Debug::LogWarning(std::string("no audio device: ") + SDL_GetError());
    return;
  }
  AudioSystem::Current().SetBackend(mixer_);
  // Devices open paused; playback starts once the backend is installed.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_) {
    // Closing stops the callback, which holds a raw pointer to the mixer.
    SDL_CloseAudioDevice(device_);
    if (Engine::HasCurrent()) AudioSystem::Current().SetBackend(nullptr);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
