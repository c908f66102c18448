// A match screenshot from the built game under Xvfb and Mesa's software renderer: not blank, the
// HUD's scores and clock drawn as text, a monkey in front of the camera.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>

#include "frontend/Screenshot.h"

namespace {
using namespace screenshot;

class ScreenshotTest : public testing::Test {
 protected:
  void SetUp() override {
    auto xvfb = XvfbRun();
    if (!xvfb) GTEST_SKIP() << "xvfb-run is not installed; install xvfb to run the window test";
    ASSERT_TRUE(fs::exists(GameBinary())) << GameBinary();
    dir_ = fs::temp_directory_path() / ("quillfen-shot-match-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    const std::string data = dir_.string(), png = (dir_ / "match.png").string();
    // The tutorial is marked done so the match itself is on screen.
    ASSERT_EQ(Spawn({GameBinary().string(), "--data-dir", data, "prefs", "set", "Tutorial_0", "1"}, {}), 0);
    ASSERT_EQ(RunGame(*xvfb, {"--data-dir", data, "--seed", "3", "--screenshot", png, "--seconds", "10", "--scene",
                              "Controller", "--role", "runner", "--arena", "0"}),
              0);
    image_ = ReadPng(png);
    ASSERT_GT(image_.w, 0) << "no PNG at " << png;
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  fs::path dir_;
  Image image_;
};

TEST_F(ScreenshotTest, MatchShowsTheWorldTheHudAndAMonkey) {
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

  // The player's brown monkey, where the camera looks: red over green over blue, unlike the
  // green ground and the blue sky.
  const int fur = image_.Count(0.38f, 0.35f, 0.62f, 0.9f, [](const unsigned char* p) {
    return p[0] > p[1] + 15 && p[1] > p[2] + 10 && p[0] > 60;
  });
  EXPECT_GT(fur, 2000) << "no monkey in front of the camera";
}
}  // namespace
