/*
 * Forwards the global listener volume to the current engine's AudioSystem, which clamps and stores
 * it.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

float AudioListener::volume() { return AudioSystem::Current().listenerVolume(); }

void AudioListener::SetVolume(float volume) { AudioSystem::Current().SetListenerVolume(volume); }
