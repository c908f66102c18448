// The match's cues follow the scores: a chime for each delivery, a whistle for each catch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/MatchRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "scenes/audio/MatchSounds.h"

namespace {
// The overrides do nothing and the banana list is empty, so the two score calls run MatchRules'
// own code without a field or a score display.
class Rules : public MatchRules {
 public:
  std::vector<Banana*> Bananas() const override { return {}; }
  void ShowJailed(bool) override {}

 protected:
  void ShowScore() override {}
  void AllBananasDelivered() override {}
};
}  // namespace

TEST(MatchSoundsTest, EachScoreIsHeardOnce) {
  Engine engine;
  auto rec = std::make_shared<RecordingAudioBackend>();
  // Set before the first step, so a sound started by mistake on start-up would be recorded as
  // well.
  AudioSystem::Current().SetBackend(rec);
  auto& rules = GameObject::Create("Rules").AddComponent<Rules>();
  GameObject& root = GameObject::Create("MatchAudio");
  auto& sounds = root.AddComponent<MatchSounds>();
  MatchSounds::UseGameCues(sounds);
  auto& source = GameObject::Create("ScoreCues").AddComponent<AudioSource>();
  // With this left on, the source could start by itself and spoil the check for silence after the
  // first step.
  source.playOnAwake = false;
  sounds.scoreSource = source;
  engine.Step(0.1);
  EXPECT_TRUE(rec->started().empty());
  rules.AddtoRunnerScore();
  // The second step adds no score; a cue that followed the total and not its change would sound
  // again here.
  engine.Step(0.1);
  engine.Step(0.1);
  rules.AddtoHunterScore();
  rules.AddtoHunterScore();  // two in one frame: one whistle
  engine.Step(0.1);
  std::vector<std::string> heard;
  // The whole list is compared, so an extra voice or a swapped order fails too.
  for (const AudioVoice& v : rec->started()) heard.push_back(v.clip->recipe());
  EXPECT_EQ(heard, (std::vector<std::string>{"deliver", "catch_cue"}));
}
