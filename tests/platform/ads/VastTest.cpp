// The VAST network: the parser's cases as a table, then whole loads from a loopback ad server,
// with wrapper chains, failures and tracking addresses told exactly once.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/ads/AdNetworkFixture.h"
#include "platform/ads/VastAdNetwork.h"
#include "platform/ads/VastDocument.h"
#include "platform/ads/VastSamples.h"
#include "platform/core/Debug.h"
#include "platform/net/LoopbackServer.h"
#include "platform/ui/Image.h"

namespace {
// Builds small VAST documents as strings, parses some directly and serves the rest from a loopback
// server to a VastAdNetwork. In the network tests a path under /vast stands for a unit, the server
// holds the answer, and Load leads to an event appended to the fixture's list. Nothing arrives by
// itself: a test has to pump HttpClient and engine frames in turn until the event or the tracker
// hits are there. Answers must be registered on the server before the load that asks for them.
// Tracker calls are judged by the server's hit counts per path.
std::string InLine(const std::string& base, const std::string& creative = "NonLinear") {
  // Any value other than "NonLinear" gives the companion form, which has no tracking events or
  // click tracking.
  const bool nonLinear = creative == "NonLinear";
  // The image address is padded with spaces inside its CDATA on purpose: the parser test expects
  // it back without them.
  const std::string body =
      nonLinear ? "<NonLinearAds><TrackingEvents><Tracking event=\"start\">" + base +
                      "/start</Tracking>"
                      "<Tracking event=\"complete\">" +
                      base +
                      "/complete</Tracking></TrackingEvents>"
                      "<NonLinear><StaticResource creativeType=\"image/png\"><![CDATA[ " +
                      base +
                      "/image.png ]]></StaticResource>"
                      "<NonLinearClickThrough>https://example.com/landing</NonLinearClickThrough>"
                      "<NonLinearClickTracking>" +
                      base + "/click</NonLinearClickTracking></NonLinear></NonLinearAds>"
                : "<CompanionAds><Companion width=\"300\" height=\"250\"><StaticResource creativeType=\"image/jpeg\">" +
                      base +
                      "/c.jpg</StaticResource><CompanionClickThrough>https://example.com/c</CompanionClickThrough>"
                      "</Companion></CompanionAds>";
  return "<VAST version=\"4.2\"><Ad id=\"1\"><InLine><AdSystem>test</AdSystem><AdTitle>Banana Rush</AdTitle>"
         "<Impression><![CDATA[" +
         base + "/impression]]></Impression><Creatives><Creative>" + body +
         "</Creative></Creatives></InLine></Ad></VAST>";
}

// The level number goes into the impression path, so a test can tell from the hits which wrapper
// of a chain was told: n = 3 gives base/w3.
std::string Wrapper(const std::string& base, const std::string& next, int n) {
  return "<VAST version=\"4.0\"><Ad><Wrapper><AdSystem>w</AdSystem><VASTAdTagURI>" + next +
         "</VASTAdTagURI>"
         "<Impression>" +
         base + "/w" + std::to_string(n) + "</Impression></Wrapper></Ad></VAST>";
}

// The table checks the kind and part of the reason for one document per row; the lines after it
// check the fields of a complete ad.
TEST(VastDocumentTest, TheParsersCases) {
  using Kind = VastParse::Kind;
  struct Case {
    const char* name;
    std::string text;
    Kind kind;
    const char* reason;  // a part of it
  };
  const std::string base = "https://t.example.com";
  // The binary row passes its length, 4, because a string built from the bare literal would end at
  // the leading zero byte. The wrapper whose address is a single space must count as having none.
  const Case cases[] = {
      {"not XML", "<VAST><Ad>", Kind::Error, "malformed VAST"},
      {"binary", std::string("\0\x01\xff<", 4), Kind::Error, "malformed VAST"},
      {"not VAST", "<html><body/></html>", Kind::Error, "not a VAST document"},
      {"empty", "<VAST version=\"4.0\"/>", Kind::Empty, "empty VAST"},
      {"empty with an error address", "<VAST><Error>https://e.example.com</Error></VAST>", Kind::Empty, "error"},
      {"wrapper without address", "<VAST><Ad><Wrapper><VASTAdTagURI> </VASTAdTagURI></Wrapper></Ad></VAST>",
       Kind::Error, "without a VASTAdTagURI"},
      {"neither", "<VAST><Ad><Other/></Ad></VAST>", Kind::Error, "neither InLine nor Wrapper"},
      {"wrapper to a local file",
       "<VAST><Ad><Wrapper><VASTAdTagURI>file:///etc/hosts</VASTAdTagURI></Wrapper></Ad></VAST>", Kind::Error,
       "not an http(s) address"},
      {"a video only", "<VAST><Ad><InLine><Creatives><Creative><Linear/></Creative></Creatives></InLine></Ad></VAST>",
       Kind::Error, "no static image"},
      {"a non-linear image", InLine(base), Kind::Ad, ""},
      {"a companion image", InLine(base, "Companion"), Kind::Ad, ""},
  };
  for (const Case& c : cases) {
    const VastParse p = ParseVast(c.text);
    // These are EXPECTs, so a failing row still lets the later rows run, and the row's name in the
    // message tells which one it was.
    EXPECT_EQ(p.kind, c.kind) << c.name;
    EXPECT_NE(p.reason.find(c.reason), std::string::npos) << c.name << ": " << p.reason;
  }
  const VastAd ad = ParseVast(InLine(base)).ad;
  EXPECT_EQ(ad.title, "Banana Rush");
  // Served as " <base>/image.png " within CDATA, so this also proves that the surrounding spaces
  // are trimmed.
  EXPECT_EQ(ad.imageUrl, base + "/image.png");
  EXPECT_EQ(ad.clickThrough, "https://example.com/landing");
  // Comparing whole vectors checks the number of addresses as well as their text; a duplicate
  // entry would fail here.
  EXPECT_EQ(ad.impressions, std::vector<std::string>{base + "/impression"});
  EXPECT_EQ(ad.starts, std::vector<std::string>{base + "/start"});
  EXPECT_EQ(ad.completes, std::vector<std::string>{base + "/complete"});
  EXPECT_EQ(ad.clickTrackings, std::vector<std::string>{base + "/click"});
  EXPECT_EQ(ParseVast(InLine("file:///etc")).kind, Kind::Error);  // only web addresses count
  // 20,000 opening brackets in a row must come back as an ordinary Error result; the parser has to
  // get through such input without running out of stack.
  const std::string deep = "<VAST><Ad><InLine>" + std::string(20000, '<') + "</InLine></Ad></VAST>";
  EXPECT_EQ(ParseVast(deep).kind, Kind::Error);
}

// Joins a loopback server and an installed network. Tests register answers, call LoadAndWait, then
// Show, and use Settle before they count hits.
class VastNetworkTest : public AdNetworkFixture<VastAdNetwork> {
 protected:
  // The unit replaces {unit}, so unit "u1" is fetched from /vast/u1.xml. Three of the limits are
  // relied on below: 0.4 s before a load times out, 1048576 bytes per answer, and 5 wrappers in a
  // chain.
  VastNetworkTest() : net(Install(server.Url("/vast/{unit}.xml"))) { net.limits = {1, 0.4, 1024 * 1024, 5}; }

  // Loads the unit and pumps until it is reported (10 s of wall time at most).
  const AdEvent& LoadAndWait(AdFormat format, const std::string& unit) {
    // The count is taken before Load, so an event reported from within Load itself is noticed too.
    const std::size_t before = events.size();
    net.Load(format, unit);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Wall time bounds the loop because the network works in real time, whatever the engine's
    // clock says.
    while (events.size() == before && std::chrono::steady_clock::now() < giveUp) {
      HttpClient::current().Wait(20);
      Frame();
    }
    EXPECT_GT(events.size(), before) << unit;
    // This refers to the element inside the event list, so callers read it before they do anything
    // that could add another event.
    return events.back();
  }
  // Pumps until the tracker requests have gone out.
  void Settle(const std::string& path, int hits) {
    // Running out of time is not reported here; the caller's own check of the hits shows it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.Hits(path) < hits && std::chrono::steady_clock::now() < giveUp) {
      HttpClient::current().Wait(20);
      Frame();
    }
    // Five more rounds after the wanted count give a surplus request time to arrive. Without them
    // a tracker told twice could still pass an exact check for one hit.
    for (int i = 0; i < 5; ++i) {
      HttpClient::current().Wait(20);
      Frame();
    }
  }

  // Must stay declared above net: members are initialised in declaration order, and net's
  // initialiser asks the server for its address.
  LoopbackServer server;
  VastAdNetwork& net;
};

TEST_F(VastNetworkTest, AnInLineAdIsShownAndEveryTrackerToldOnce) {
  const std::string base = server.Url("/t");
  server.Serve("/vast/u1.xml", InLine(base), 200, "application/xml");
  for (const char* t : {"/t/impression", "/t/start", "/t/complete", "/t/click"}) server.Serve(t, "");
  // Width and height differ so that swapping them would show in the pixel checks below.
  server.Serve("/t/image.png", SolidPng(4, 3), 200, "image/png");
  const AdEvent& loaded = LoadAndWait(AdFormat::Interstitial, "u1");
  ASSERT_EQ(loaded.kind, AdEventKind::Loaded) << loaded.error.message;
  EXPECT_EQ(loaded.info.networkName, "vast");
  net.Show(AdFormat::Interstitial, "u1");
  Frame();
  ASSERT_TRUE(GameObject::Find("AdOverlay"));
  GameObject* image = GameObject::Find("AdImage");
  ASSERT_TRUE(image);
  const auto& pixels = image->GetComponent<Image>()->sprite->pixels;
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 4);
  EXPECT_EQ(pixels->height, 3);
  ASSERT_TRUE(Press("AdCreative"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/landing"});
  engine.RunFor(2.1);
  ASSERT_TRUE(Press("AdCloseButton"));
  // Waits for the complete tracker; the extra rounds in Settle also give the other trackers time
  // before all four are checked for exactly one hit.
  Settle("/t/complete", 1);
  for (const char* t : {"/t/impression", "/t/start", "/t/complete", "/t/click"}) EXPECT_EQ(server.Hits(t), 1) << t;
  // Showing the ad must use what was loaded and not fetch the document again.
  EXPECT_EQ(server.Hits("/vast/u1.xml"), 1);
}

TEST_F(VastNetworkTest, AWrapperChainUpToFiveDeep) {
  const std::string base = server.Url("/t");
  // Only this tracker gets an answer. The hits on /t/w5 and /t/impression are counted all the
  // same, since the server counts requests by path whether or not it has something to serve.
  server.Serve("/t/w1", "");
  // Five wrappers (ok.xml, then /w/2 to /w/5), then the ad.
  for (int i = 2; i <= 5; ++i)
    server.Serve("/w/" + std::to_string(i),
                 Wrapper(base, server.Url(i == 5 ? "/inline" : "/w/" + std::to_string(i + 1)), i));
  // The chain is ok.xml, /w/2, /w/3, /w/4, /w/5, /inline: exactly the five wrappers the limit
  // allows, so one fewer allowed would fail the load.
  server.Serve("/inline", InLine(base));
  server.Serve("/t/image.png", SolidPng(4, 3), 200, "image/png");
  server.Serve("/vast/ok.xml", Wrapper(base, server.Url("/w/2"), 1));
  const AdEvent& ok = LoadAndWait(AdFormat::Rewarded, "ok");
  EXPECT_EQ(ok.kind, AdEventKind::Loaded) << ok.error.message;
  net.Show(AdFormat::Rewarded, "ok");
  Settle("/t/w1", 1);
  EXPECT_EQ(server.Hits("/t/w1"), 1);  // the first wrapper's impression
  EXPECT_EQ(server.Hits("/t/w5"), 1);
  EXPECT_EQ(server.Hits("/t/impression"), 1);
  net.presenter().Close();
  Frame();

  // A wrapper that names itself: the sixth wrapper in a row ends the chain.
  server.Serve("/vast/loop.xml", Wrapper(base, server.Url("/vast/loop.xml"), 9));
  const AdEvent& loop = LoadAndWait(AdFormat::Interstitial, "loop");
  EXPECT_EQ(loop.kind, AdEventKind::LoadFailed);
  EXPECT_EQ(loop.error.message, "VAST wrapper chain deeper than 5");
  // Five wrappers are followed and the sixth is fetched before the depth is found to be exceeded,
  // which makes six requests. The same address is requested anew each time.
  EXPECT_EQ(server.Hits("/vast/loop.xml"), 6);
}

TEST_F(VastNetworkTest, FailuresAreLoadFailuresWithAClearText) {
  server.Serve("/vast/empty.xml", "<VAST version=\"4.0\"/>");
  // Nothing is served under /gone, so the document is fine and the load fails only at the picture,
  // with a 404.
  server.Serve("/vast/no-image.xml", InLine(server.Url("/gone")));
  server.Serve("/vast/bad-image.xml", InLine(server.Url("/bad")));
  // Starts with a GIF signature but holds no picture, so looking at the first bytes is not enough
  // to accept it.
  server.Serve("/bad/image.png", "GIF89a but not really");
  server.Serve("/vast/broken.xml", "<VAST><Ad><InLine>");
  server.Serve("/vast/missing.xml", "not here", 404);
  server.Serve("/vast/error.xml", "oops", 500);
  // The filler alone is 10 bytes over the limit of 1048576, and the XML is well formed, so size is
  // what must stop it.
  server.Serve("/vast/huge.xml", "<VAST>" + std::string(1024 * 1024 + 10, ' ') + "</VAST>");
  // Points at itself, so only a limit on the number of redirects ends the request.
  server.Redirect("/vast/redirect.xml", "/vast/redirect.xml");
  // The request is accepted but left without an answer, so the 0.4 s limit has to end it.
  server.Held("/vast/never.xml", "<VAST/>");
  struct Case {
    const char* unit;
    const char* error;
  };
  for (const Case& c :
       {Case{"empty", "no fill: no ad (empty VAST)"}, Case{"broken", "malformed VAST"},
        Case{"missing", "HTTP status 404"}, Case{"error", "HTTP status 500"}, Case{"huge", "larger than 1048576 bytes"},
        Case{"redirect", "redirects"}, Case{"never", "Timeout"}, Case{"nothing-served", "HTTP status 404"},
        Case{"no-image", "VAST image request failed: HTTP status 404"},
        Case{"bad-image", "the VAST image is not a PNG, JPEG or GIF"}}) {
    const AdEvent& e = LoadAndWait(AdFormat::Interstitial, c.unit);
    EXPECT_EQ(e.kind, AdEventKind::LoadFailed) << c.unit;
    EXPECT_NE(e.error.message.find(c.error), std::string::npos) << c.unit << ": " << e.error.message;
    // A failed load must leave nothing behind that could be shown.
    EXPECT_FALSE(net.IsReady(AdFormat::Interstitial, c.unit));
  }
  net.OpenDebugger();
  const auto rows = net.DebuggerRows();
  // One row for each of the ten units tried above; a new case in the list changes this number.
  EXPECT_EQ(rows.size(), 10u);
}

// A headless run's clock races ahead of the network; a load's latency is the time it took.
TEST_F(VastNetworkTest, ALoadThatTimesOutReportsTheTimeItTook) {
  server.Held("/vast/slow.xml", "<VAST/>");
  const std::size_t before = events.size();
  net.Load(AdFormat::Interstitial, "slow");
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (events.size() == before && std::chrono::steady_clock::now() < giveUp) {
    HttpClient::current().Wait(20);
    // This is why LoadAndWait is not used. A latency taken from the engine's clock would be at
    // least 60000 ms after one frame and break the upper bound below.
    engine.Step(60.0);  // a minute of the engine's real time per frame
  }
  ASSERT_GT(events.size(), before);
  EXPECT_EQ(events.back().kind, AdEventKind::LoadFailed);
  EXPECT_GE(events.back().error.latencyMillis, 300);  // about the 0.4 s limit
  EXPECT_LT(events.back().error.latencyMillis, 10000) << events.back().error.ToString();
}

// An ad with 5,000 Impression addresses that never answer: the first few per event are told, a
// handful at a time, and the next ad still loads while they hang.
TEST_F(VastNetworkTest, ManyTrackersThatNeverAnswerAreCappedAndHoldUpNoLoad) {
  const std::string base = server.Url("/t");
  std::string impressions;
  for (int i = 0; i < 5000; ++i)
    impressions += "<Impression>" + server.Url("/hang?n=" + std::to_string(i)) + "</Impression>";
  std::string many = InLine(base);
  // The hanging addresses go in front of the ad's own impression, making 5,001 in document order
  // with the answering one last.
  many.insert(many.find("<Impression>"), impressions);
  server.Held("/hang", "");
  server.Serve("/vast/many.xml", many, 200, "application/xml");
  server.Serve("/vast/next.xml", InLine(base), 200, "application/xml");
  server.Serve("/t/image.png", SolidPng(4, 3), 200, "image/png");
  for (const char* t : {"/t/impression", "/t/start"}) server.Serve(t, "");
  ASSERT_EQ(LoadAndWait(AdFormat::Interstitial, "many").kind, AdEventKind::Loaded);

  // Has to exist before Show, which is when the dropped addresses are logged.
  LogCapture log;
  net.Show(AdFormat::Interstitial, "many");
  Frame();
  // Showing tells two events, impression and start, and each may queue at most
  // kMaxTrackersPerEvent requests.
  EXPECT_LE(HttpClient::current().active(), 2 * CreativeAdNetwork::kMaxTrackersPerEvent);
  // 5001 - 4981 = 20 impression addresses are kept.
  EXPECT_TRUE(log.Contains("4981 of 5001 addresses dropped")) << "impressions: 5,000 hanging and one answered";
  const AdEvent& next = LoadAndWait(AdFormat::Rewarded, "next");
  EXPECT_EQ(next.kind, AdEventKind::Loaded) << next.error.message;
  // The hanging trackers hold background slots only, never more at once.
  EXPECT_LE(server.Hits("/hang"), static_cast<int>(HttpClient::kMaxBackground));
  // Guards the upper bound above: it would also hold if no tracker had been sent at all.
  EXPECT_GT(server.Hits("/hang"), 0);
}

// Both places of {unit} are filled in, and an address without the placeholder comes back
// unchanged, so its units share one document.
TEST(VastAddressTest, TheUnitGoesIntoTheServerAddress) {
  EXPECT_EQ(VastAdNetwork("https://ads.example.com/vast/{unit}.xml?u={unit}").UnitAddress("ab12"),
            "https://ads.example.com/vast/ab12.xml?u=ab12");
  EXPECT_EQ(VastAdNetwork("https://ads.example.com/one.xml").UnitAddress("ab12"), "https://ads.example.com/one.xml");
}
}  // namespace
