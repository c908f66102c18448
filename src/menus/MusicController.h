#pragma once
// The one long-lived audio holder: background music, the stored volumes and the menus' click
// sound. It marks itself to survive scene loads; the first holder becomes `instance`, a later one
// keeps running without replacing it. Screens play the click through `instance` and skip it when
// it is empty. Volumes are 0..1. The menus play menuTheme; a match changes the music with
// PlayMusic and its speed with SetMusicTempo, and hands back with PlayMenuTheme.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AudioClip;
class AudioSource;

class MusicController : public Behaviour {
 public:
  static Ref<MusicController> instance;

  Ref<AudioSource> BGMusic;
  Ref<AudioSource> EffectSource;
  std::shared_ptr<const AudioClip> clickSfx;
  std::shared_ptr<const AudioClip> menuTheme;

  // Plays `music` on BGMusic from its start, looping or once, at tempo 1; nothing happens when it
  // is playing already.
  void PlayMusic(std::shared_ptr<const AudioClip> music, bool loop);
  void PlayMenuTheme() { PlayMusic(menuTheme, true); }
  // The music's speed (and so its pitch): 1 as written, 0.5..2.
  void SetMusicTempo(float tempo);
  bool IsMusicPlaying() const;

  // Plays clickSfx once on EffectSource; plays may overlap.
  void PlayClickSound();
  void SetMusicLevel(float val);

  // Plays the click on `instance` when there is one (every menu button does this).
  static void Click();

 protected:
  void Awake() override;
};
