// The composed music: themes that loop without a seam, change as they go and never repeat a
// stretch before their clip ends, in stereo; stings that rise or fall and end in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/Mixer.h"
#include "frontend/MusicComposer.h"
#include "platform/audio/AudioClip.h"

namespace {
constexpr int kRate = 8000;
constexpr double kWindow = 0.05;  // seconds of one loudness reading

// The loudness (dB of the mono sum's RMS) of each 50 ms of interleaved stereo frames.
std::vector<double> LoudnessCurve(const std::vector<float>& stereo) {
  const size_t n = static_cast<size_t>(kRate * kWindow);
  std::vector<double> db;
  for (size_t at = 0; (at + n) * 2 <= stereo.size(); at += n) {
    double sum = 0;
    for (size_t i = at; i < at + n; ++i) {
      const double m = 0.5 * (stereo[2 * i] + stereo[2 * i + 1]);
      sum += m * m;
    }
    db.push_back(10 * std::log10(sum / static_cast<double>(n) + 1e-12));
  }
  return db;
}

// The longest run of readings equal (within 0.05 dB) to those `lag` readings later, at any lag
// from 0.5 s up to `maxLag` seconds, the curve read round its loop.
double LongestRepeatSeconds(const std::vector<double>& db, double maxLag) {
  const size_t size = db.size();
  size_t longest = 0;
  for (size_t lag = static_cast<size_t>(0.5 / kWindow); lag <= static_cast<size_t>(maxLag / kWindow); ++lag) {
    size_t run = 0;
    for (size_t i = 0; i < size; ++i) {
      run = std::abs(db[i] - db[(i + lag) % size]) < 0.05 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return static_cast<double>(longest) * kWindow;
}

double SideUnderMidDb(const std::vector<float>& stereo) {
  double mid = 0, side = 0;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    mid += std::pow(0.5 * (stereo[i] + stereo[i + 1]), 2);
    side += std::pow(0.5 * (stereo[i] - stereo[i + 1]), 2);
  }
  return 10 * std::log10(side / mid);
}
}  // namespace

TEST(MusicComposerTest, ThemesChangeAsTheyGoAndNeverRepeatWithinAMinute) {
  struct Case {
    const char* recipe;
    float seconds;
  };
  for (const Case& c : {Case{"theme_menu", 80}, Case{"theme_arena_0", 84}, Case{"theme_arena_1", 92},
                        Case{"theme_arena_2", 76}, Case{"theme_arena_4", 84}}) {
    SCOPED_TRACE(c.recipe);
    ASSERT_TRUE(IsComposedRecipe(c.recipe));
    const std::vector<float> s = ComposeMusic(c.recipe, c.seconds, kRate);
    ASSERT_EQ(s.size(), 2 * static_cast<size_t>(c.seconds * kRate));
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, 1.f);
    EXPECT_GT(peak, 0.5f) << "the theme is nearly silent";
    // Played round and round, no stretch of more than a second comes back within 60 s.
    EXPECT_LT(LongestRepeatSeconds(LoudnessCurve(s), 60), 1.0);
    // The two sides differ clearly: the pad is spread, the lead and its echo sit apart.
    EXPECT_GT(SideUnderMidDb(s), -20) << "nearly mono";
  }
}

TEST(MusicComposerTest, EachArenaHasATuneOfItsOwn) {
  const std::vector<float> menu = ComposeMusic("theme_menu", 80, kRate);
  const std::vector<float> jungle = ComposeMusic("theme_arena_0", 80, kRate);
  const std::vector<float> next = ComposeMusic("theme_arena_3", 80, kRate);  // the same kind, a new key
  double apart = 0, keyApart = 0;
  for (size_t i = 0; i < menu.size(); ++i) {
    apart += std::abs(menu[i] - jungle[i]);
    keyApart += std::abs(next[i] - jungle[i]);
  }
  EXPECT_GT(apart / static_cast<double>(menu.size()), 0.02);
  EXPECT_GT(keyApart / static_cast<double>(menu.size()), 0.02);
  for (const char* other : {"theme_arena_", "theme_arena_x", "theme", "music_loop", "theme_arena_12345"})
    EXPECT_FALSE(IsComposedRecipe(other)) << other;
}

TEST(MusicComposerTest, StingsRiseOrFallAndEndInSilence) {
  for (const char* recipe : {"sting_win", "sting_lose"}) {
    SCOPED_TRACE(recipe);
    const std::vector<float> s = ComposeMusic(recipe, 3.2f, kRate);
    ASSERT_EQ(s.size(), 2 * static_cast<size_t>(3.2 * kRate));
    const std::vector<double> db = LoudnessCurve(s);
    EXPECT_GT(*std::max_element(db.begin(), db.begin() + 10), -30) << "it starts at once";
    EXPECT_LT(db.back(), -40) << "it is cut off, not ended";
  }
}

TEST(MixerTest, StereoClipsKeepTheirSidesAndAPitchChangeSpeedsThemUp) {
  Mixer mixer(kRate);
  auto theme = AudioClip::Create("t", 60, "theme_menu");
  AudioVoice v{1, theme, "music", 1, 1, true, false, 0, 1e9};
  mixer.OnVoiceStarted(v);
  mixer.WaitForMusic();  // composed on a worker
  std::vector<float> out(2 * kRate);
  mixer.Mix(out.data(), kRate);
  EXPECT_GT(SideUnderMidDb(out), -25) << "the mixer folded the music to mono";
  // At pitch 1.5 a second of output plays a second and a half of the clip: compared with one
  // mixed at pitch 1, the same output starts drifting apart at once.
  Mixer fast(kRate), plain(kRate);
  fast.OnVoiceStarted(v);
  plain.OnVoiceStarted(v);
  fast.OnVoicePitch(1, 1.5f);
  fast.WaitForMusic();
  plain.WaitForMusic();
  std::vector<float> a(2 * kRate), b(2 * kRate);
  fast.Mix(a.data(), kRate);
  plain.Mix(b.data(), kRate);
  double apart = 0;
  for (size_t i = 0; i < a.size(); ++i) apart += std::abs(a[i] - b[i]);
  EXPECT_GT(apart / static_cast<double>(a.size()), 0.01);
}

TEST(MixerTest, NoTwoMonkeyVoicesAreSungAlike) {
  auto scream = AudioClip::Create("s", 0.7f, "scream_a");
  auto sung = [&](std::uint64_t id) {
    Mixer mixer(kRate);
    mixer.OnVoiceStarted({id, scream, "monkey", 0.5f, 1, false, true, 0, 0.7});
    std::vector<float> out(2 * kRate);
    mixer.Mix(out.data(), kRate);
    size_t first = 0;
    while (first < out.size() && out[first] == 0) ++first;
    size_t last = out.size();
    while (last > first && out[last - 1] == 0) --last;
    return std::make_pair(first / 2, (last - first) / 2);  // when it starts, how long it lasts
  };
  std::vector<std::pair<size_t, size_t>> voices;
  for (std::uint64_t id = 1; id <= 6; ++id) voices.push_back(sung(id));
  std::sort(voices.begin(), voices.end());
  EXPECT_EQ(std::unique(voices.begin(), voices.end()), voices.end()) << "two voices started and ended alike";
  for (const auto& [start, length] : voices) {
    EXPECT_LE(start, static_cast<size_t>(Mixer::kVoiceDelaySeconds * kRate));
    EXPECT_NEAR(static_cast<double>(length), 0.7 * kRate, 0.7 * kRate * (Mixer::kVoicePitchSpread + 0.02));
  }
}
