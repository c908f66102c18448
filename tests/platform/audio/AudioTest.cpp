// Audio sources on the recording backend: overlapping one-shots, the listener volume, lengths on
// real time, stopping.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace {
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
  EXPECT_FLOAT_EQ(rec->started()[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(rec->started()[1].volume, 0.2f);
  EXPECT_DOUBLE_EQ(rec->started()[1].startTime, 0.2);
  EXPECT_EQ(AudioSystem::Current().liveVoices().size(), 2u);  // the first still sounds

  AudioListener::SetVolume(2.f);  // clamped
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
  ASSERT_FALSE(rec->volumeChanges().empty());
  EXPECT_FLOAT_EQ(rec->volumeChanges().back().volume, 0.4f);
}

TEST_F(AudioTest, SoundsLastTheirLengthInRealTimeAndStopEndsThem) {
  Time::SetTimeScale(0);
  source.PlayOneShot(jump);
  engine.Step(0.3);
  EXPECT_TRUE(source.isPlaying());
  engine.Step(0.2);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(rec->stopped().size(), 1u);

  source.clip = scream;
  source.loop = true;
  source.Play();
  source.Play();  // restarts the main sound rather than adding one
  engine.RunFor(3, 0.5);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(AudioSystem::Current().liveVoices().size(), 1u);
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(AudioSystem::Current().liveVoices().empty());
}
