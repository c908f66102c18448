// The remote ad document: its edge cases through the real fetch (file addresses), the loopback
// server's failures, and the values of each entry reaching AddIds and the policy.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "ads/AdIdsDocument.h"
#include "ads/AdsFixture.h"
#include "ads/AppLovinAdsManager.h"
#include "platform/TestEnvironment.h"
#include "platform/core/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"

namespace {
class AdsProviderTest : public AdsFixture {
 protected:
  AdsProviderTest() {
    adapter = &GameObject::Create("Ads").AddComponent<AppLovinAdsManager>();
    // Copied as strings before a fetch can change AddIds, so the tests can compare with the
    // starting values later.
    builtIn = {AddIds::AppLovinInterstitialId, AddIds::AppLovinBannerId};
  }

  // Fetches `link` with the given limits until the fetch ends (10 s of wall time at most).
  void Fetch(const std::string& link, HttpLimits limits = {}) {
    // The address is in place before the provider exists, and its limits are set before the first
    // frame runs.
    AddIds::JsonLink = link;
    GameObject::Create("Provider").AddComponent<AdsProvider>().limits = limits;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Is_JsonLoaded is static and stays true once a fetch has ended. A test that fetches more than
    // once has to set it to false first, or this loop ends at once and the checks see the state of
    // the earlier fetch.
    while (!AdsProvider::Is_JsonLoaded && std::chrono::steady_clock::now() < giveUp) {
      HttpClient::current().Wait(20);
      Frame();
    }
    // A failed ASSERT leaves only this helper, so the calling test goes on with its own checks.
    ASSERT_TRUE(AdsProvider::Is_JsonLoaded);
  }
  void FetchBody(const std::string& body) {
    const auto file = dir.path() / "document.json";
    // The unnamed stream is destroyed at the end of this statement, which closes the file, so the
    // whole body is on disk before the fetch reads it.
    std::ofstream(file) << body;
    Fetch("file://" + file.string());
  }
  bool Reloading() const { return static_cast<bool>(adapter->LoadingCoroutine); }

  TempFolder dir;
  AppLovinAdsManager* adapter = nullptr;
  std::pair<std::string, std::string> builtIn;  // interstitial, banner
};

TEST_F(AdsProviderTest, TheDocumentsEntriesAsATable) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> policy;  // the policy calls, in order
    std::function<void(const std::pair<std::string, std::string>& builtIn)> ids;
    // An accepted entry without a usable ad_miss_count sets the count to 0, while a document
    // without entries leaves the built-in 1. The text "2147483648" is one above the largest 32-bit
    // int and also ends as 0.
    int missCount;
    // True where the document is accepted and has at least one entry, even an entry that is just
    // the number 5.
    bool reloads;
  };
  auto unchanged = [](const auto& b) {
    EXPECT_EQ(AddIds::AppLovinInterstitialId, b.first);
    EXPECT_EQ(AddIds::AppLovinBannerId, b.second);
  };
  const Case cases[] = {
      {"empty array", R"({"Android": []})", {}, unchanged, 1, false},
      {"no Android key", R"({"iOS": [{"AppLovinBannerId": "x"}]})", {}, unchanged, 1, false},
      {"only Disable_Ads",
       R"({"Android": [{"Disable_Ads": "YES"}]})",
       {"percentage <none>", "status YES"},
       unchanged,
       0,
       true},
      {"50 as a number",
       R"({"Android": [{"Ads_Percentage": 50}]})",
       {"percentage 50", "status <none>"},
       unchanged,
       0,
       true},
      {"50 and a space",
       R"({"Android": [{"Ads_Percentage": "50 "}]})",
       {"percentage 50 ", "status <none>"},
       unchanged,
       0,
       true},
      {"50%", R"({"Android": [{"Ads_Percentage": "50%"}]})", {"percentage 50%", "status <none>"}, unchanged, 0, true},
      {"two entries",
       R"({"Android": [{"AppLovinBannerId": "bbbbbbbbbbbbbbbb", "Ads_Percentage": "50"},
                       {"AppLovinInterstitialId": "iiiiiiiiiiiiiiii"}]})",
       {"percentage 50", "status <none>", "percentage <none>", "status <none>"},
       [](const auto&) {
         // Each entry changes only the ids it carries. The banner id from the first entry
         // therefore survives the second, although the second entry's missing percentage is still
         // passed to the policy.
         EXPECT_EQ(AddIds::AppLovinInterstitialId, "iiiiiiiiiiiiiiii");
         EXPECT_EQ(AddIds::AppLovinBannerId, "bbbbbbbbbbbbbbbb");
       },
       0,
       true},
      {"empty banner id",
       R"({"Android": [{"AppLovinBannerId": ""}]})",
       {"percentage <none>", "status <none>"},
       [](const auto& b) {
         // An id that is present but empty is taken over as it is; only an absent one leaves the
         // old value standing.
         EXPECT_EQ(AddIds::AppLovinBannerId, "");
         EXPECT_EQ(AddIds::AppLovinInterstitialId, b.first);
       },
       0,
       true},
      {"miss count",
       R"({"Android": [{"ad_miss_count": "7"}]})",
       {"percentage <none>", "status <none>"},
       unchanged,
       7,
       true},
      {"miss count as a number",
       R"({"Android": [{"ad_miss_count": 3}]})",
       {"percentage <none>", "status <none>"},
       unchanged,
       3,
       true},
      {"miss count too big",
       R"({"Android": [{"ad_miss_count": "2147483648"}]})",
       {"percentage <none>", "status <none>"},
       unchanged,
       0,
       true},
      {"an entry that is not an object",
       R"({"Android": [5]})",
       {"percentage <none>", "status <none>"},
       unchanged,
       0,
       true},
      {"not JSON", "<html>moved</html>", {}, unchanged, 1, false},
      {"Android not an array", R"({"Android": {"AppLovinBannerId": "x"}})", {}, unchanged, 1, false},
      {"nested too deeply",
       R"({"Android": [{"AppLovinBannerId": )" + std::string(100, '[') + std::string(100, ']') + "}]}",
       {},
       unchanged,
       1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AddIds::ResetToBuiltIn();
    AdsProvider::Is_JsonLoaded = false;
    // The routine is stopped and its handle cleared, since a handle left by the row before would
    // make Reloading() true for a document that starts no reload.
    adapter->StopAllCoroutines();
    adapter->LoadingCoroutine = {};
    policy.calls.clear();
    FetchBody(c.body);
    EXPECT_EQ(policy.calls, c.policy);
    c.ids(builtIn);
    EXPECT_EQ(AddIds::AdsMissCount, c.missCount);
    EXPECT_EQ(Reloading(), c.reloads);
  }
}

TEST_F(AdsProviderTest, AFailedFetchChangesNothingAndStillEnds) {
  LoopbackServer server;
  // The id contains letters that are no hex digits and must still arrive, so a fetched id is not
  // held to the form of the built-in ones.
  server.Serve("/ok.json", R"({"Android": [{"AppLovinBannerId": "from-the-server!"}]})", 200, "application/json");
  // This body and the next are valid JSON, so it is the status code that has to make the fetch
  // fail.
  server.Serve("/missing.json", "{}", 404);
  server.Serve("/error.json", "{}", 500);
  server.Serve("/huge.json", R"({"Android": [)" + std::string(2 * 1024 * 1024, ' ') + "]}");
  server.Held("/never.json", "{}");
  // The 1 MiB in third place is half of the 2 MiB of blanks in /huge.json. The short times let the
  // held address fail well within the ten seconds that Fetch allows.
  const HttpLimits shortWait{1, 0.3, 1024 * 1024, 5};
  for (const char* path : {"/missing.json", "/error.json", "/huge.json", "/never.json"}) {
    SCOPED_TRACE(path);
    AdsProvider::Is_JsonLoaded = false;
    log.lines();
    Fetch(server.Url(path), shortWait);
    EXPECT_EQ(AddIds::AppLovinBannerId, builtIn.second);
    EXPECT_TRUE(policy.calls.empty());
    EXPECT_TRUE(log.Contains("the ad document could not be fetched"));
  }
  AdsProvider::Is_JsonLoaded = false;
  // After four failures on the same server a good document must still get through, which shows
  // that a failure leaves nothing blocked.
  Fetch(server.Url("/ok.json"), shortWait);
  EXPECT_EQ(AddIds::AppLovinBannerId, "from-the-server!");
}

TEST_F(AdsProviderTest, TheBundledDocumentIsFetchedThroughTheSameClient) {
  AddIds::ResetToBuiltIn();
  ASSERT_TRUE(AddIds::JsonLink->starts_with("file://")) << AddIds::JsonLink;
  Fetch(AddIds::JsonLink);
  // These values come from the bundled file itself, so a change to its percentage or status has to
  // be followed here.
  EXPECT_EQ(policy.calls, (std::vector<std::string>{"percentage 50", "status no"}));
  EXPECT_EQ(AddIds::AppLovinBannerId, builtIn.second);
}

TEST_F(AdsProviderTest, AnEmptyAddressFetchesNothing) {
  AddIds::JsonLink->clear();
  GameObject::Create("Provider").AddComponent<AdsProvider>();
  engine.RunFor(5);
  // With no address the flag is never raised. Code that waits for the flag has to look at the
  // address first, as the adapter does when it starts after three seconds instead.
  EXPECT_FALSE(AdsProvider::Is_JsonLoaded);
}

TEST(AdIdsDocumentTest, ValuesAreTextAsWritten) {
  // The percentage, the switch and the count come as number, boolean and negative number, and all
  // are kept as text; turning the count into an int happens later.
  const AdIdsDocument doc = ParseAdIdsDocument(
      R"({"Android": [{"Ads_Percentage": 50, "Disable_Ads": true, "ad_miss_count": -2, "AppLovinRVId": "r"}]})");
  ASSERT_TRUE(doc.ok);
  ASSERT_EQ(doc.entries.size(), 1u);
  EXPECT_EQ(doc.entries[0].AdsPercentage, "50");
  EXPECT_EQ(doc.entries[0].DisableAds, "true");
  EXPECT_EQ(doc.entries[0].ad_miss_count, "-2");
  EXPECT_EQ(doc.entries[0].AppLovinRVId, "r");
  // An absent field stays an empty optional, which is what tells it from a field given as "".
  EXPECT_FALSE(doc.entries[0].AppLovinBannerId);
  for (const char* bad : {"", "[]", "null", "{\"Android\": 3}", "{"}) EXPECT_FALSE(ParseAdIdsDocument(bad).ok) << bad;
}
}  // namespace
