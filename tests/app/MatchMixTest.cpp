// A match's sound, mixed offline through the window's own mixer: the menu music carried into the
// match, every monkey's screams, jumps, punches and catches, the player's monkey driven by the
// autopilot. What reaches the speakers must never clip, and it is clearly stereo.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <vector>

#include "app/Autopilot.h"
#include "frontend/Mixer.h"
#include "frontend/Synth.h"
#include "game/PrefKeys.h"
#include "match/GameController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/SceneList.h"

namespace {
constexpr double kFrameStep = 1.0 / 60.0;
// Sample frames in one game step. The division is whole, so a rate that 60 does not divide would
// make the audio run slightly shorter than the game time.
constexpr int kFramesPerStep = kAudioSampleRate / 60;

struct Loudness {
  float peak = 0;
  double sumOfSquares = 0, mid = 0, side = 0;
  long samples = 0, clipped = 0;

  void Add(const std::vector<float>& block) {
    for (float v : block) {
      peak = std::max(peak, std::abs(v));
      sumOfSquares += static_cast<double>(v) * v;
      if (std::abs(v) >= 0.999f) ++clipped;
    }
    samples += static_cast<long>(block.size());
    for (size_t i = 0; i + 1 < block.size(); i += 2) {
      mid += std::pow(0.5 * (block[i] + block[i + 1]), 2);
      side += std::pow(0.5 * (block[i] - block[i + 1]), 2);
    }
  }
  double sideUnderMidDb() const { return 10 * std::log10(side / std::max(mid, 1e-12)); }
  double rms() const { return samples ? std::sqrt(sumOfSquares / static_cast<double>(samples)) : 0; }
};
}  // namespace

TEST(MatchMixTest, AMatchMixedThroughTheMixerStaysBelowFullScale) {
  Engine engine;
  RegisterGameScenes(engine.scenes());
  Random::InitState(7);
  auto mixer = std::make_shared<Mixer>(kAudioSampleRate);
  AudioSystem::Current().SetBackend(mixer);
  PlayerPrefs::SetInt(PrefKeys::Character, 0);
  PlayerPrefs::SetInt(PrefKeys::Env, 0);
  PlayerPrefs::SetInt(PrefKeys::Tutorial(0), 1);

  std::vector<float> block(static_cast<size_t>(kFramesPerStep) * Mixer::kChannels);
  Loudness match;
  auto step = [&] {
    engine.Step(kFrameStep);
    mixer->WaitForMusic();  // offline, the music is heard from its first frame, as on a fast machine
    mixer->Mix(block.data(), kFramesPerStep);
  };
  SceneManager::LoadSceneAsync(engine.scenes().NameAt(0));  // the start-up scene starts the music
  for (int i = 0; i < 60; ++i) step();
  SceneManager::LoadSceneAsync("Controller");
  bool piloted = false;
  for (int i = 0; i < 45 * 60; ++i) {
    step();
    match.Add(block);
    GameController* game = GameController::instance.get();
    if (!piloted && game && game->player) {
      Autopilot::Attach(*game->player);
      piloted = true;
    }
  }
  std::cout << "match mix: peak " << match.peak << ", rms " << match.rms() << ", clipped " << match.clipped << " of "
            << match.samples << " samples, side " << match.sideUnderMidDb() << " dB under mid\n";
  ASSERT_TRUE(piloted) << "the match never started";
  EXPECT_GT(match.rms(), 0.01) << "the match is silent";
  EXPECT_LE(match.peak, Mixer::kLimiterCeiling + 1e-6f);
  EXPECT_EQ(match.clipped, 0);
  EXPECT_GT(match.sideUnderMidDb(), -20) << "the match sounds nearly mono";
}
