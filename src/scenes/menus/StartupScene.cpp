#include "match/GotoMain.h"
#include "menus/MusicController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "scenes/menus/AdObject.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuScreen.h"

void BuildStartupScene() {
  // The music holder lives here because this scene loads once per run.
  GameObject& holder = GameObject::Create("MusicController");
  auto& music = holder.AddComponent<MusicController>();
  auto& bg = GameObject::Create("BGMusic").AddComponent<AudioSource>();
  bg.gameObject().transform().SetParent(&holder.transform(), false);
  bg.clip = AudioClip::Create("menu_music", 32.f, "music_loop");
  bg.loop = true;
  auto& effects = GameObject::Create("EffectSource").AddComponent<AudioSource>();
  effects.gameObject().transform().SetParent(&holder.transform(), false);
  effects.playOnAwake = false;
  music.BGMusic = bg;
  music.EffectSource = effects;
  music.clickSfx = AudioClip::Create("click", 0.08f);
  BuildAdObject();

  MenuScreen screen = MakeMenuScreen("Splash", MenuColors::backdrop);
  Transform& canvas = screen.canvas->transform();
  MakePanel("Logo", canvas, UiPlace::At({0.5f, 0.5f}, {0, 80}, {260, 260}), HudColors::button);
  MakeLabel("Title", canvas, UiPlace::At({0.5f, 0.5f}, {0, -140}, {1200, 140}), "QUILLFEN", 110);
  MakeLabel("Tagline", canvas, UiPlace::At({0.5f, 0.5f}, {0, -240}, {1200, 60}), "a game of tag", 40);
  screen.canvas->AddComponent<GotoMain>().waitTime = kSplashSeconds;
}
