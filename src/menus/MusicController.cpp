/*
 * Holds the music and click sources across scene loads and feeds them the stored volumes. Awake
 * registers the holder and makes sure the volumes exist before reading them; after that, menus and
 * matches change the music through the shared instance.
 */
#include "menus/MusicController.h"

#include <algorithm>

#include "game/PrefKeys.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PlayerPrefs.h"

Ref<MusicController> MusicController::instance;

void MusicController::Awake() {
  Object::DontDestroyOnLoad(gameObject());
  if (!instance) instance = this;
  // "Sound" absent means a first run: both volumes start full.
  if (!PlayerPrefs::HasKey(PrefKeys::Sound)) {
    // Without these defaults the reads below would return 0 and a first run would be silent.
    PlayerPrefs::SetFloat(PrefKeys::Sound, 1.f);
    PlayerPrefs::SetFloat(PrefKeys::Music, 1.f);
  }
  SetMusicLevel(PlayerPrefs::GetFloat(PrefKeys::Music));
  AudioListener::SetVolume(PlayerPrefs::GetFloat(PrefKeys::Sound));
}

void MusicController::PlayClickSound() {
  if (EffectSource && clickSfx) EffectSource->PlayOneShot(clickSfx);
}

void MusicController::SetMusicLevel(float val) {
  if (BGMusic) BGMusic->SetVolume(val);
}

void MusicController::PlayMusic(std::shared_ptr<const AudioClip> music, bool loop) {
  if (!BGMusic || !music) return;
  // This return comes before loop and pitch are touched, so asking again for the playing track
  // keeps its position and its current tempo.
  if (BGMusic->clip == music && BGMusic->isPlaying()) return;
  BGMusic->clip = std::move(music);
  BGMusic->loop = loop;
  BGMusic->pitch = 1;
  BGMusic->Play();
}

void MusicController::SetMusicTempo(float tempo) {
  // The clamped value is compared, so repeating a tempo of 3 sets the pitch to 2 once and then
  // does nothing.
  if (BGMusic && BGMusic->pitch != std::clamp(tempo, 0.5f, 2.f)) BGMusic->SetPitch(std::clamp(tempo, 0.5f, 2.f));
}

bool MusicController::IsMusicPlaying() const { return BGMusic && BGMusic->isPlaying(); }

void MusicController::Click() {
  if (instance) instance->PlayClickSound();
}
