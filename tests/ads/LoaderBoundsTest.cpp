// Every JSON loader reads through the bounded reader with a bound of its own: a key given twice,
// nesting past its depth or text past its size is refused with the file named, and the loader
// falls back as for any broken file. Asset files are refused before they are read past their
// bound, whatever the general limit for assets.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdIdsDocument.h"
#include "ads/AddIds.h"
#include "ads/SdkKeyManager.h"
#include "ads/SdkKeyScriptable.h"
#include "ads/ToDoList.h"
#include "platform/TestEnvironment.h"
#include "platform/ads/AdCatalogue.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "services/AppNotifications.h"

namespace {
// What a loader said of `text`: its log, or the error it returned.
using Loader = std::function<std::string(const std::string& text)>;

std::string Logged(const LogCapture& log) {
  std::string all;
  for (const auto& line : log.lines()) all += line.text + "\n";
  return all;
}

struct Named {
  const char* name;
  Loader load;
  std::size_t maxBytes, maxDepth;
  const char* source = "n.json: ";  // a downloaded document has no file name
};

std::vector<Named> Loaders() {
  auto logged = [](auto&& parse) {
    return [parse](const std::string& text) {
      LogCapture log;
      parse(text);
      return Logged(log);
    };
  };
  return {
      {"notifications", logged([](const std::string& t) { AppNotifications::Parse(t, "n.json"); }),
       AppNotifications::kLimits.maxBytes, AppNotifications::kLimits.maxDepth},
      {"to-do list", logged([](const std::string& t) { ToDoList::Parse(t, "n.json"); }), ToDoList::kLimits.maxBytes,
       ToDoList::kLimits.maxDepth},
      {"sdk key", logged([](const std::string& t) { SdkKeyScriptable::Parse(t, "n.json"); }),
       SdkKeyScriptable::kLimits.maxBytes, SdkKeyScriptable::kLimits.maxDepth},
      {"sdk key table", logged([](const std::string& t) { SdkKeyManager::BuildTable(t, "n.json"); }), 64u << 10, 4},
      {"ad configuration", logged([](const std::string& t) { AddIds::ApplyConfig(t, "n.json"); }), 64u << 10, 4},
      {"house catalogue", [](const std::string& t) { return "n.json: " + AdCatalogue::Parse(t).error; },
       AdCatalogue::kLimits.maxBytes, AdCatalogue::kLimits.maxDepth},
      {"ad document", [](const std::string& t) { return ParseAdIdsDocument(t).error; }, kAdIdsDocumentLimits.maxBytes,
       kAdIdsDocumentLimits.maxDepth, "the ad document: "},
  };
}

TEST(LoaderBoundsTest, EachLoaderRefusesPastItsOwnBoundWithTheFileNamed) {
  Engine engine;
  for (const Named& loader : Loaders()) {
    const std::string deep = "{\"a\":" + std::string(loader.maxDepth, '[') + std::string(loader.maxDepth, ']') + "}";
    const std::string large = "{}" + std::string(loader.maxBytes, ' ');
    struct Case {
      std::string text, said;
    };
    for (const Case& c : {Case{R"({"a": 1, "a": 2})", "a: duplicate key"},
                          Case{deep, "nested deeper than " + std::to_string(loader.maxDepth) + " levels"},
                          Case{large, "larger than " + std::to_string(loader.maxBytes) + " bytes"}}) {
      // "source: problem", or "source: a[0][0]: problem" where the problem has a place.
      const std::string said = loader.load(c.text);
      const std::size_t at = said.find(loader.source);
      EXPECT_TRUE(at != std::string::npos && said.find(c.said, at) != std::string::npos)
          << loader.name << " said:\n"
          << said << "\nnot: " << loader.source << "..." << c.said;
    }
  }
}

TEST(LoaderBoundsTest, AnAssetFilePastItsBoundIsNotReadAndItsFileIsNamed) {
  TempFolder assets;
  std::filesystem::create_directories(assets.path() / "ads");
  std::filesystem::create_directories(assets.path() / "config");
  struct Case {
    const char* file;
    std::size_t bound;
    std::function<bool()> fellBack;
  };
  const std::vector<Case> cases = {
      {"ads/catalogue.json", AdCatalogue::kLimits.maxBytes,
       [] { return HouseAdNetwork::LoadCatalogue().slots.empty(); }},
      {"ApplovinSdkKey.json", SdkKeyScriptable::kLimits.maxBytes, [] { return !SdkKeyManager::GetSdkObject(); }},
      {"Notifications.json", AppNotifications::kLimits.maxBytes,
       [] { return AppNotifications::Load("Notifications")->Notifications.empty(); }},
      {"ads/ToDoList.json", ToDoList::kLimits.maxBytes, [] { return ToDoList::Load().textList.size() == 1; }},
      {"config/ads.json", 64u << 10, [] {
         AddIds::ResetToBuiltIn();
         return AddIds::AppLovinBannerId->empty();
       }}};
  for (const Case& c : cases)  // valid JSON, one byte past the bound
    std::ofstream(assets.path() / c.file) << "{}" << std::string(c.bound - 1, ' ');
  {
    ScopedEnv env{"QUILLFEN_ASSETS", assets.path().string()};
    Engine engine;
    for (const Case& c : cases) {
      LogCapture log;
      EXPECT_TRUE(c.fellBack()) << c.file;
      const std::string said = Logged(log);
      EXPECT_NE(said.find(c.file), std::string::npos) << c.file << " said:\n" << said;
      EXPECT_NE(said.find("larger than " + std::to_string(c.bound) + " bytes"), std::string::npos) << said;
    }
  }
}
}  // namespace
