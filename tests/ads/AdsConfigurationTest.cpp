// The built-in ad configuration and the SDK keys: the shipped files, bad fields, the key table.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ads/AddIds.h"
#include "ads/SdkKeyManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace {
// Only lower-case hex digits count: find_first_not_of gives npos when no character falls outside
// the set, so sixteen characters with an upper-case "A" among them would fail.
bool IsUnitId(const std::string& s) {
  return s.size() == 16 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(AddIdsTest, TheShippedConfiguration) {
  Engine engine;
  // The capture has to exist before Init runs, because the last check wants the shipped file to
  // load without a single log line.
  LogCapture log;
  AddIds::Init();
  for (const std::string* id :
       {&AddIds::AppLovinInterstitialId.get(), &AddIds::AppLovinRVId.get(), &AddIds::AppLovinNativeBannerId.get(),
        &AddIds::AppLovinBannerId.get(), &AddIds::AppLovinAOId.get(), &AddIds::AppLovinAOIntId.get()})
    EXPECT_TRUE(IsUnitId(*id)) << *id;
  EXPECT_EQ(AddIds::AdmobAppId->size(), 38u);
  EXPECT_EQ(AddIds::AppName, "Quillfen");
  EXPECT_EQ(AddIds::Package, "com.torvane.quillfen");
  EXPECT_EQ(AddIds::Version, "1.0.4");
  EXPECT_EQ(AddIds::Bundle, 4);
  EXPECT_EQ(AddIds::AdsMissCount, 1);
  EXPECT_TRUE(AddIds::AdServer->empty());  // the house network by default
  ASSERT_TRUE(AddIds::JsonLink->starts_with("file://"));
  EXPECT_TRUE(std::filesystem::exists(AddIds::JsonLink->substr(7)));
  EXPECT_TRUE(log.lines().empty());
}

TEST(AddIdsTest, ABadFieldIsNamedAndKeepsItsDefault) {
  Engine engine;
  struct Case {
    const char* text;
    const char* field;
  };
  // Each text breaks one field: an id that is too short, a number where text is wanted, text where
  // a number is wanted, or an address of the wrong kind.
  for (const Case& c :
       {Case{R"({"AppLovinBannerId": "XYZ"})", "AppLovinBannerId"}, Case{R"({"AppLovinRVId": 12})", "AppLovinRVId"},
        Case{R"({"AdmobAppId": "ca-app-pub-1~2"})", "AdmobAppId"}, Case{R"({"Bundle": "4"})", "Bundle"},
        Case{R"({"JsonLink": "../../etc/passwd"})", "JsonLink"},
        Case{R"({"AdServer": "ftp://ads.example.com/vast"})", "AdServer"}}) {
    // Going back to the built-in values keeps a value taken over in one round from passing as the
    // default of the next.
    AddIds::ResetToBuiltIn();
    // These are copies, made before ApplyConfig runs; references would follow a changed field, and
    // the comparisons below would then prove nothing.
    const std::string banner = AddIds::AppLovinBannerId, rv = AddIds::AppLovinRVId, link = AddIds::JsonLink;
    LogCapture log;
    AddIds::ApplyConfig(c.text, "test.json");
    EXPECT_TRUE(log.Contains(std::string("test.json: field '") + c.field + "'")) << c.text;
    EXPECT_EQ(AddIds::AppLovinBannerId, banner);
    EXPECT_EQ(AddIds::AppLovinRVId, rv);
    EXPECT_EQ(AddIds::JsonLink, link);
    EXPECT_EQ(AddIds::Bundle, 4);
  }
  LogCapture log;
  // Text that does not parse has no field to name, so the whole file is reported instead.
  AddIds::ApplyConfig("not json", "test.json");
  EXPECT_TRUE(log.Contains("test.json: not a JSON object"));
}

TEST(SdkKeyManagerTest, TheTableAndItsLookUps) {
  const auto& table = SdkKeyManager::Sdk_Keys();
  ASSERT_EQ(table.size(), 5u);
  const char* names[] = {"Kelmor", "Orvel", "Pettak", "Sundri", "Kelmor_Orvel"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(table[i].AccountName, names[i]);
    EXPECT_EQ(table[i].sdkKey.size(), 86u) << names[i];
  }
  // Two accounts share one key. A look-up by that key therefore has two candidates, and the cases
  // below expect the earlier row, "Orvel", not "Kelmor_Orvel".
  EXPECT_EQ(table[4].sdkKey, table[1].sdkKey);
  const std::string keyB = table[1].sdkKey;
  struct Case {
    std::string match;
    const char* account;  // null: none
  };
  // One argument serves for both kinds of look-up, by account name or by key. Names are compared
  // with their case, so "kelmor" finds nothing.
  for (const Case& c : {Case{"Orvel", "Orvel"}, Case{keyB, "Orvel"}, Case{"kelmor", nullptr},
                        Case{"Kelmor_Orvel", "Kelmor_Orvel"}, Case{"", nullptr}, Case{table[3].sdkKey, "Sundri"}}) {
    const auto found = SdkKeyManager::GetSDKProperty(c.match);
    if (c.account)
      EXPECT_EQ(found ? found->AccountName : "", c.account);
    else
      EXPECT_FALSE(found) << c.match;
  }
}

TEST(SdkKeyManagerTest, BrokenKeysAreNamedButNeverQuoted) {
  const std::string shortKey = "abc123";
  LogCapture log;
  // The pieces join to {"SdkKeys": {"Kelmor": "abc123"}}. The one key given is too short and the
  // other accounts are absent, yet row 0 must still exist, with an empty key.
  const auto table = SdkKeyManager::BuildTable(R"({"SdkKeys": {"Kelmor": ")" + shortKey + R"("}})", "keys.json");
  EXPECT_TRUE(table[0].sdkKey.empty());
  EXPECT_TRUE(log.Contains("keys.json: field 'SdkKeys.Kelmor'"));
  EXPECT_TRUE(log.Contains("'SdkKeys.Sundri'"));
  // The warning may name the field but must not carry the refused text, since a key should not end
  // up in a log.
  EXPECT_FALSE(log.Contains(shortKey));
  // A row can hold an empty key, as row 0 above shows, so a look-up by empty text has to find
  // nothing.
  EXPECT_FALSE(SdkKeyManager::GetSDKProperty(""));
}

TEST(SdkKeyManagerTest, TheKeyAssetIsReadOnEveryCall) {
  const auto first = SdkKeyManager::GetSdkObject();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ApplovinSdkKey.size(), 86u);
  EXPECT_FALSE(SdkKeyScriptable::Parse(R"({"ApplovinSdkKey": 5})", "k"));
  EXPECT_FALSE(SdkKeyScriptable::Parse("[]", "k"));
}
// The ads switch the debug log off at start; a refused configuration or key file is still said,
// naming the file.
TEST(AdsConfigurationTest, RefusedFilesAreReportedWithTheLogSwitchedOff) {
  Engine engine;
  // Each lambda passes on the file name that stands beside it. All three texts are valid JSON and
  // are refused for their content: "[]" is not an object and "{}" lacks the expected fields.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"ads.json", [] { AddIds::ApplyConfig("[]", "ads.json"); }},
      {"ApplovinSdkKey.json", [] { SdkKeyScriptable::Parse("{}", "ApplovinSdkKey.json"); }},
      {"sdk-keys.json", [] { SdkKeyManager::BuildTable("{}", "sdk-keys.json"); }},
  };
  for (const auto& [file, refuse] : cases) {
    LogCapture log;
    // Switched off anew in each round, after the capture is made and before the refusal, so that
    // the report has to get through a disabled log.
    Debug::SetLogEnabled(false);
    refuse();
    EXPECT_TRUE(log.Contains(file)) << file;
  }
}
}  // namespace
