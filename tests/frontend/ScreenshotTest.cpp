// Screenshots from the built game under Xvfb and Mesa's software renderer: a match (not blank,
// the HUD's scores and clock drawn as text, the player's gorilla in front of the camera), and
// the rating prompt over the main menu on a second start.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frontend/ScreenshotFixture.h"

namespace {
using namespace screenshot;

class ScreenshotTest : public ScreenshotFixture {
 protected:
  // Stores the entries, then renders the game with `args` at 1280 x 720 into image_.
  void Shoot(const std::vector<std::pair<std::string, std::string>>& prefs, const std::vector<std::string>& args) {
    const std::string data = dir_.string(), png = (dir_ / "shot.png").string();
    for (const auto& [key, value] : prefs)
      ASSERT_EQ(Spawn({GameBinary().string(), "--data-dir", data, "prefs", "set", key, value}, {}), 0);
    std::vector<std::string> game = {"--data-dir", data, "--seed", "3", "--screenshot", png};
    game.insert(game.end(), args.begin(), args.end());
    ASSERT_EQ(RunGame(*xvfb_, game), 0);
    image_ = ReadPng(png);
    ASSERT_GT(image_.w, 0) << "no PNG at " << png;
  }
  // The frame holds the world, the HUD's text and the player's black gorilla.
  void ExpectWorldHudAndMonkey() const;
  Image image_;
};

TEST_F(ScreenshotTest, MatchShowsTheWorldTheHudAndAMonkeyAtHighAndLow) {
  // High draws every surface's detail and shadows, Low its own plainer programs. The tutorial is
  // marked done so the match itself is on screen, and the rating prompt left unarmed, as a first
  // start has it, so the second shot is not covered by it.
  for (const char* quality : {"2", "0"}) {
    SCOPED_TRACE(std::string("Graphics_Setting ") + quality);
    ASSERT_NO_FATAL_FAILURE(Shoot({{"Tutorial_0", "1"}, {"CanShowRate", "0"}, {"Graphics_Setting", quality}},
                                  {"--seconds", "10", "--scene", "Controller", "--role", "runner", "--arena", "0"}));
    ExpectWorldHudAndMonkey();
  }
}

void ScreenshotTest::ExpectWorldHudAndMonkey() const {
  ASSERT_EQ(image_.w, 1280);
  ASSERT_EQ(image_.h, 720);
  std::set<int> colours;
  for (size_t i = 0; i < image_.rgb.size(); i += 3 * 7)
    colours.insert(image_.rgb[i] << 16 | image_.rgb[i + 1] << 8 | image_.rgb[i + 2]);
  EXPECT_GT(colours.size(), 500u) << "the frame looks blank";

  // The score bar at the top centre: white clock digits and scores on a dark plate.
  const int textPixels = image_.Count(0.32f, 0.f, 0.68f, 0.15f, [](const unsigned char* p) {
    return (p[0] > 200 && p[1] > 200 && p[2] > 200) || (p[0] > 200 && p[1] > 160 && p[2] < 90);
  });
  EXPECT_GT(textPixels, 300) << "no text where the scores and clock are drawn";

  // The player's runner, a black gorilla like its side, where the camera looks: dark and grey,
  // unlike the green ground, the green shadows on it and the blue sky.
  const int fur = image_.Count(0.38f, 0.35f, 0.62f, 0.9f, [](const unsigned char* p) {
    return std::max({p[0], p[1], p[2]}) < 60 && std::abs(p[0] - p[1]) < 12 && std::abs(p[1] - p[2]) < 14;
  });
  EXPECT_GT(fur, 2000) << "no black gorilla in front of the camera";

  // The jungle's grass ground across the bottom of the frame, drawn by the arena's own program.
  const int grass = image_.Count(0.f, 0.8f, 1.f, 1.f, [](const unsigned char* p) {
    return p[1] > 140 && p[1] > p[0] + 40 && p[1] > p[2] + 40;
  });
  EXPECT_GT(grass, 60000) << "no grass under the monkey";
}

TEST_F(ScreenshotTest, RatingPromptCoversTheMainMenuOnASecondStart) {
  // Armed by an earlier start; offline machines would show the no-internet message first, which
  // the subscription flag leaves out.
  ASSERT_NO_FATAL_FAILURE(Shoot({{"CanShowRate", "1"}, {"SubscriptionOffer", "1"}}, {"--seconds", "4"}));
  ASSERT_EQ(image_.w, 1280);
  // "Rate Now" and "Later" in a row under the message; the unlabelled choice is the panel's close
  // cross in its top right corner.
  EXPECT_GT(image_.Count(0.32f, 0.6f, 0.48f, 0.68f, Yellow), 4000) << "no Rate Now button";
  EXPECT_GT(image_.Count(0.52f, 0.6f, 0.68f, 0.68f, Blue), 4000) << "no Later button";
  EXPECT_LT(image_.Count(0.7f, 0.6f, 0.84f, 0.68f, Blue), 100) << "a third button in the row";
  EXPECT_GT(image_.Count(0.76f, 0.33f, 0.8f, 0.4f, Blue), 800) << "no close button";
  EXPECT_GT(image_.Count(0.77f, 0.345f, 0.79f, 0.385f, White), 40) << "no cross on the close button";
  EXPECT_GT(image_.Count(0.35f, 0.3f, 0.65f, 0.38f, White), 300) << "no title";
  EXPECT_GT(image_.Count(0.25f, 0.43f, 0.75f, 0.49f, White), 300) << "no message";
}
}  // namespace
