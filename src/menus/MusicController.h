#pragma once
// The one long-lived audio holder: background music, the stored volumes and the menus' click
// sound. It marks itself to survive scene loads; the first holder becomes `instance`, a later one
// keeps running without replacing it. Screens play the click through `instance` and skip it when
// it is empty. Volumes are 0..1.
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

  // Plays clickSfx once on EffectSource; plays may overlap.
  void PlayClickSound();
  void SetMusicLevel(float val);

  // Plays the click on `instance` when there is one (every menu button does this).
  static void Click();

 protected:
  void Awake() override;
};
