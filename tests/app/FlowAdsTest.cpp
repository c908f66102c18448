// The ads a player meets on the way round the loop, read from the flow's trace: the banner in the
// menus, an interstitial at play and at the result, the rewarded ad at the coin reward, and the
// 50 % policy of the bundled ad document across two rounds of one process.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AddIds.h"
#include "ads/AddsCalling.h"
#include "app/HeadlessFlow.h"
#include "app/HeadlessMatch.h"
#include "game/MatchTrace.h"
#include "platform/ads/CreativeAdNetwork.h"
#include "platform/ads/VastSamples.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/net/LoopbackServer.h"
#include "scenes/SceneList.h"

namespace {
using Marks = std::vector<std::string>;

// The trace's landmarks in order: "screen:<name>", "result", "show:<format>", "hide:<format>".
Marks Landmarks(const std::vector<std::string>& lines, std::size_t from = 0) {
  Marks marks;
  for (std::size_t i = from; i < lines.size(); ++i) {
    const auto e = nlohmann::json::parse(lines[i]);
    if (e["ev"] == "screen") marks.push_back("screen:" + e["name"].get<std::string>());
    if (e["ev"] == "result") marks.push_back("result");
    if (e["ev"] == "ad" && (e["what"] == "show" || e["what"] == "hide"))
      marks.push_back(e["what"].get<std::string>() + ":" + e["format"].get<std::string>());
  }
  return marks;
}

Marks::const_iterator Find(const Marks& marks, const std::string& mark) {
  return std::find(marks.begin(), marks.end(), mark);
}

// The full-screen ads shown between two landmarks ("interstitial", "rewarded,app_open"), or "none".
std::string FullScreenBetween(const Marks& marks, const std::string& after, const std::string& before) {
  auto from = Find(marks, after), to = before.empty() ? marks.end() : Find(marks, before);
  if (from == marks.end() || to < from) return "missing " + after + " or " + before;
  std::string shown;
  for (auto it = from; it != to; ++it)
    if (it->starts_with("show:") && *it != "show:banner") shown += (shown.empty() ? "" : ",") + it->substr(5);
  return shown.empty() ? "none" : shown;
}

bool BannerUpAtTheEnd(const Marks& marks) {
  auto last = std::find_if(marks.rbegin(), marks.rend(), [](const std::string& m) { return m.ends_with(":banner"); });
  return last != marks.rend() && *last == "show:banner";
}

class FlowAdsTest : public testing::Test {
 protected:
  FlowAdsTest() : lines(MatchTrace::Get().CaptureLines()) {
    RegisterGameScenes(engine.scenes());
    Random::InitState(4);
    TraceScenesAndPrefs(engine);
  }
  ~FlowAdsTest() override { Debug::SetLogEnabled(true); }
  Marks Round() {
    const std::size_t from = lines.size();
    const FlowSummary summary = RunFlow(engine, 4);
    EXPECT_TRUE(summary.ok()) << summary.failure;
    return Landmarks(lines, from);
  }
  Engine engine;
  const std::vector<std::string>& lines;
};

TEST_F(FlowAdsTest, TheFirstRoundShowsAnInterstitialAtPlayAndResultAndTheRewardedAdAtTheCoinReward) {
  const Marks marks = Round();
  EXPECT_EQ(FullScreenBetween(marks, "screen:MainMenu", "screen:CharacterSelection"), "interstitial");
  EXPECT_EQ(FullScreenBetween(marks, "screen:RunnerCharacterSelected", "screen:Skin_1_Purchased"), "rewarded");
  // The second request of the process (the arena) is dropped under the document's 50 %; the
  // app-open ad of the start (9 s in, once "Show_Ads" is set) meets the flow in the match.
  EXPECT_EQ(FullScreenBetween(marks, "screen:Enivoronment_0_Selected", "result"), "app_open");
  EXPECT_EQ(FullScreenBetween(marks, "result", ""), "interstitial");
  // Every full-screen ad was closed through its button before the flow went on.
  EXPECT_EQ(std::count(marks.begin(), marks.end(), "show:interstitial"),
            std::count(marks.begin(), marks.end(), "hide:interstitial"));
  EXPECT_EQ(std::count(marks.begin(), marks.end(), "show:rewarded"),
            std::count(marks.begin(), marks.end(), "hide:rewarded"));
  EXPECT_TRUE(BannerUpAtTheEnd(marks)) << "no banner back in the main menu";
}

TEST_F(FlowAdsTest, TheSecondRoundTakesTheOtherHalfOfTheRequestsAndKeepsTheBannerInTheMenus) {
  Round();
  const Marks marks = Round();
  EXPECT_EQ(FullScreenBetween(marks, "screen:MainMenu", "screen:CharacterSelection"), "none");
  EXPECT_EQ(FullScreenBetween(marks, "screen:RunnerCharacterSelected", "screen:Enivoronment_0_Selected"), "rewarded");
  EXPECT_EQ(FullScreenBetween(marks, "screen:Enivoronment_0_Selected", "result"), "interstitial");
  EXPECT_EQ(FullScreenBetween(marks, "result", ""), "none");
  // The banner stays up through the menus; only the match HUD takes it down.
  auto firstHide = Find(marks, "hide:banner");
  EXPECT_GT(firstHide, Find(marks, "screen:Enivoronment_0_Selected"));
  EXPECT_TRUE(BannerUpAtTheEnd(marks));
}
// An ad server whose every ad carries 5,000 Impression addresses that never answer: the loop goes
// round as it does on the house network, telling the first few of each full-screen ad shown (a
// handful at a time; a slow run sees some time out and the next start).
TEST_F(FlowAdsTest, AnAdServerWithThousandsOfTrackersThatNeverAnswerHoldsUpNothing) {
  LoopbackServer server;
  server.Held("/hang", "");
  server.Serve("/vast/ad.xml", VastWithImpressions(server.Url("/hang"), 5000, server.Url("/image.png")), 200,
               "application/xml");
  server.Serve("/image.png", SolidPng(4, 4), 200, "image/png");
  AddIds::Init();
  AddIds::AdServer = server.Url("/vast/ad.xml");
  Debug::SetLogEnabled(false);
  const FlowSummary summary = RunFlow(engine, 4);
  AddIds::ResetToBuiltIn();
  EXPECT_TRUE(summary.ok()) << summary.failure;
  EXPECT_GT(server.Hits("/vast/ad.xml"), 0);
  const Marks marks = Landmarks(lines);
  const auto shown = std::count_if(marks.begin(), marks.end(), [](const std::string& m) {
    return m.starts_with("show:") && m != "show:banner";  // views tell no impressions
  });
  EXPECT_GT(shown, 0);
  EXPECT_GT(server.Hits("/hang"), 0);
  EXPECT_LE(server.Hits("/hang"), static_cast<int>(shown * CreativeAdNetwork::kMaxTrackersPerEvent));
}
}  // namespace
