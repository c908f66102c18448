// The ads test panel in the built game under Xvfb: its buttons and the document's status line,
// the listing of the ad configuration, and the mediation debugger its button opens.
#include <string>
#include <vector>

#include "frontend/ScreenshotFixture.h"

namespace {
using namespace screenshot;

class AdsTestPanelScreenshotTest : public ScreenshotFixture {
 protected:
  // The panel after `seconds`, with the presses given; a first start, so no rating prompt.
  Image Shot(const std::string& name, const std::string& seconds, const std::vector<std::string>& more = {}) {
    const std::string png = (dir_ / (name + ".png")).string();
    std::vector<std::string> args = {
        "--data-dir", (dir_ / name).string(), "--screenshot", png, "--seconds", seconds, "--scene", "AdsTest"};
    args.insert(args.end(), more.begin(), more.end());
    EXPECT_EQ(RunGame(*xvfb_, args), 0);
    Image image = ReadPng(png);
    EXPECT_EQ(image.w, 1280) << png;
    return image;
  }
};

TEST_F(AdsTestPanelScreenshotTest, ThePanelShowsItsButtonsTheBannerTypeAndTheDocumentStatus) {
  const Image shot = Shot("panel", "3");
  ASSERT_EQ(shot.h, 720);
  // A grid of yellow and blue buttons right of the MREC's place and under the banner's.
  EXPECT_GT(shot.Count(0.23f, 0.16f, 0.4f, 0.25f, Yellow), 8000) << "no Show Banner button";
  EXPECT_GT(shot.Count(0.41f, 0.16f, 0.58f, 0.25f, Blue), 8000) << "no Hide Banner button";
  EXPECT_EQ(shot.Count(0.f, 0.36f, 0.19f, 0.64f, Yellow) + shot.Count(0.f, 0.36f, 0.19f, 0.64f, Blue), 0)
      << "a button where the MREC view comes";
  // The banner type's name in green on its button, and "Json is Loaded !" in green, bottom left.
  auto markupGreen = [](const unsigned char* p) { return p[1] > 90 && p[1] > p[0] + 40 && p[1] > p[2] + 40; };
  EXPECT_GT(shot.Count(0.68f, 0.18f, 0.77f, 0.23f, markupGreen), 100) << "no banner type";
  EXPECT_GT(shot.Count(0.01f, 0.9f, 0.17f, 0.96f, Green), 300) << "no document status";
}

TEST_F(AdsTestPanelScreenshotTest, TheListingShowsTheTextFieldsOfTheAdConfiguration) {
  const Image shot = Shot("ids", "3", {"--press", "ShowAddIdsButton"});
  ASSERT_EQ(shot.h, 720);
  // Field names in green at the left of each row, values in white after them.
  EXPECT_GT(shot.Count(0.06f, 0.2f, 0.25f, 0.85f, Green), 2000) << "no field names";
  EXPECT_GT(shot.Count(0.15f, 0.2f, 0.5f, 0.85f, White), 2000) << "no values";
  EXPECT_EQ(shot.Count(0.23f, 0.16f, 0.4f, 0.25f, Yellow), 0) << "the panel's buttons show through";
}

TEST_F(AdsTestPanelScreenshotTest, TheDebuggerButtonOpensTheMediationDebugger) {
  // Pressed once the four full-screen units have loaded.
  const Image shot = Shot("debugger", "3", {"--press", "DebuggerButton@2"});
  ASSERT_EQ(shot.h, 720);
  EXPECT_GT(shot.Count(0.38f, 0.29f, 0.62f, 0.35f, White), 300) << "no title";
  EXPECT_GT(shot.Count(0.07f, 0.36f, 0.45f, 0.61f, White), 2000) << "no rows of units";
  EXPECT_GT(
      shot.Count(0.23f, 0.28f, 0.4f, 0.7f, [](const unsigned char* p) { return p[0] < 60 && p[1] < 60 && p[2] < 60; }),
      15000)
      << "no dark panel over the buttons";
}
}  // namespace
