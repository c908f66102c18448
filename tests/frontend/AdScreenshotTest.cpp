// Ads over the main menu in the built game under Xvfb: an interstitial over everything (the
// banner under its cover), then a banner and an MREC in their places beside the menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "frontend/Screenshot.h"
#include "frontend/ScreenshotFixture.h"

namespace {
using namespace screenshot;

class AdScreenshotTest : public testing::Test {
 protected:
  void SetUp() override {
    xvfb_ = XvfbRun();
    if (!xvfb_) GTEST_SKIP() << "xvfb-run is not installed; install xvfb to run the window test";
    ASSERT_TRUE(fs::exists(GameBinary())) << GameBinary();
    dir_ = fs::temp_directory_path() / ("quillfen-shot-ads-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  Image Shot(const std::string& ads, const std::string& seconds) {
    const std::string png = (dir_ / (ads + ".png")).string();
    EXPECT_EQ(RunGame(*xvfb_, {"--screenshot", png, "--seconds", seconds, "--scene", "MainMenu", "--show-ads", ads}),
              0);
    Image image = ReadPng(png);
    EXPECT_EQ(image.w, 1280) << png;
    return image;
  }
  std::optional<fs::path> xvfb_;
  fs::path dir_;
};

TEST_F(AdScreenshotTest, AnInterstitialAndABannerOverTheMainMenu) {
  const Image shot = Shot("interstitial,banner", "5");
  ASSERT_EQ(shot.h, 720);
  // The creative's red card in the middle, its left margin beside the picture free of text.
  const int card = shot.Count(0.195f, 0.3f, 0.225f, 0.7f,
                              [](const unsigned char* p) { return p[0] > 120 && p[1] < 60 && p[2] < 60; });
  EXPECT_GT(card, 0.9 * 0.03 * 0.4 * 1280 * 720) << "no interstitial card";
  // The close button's white cross at the top right, 5 s after the ad came up.
  const int cross = shot.Count(0.94f, 0.04f, 0.98f, 0.1f,
                               [](const unsigned char* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; });
  EXPECT_GT(cross, 20) << "no close button";
  // The green banner at the top centre, darkened under the interstitial's cover.
  const int banner =
      shot.Count(0.42f, 0.f, 0.58f, 0.05f, [](const unsigned char* p) { return p[1] > p[0] + 5 && p[1] > p[2] + 5; });
  EXPECT_GT(banner, 200) << "no banner under the cover";

  const Image views = Shot("banner,mrec", "3");
  ASSERT_EQ(views.h, 720);
  const int green = views.Count(0.42f, 0.f, 0.58f, 0.05f, [](const unsigned char* p) {
    return p[1] > 80 && p[1] > p[0] + 40 && p[1] > p[2] + 40;
  });
  EXPECT_GT(green, 1000) << "no banner at the top centre";
  // The purple MREC at the centre left, clear of the menu's buttons below it.
  const int mrec =
      views.Count(0.01f, 0.4f, 0.05f, 0.6f, [](const unsigned char* p) { return p[0] > 80 && p[2] > 70 && p[1] < 50; });
  EXPECT_GT(mrec, 0.8 * 0.04 * 0.2 * 1280 * 720) << "no MREC at the centre left";
  const int buttons = views.Count(0.03f, 0.88f, 0.17f, 0.95f, Blue);
  EXPECT_GT(buttons, 1000) << "the settings button is covered";
}
}  // namespace
