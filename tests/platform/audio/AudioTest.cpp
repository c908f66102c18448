// Audio sources on the recording backend: overlapping one-shots, the listener volume, lengths on
// real time, stopping.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {
// Plays clips through AudioSource components and checks what the audio system told a recording
// backend: voices started and stopped, and volume and pan changes. The fixture's constructor body
// runs after its members are built, so the engine and the recorder exist before SetBackend is
// called. Time moves only when a test steps the engine, which makes start times and endings exact.
// Limits are checked against the system's live voices, while volumes are read from the recorder.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() { AudioSystem::Current().SetBackend(rec); }
  Engine engine;
  std::shared_ptr<RecordingAudioBackend> rec = std::make_shared<RecordingAudioBackend>();
  std::shared_ptr<const AudioClip> scream = AudioClip::Create("scream", 1.0f);
  std::shared_ptr<const AudioClip> jump = AudioClip::Create("jump", 0.4f);
  AudioSource& source = GameObject::Create("monkey").AddComponent<AudioSource>();
};
}  // namespace

TEST_F(AudioTest, OneShotsOverlapAndListenerVolumeScalesTheirVolume) {
  source.SetVolume(0.8f);
  AudioListener::SetVolume(0.5f);
  source.PlayOneShot(scream);
  engine.Step(0.2);
  source.PlayOneShot(jump, 0.5f);
  ASSERT_EQ(rec->started().size(), 2u);
  EXPECT_EQ(rec->started()[0].clip->name(), "scream");
  // Source, listener and one-shot volumes multiply: 0.8 * 0.5 = 0.4 here, and 0.8 * 0.5 * 0.5 =
  // 0.2 for the jump.
  EXPECT_FLOAT_EQ(rec->started()[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(rec->started()[1].volume, 0.2f);
  EXPECT_DOUBLE_EQ(rec->started()[1].startTime, 0.2);
  EXPECT_EQ(AudioSystem::Current().liveVoices().size(), 2u);  // the first still sounds

  AudioListener::SetVolume(2.f);  // clamped
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
  ASSERT_FALSE(rec->volumeChanges().empty());
  // Voices already sounding are rescaled too. The last change is the jump's, 0.8 * 0.5 * 1 = 0.4;
  // the scream's would be 0.8.
  EXPECT_FLOAT_EQ(rec->volumeChanges().back().volume, 0.4f);
}

TEST_F(AudioTest, SoundsLastTheirLengthInRealTimeAndStopEndsThem) {
  // With game time stopped, the 0.4 s jump must still be playing after 0.3 s and over after 0.5 s.
  Time::SetTimeScale(0);
  source.PlayOneShot(jump);
  engine.Step(0.3);
  EXPECT_TRUE(source.isPlaying());
  engine.Step(0.2);
  EXPECT_FALSE(source.isPlaying());
  // Running out counts as a stop for the backend, just as an explicit stop would.
  EXPECT_EQ(rec->stopped().size(), 1u);

  source.clip = scream;
  source.loop = true;
  source.Play();
  source.Play();  // restarts the main sound rather than adding one
  // Three seconds outlast the 1 s scream, so only looping can keep it alive.
  engine.RunFor(3, 0.5);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(AudioSystem::Current().liveVoices().size(), 1u);
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(AudioSystem::Current().liveVoices().empty());
}

TEST(DistanceGainTest, FullNearbyThenInverseThenFadingToSilence) {
  struct Case {
    float distance, gain;
  };
  // With bounds 2 and 40 the gain is 1 up to 2, then 2 / distance (4 gives 0.5). At 35 that is
  // halved by the final fade, and from 40 on it is 0.
  const Case cases[] = {{0, 1}, {2, 1}, {4, 0.5f}, {20, 0.1f}, {30, 2.f / 30}, {35, 2.f / 35 * 0.5f}, {40, 0}, {90, 0}};
  for (const Case& c : cases) EXPECT_NEAR(DistanceGain(c.distance, 2, 40), c.gain, 1e-5f) << c.distance;
}

TEST_F(AudioTest, PlacedSoundsFallOffWithDistanceAndPanTowardTheirSide) {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.tag = "MainCamera";  // at the origin, looking along +z
  source.spatialBlend = 1;
  source.transform().SetPosition({0, 0, 1});  // just in front
  source.PlayOneShot(scream);
  EXPECT_FLOAT_EQ(rec->started().back().volume, 1);
  EXPECT_FLOAT_EQ(rec->started().back().pan, 0);

  source.transform().SetPosition({20, 0, 0});  // far off to the right
  // Moving a source reaches a sounding voice on the next step. At distance 20 the gain is 2 / 20 =
  // 0.1.
  engine.Step(0.1);
  ASSERT_FALSE(rec->volumeChanges().empty());
  EXPECT_NEAR(rec->volumeChanges().back().volume, 0.1f, 1e-4f);
  ASSERT_FALSE(rec->panChanges().empty());
  EXPECT_NEAR(rec->panChanges().back().pan, AudioSystem::kPanWidth, 1e-4f);

  AudioSource& music = GameObject::Create("music").AddComponent<AudioSource>();
  music.transform().SetPosition({-50, 0, 0});  // unplaced: heard as it is anywhere
  music.PlayOneShot(jump);
  EXPECT_FLOAT_EQ(rec->started().back().volume, 1);
  EXPECT_FLOAT_EQ(rec->started().back().pan, 0);
}

TEST_F(AudioTest, OneClipStacksOnlyAFewVoicesAndTheOldestMakesRoom) {
  std::vector<AudioSource*> monkeys;
  for (int i = 0; i < 5; ++i) monkeys.push_back(&GameObject::Create("m").AddComponent<AudioSource>());
  for (AudioSource* m : monkeys) m->PlayOneShot(scream);
  const auto live = AudioSystem::Current().liveVoices();
  EXPECT_EQ(static_cast<int>(live.size()), AudioSystem::kVoicesPerClip);
  // Voices start in order 0 to 4 and the oldest are dropped, so the first survivor has index 5
  // minus the limit.
  EXPECT_EQ(live.front().id, rec->started()[5 - AudioSystem::kVoicesPerClip].id) << "the newest ones play";
  EXPECT_EQ(rec->stopped().size(), 5u - AudioSystem::kVoicesPerClip);

  source.clip = jump;
  source.loop = true;
  source.Play();  // other clips and loops are not counted against the scream
  // Every clip name is new and no time passes, so only the overall voice limit can stop voices
  // here.
  for (int i = 0; i < 40; ++i)
    monkeys[static_cast<size_t>(i % 5)]->PlayOneShot(AudioClip::Create("c" + std::to_string(i), 1));
  EXPECT_EQ(static_cast<int>(AudioSystem::Current().liveVoices().size()), AudioSystem::kMaxVoices);
  // The loop is older than all 40 one-shots, so choosing purely by age would have ended it.
  EXPECT_TRUE(source.isPlaying()) << "a loop was taken to make room";
}
