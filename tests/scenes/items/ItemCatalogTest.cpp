// The item catalogue's files: the shipped ones load; a broken one is refused with the file and the
// field (a syntax error: line and column), and its category falls back to one free plain item.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "scenes/items/ItemCatalog.h"

namespace {
constexpr int kHat = 3;
// A part with its four fields in order, used by the good file at the end.
const std::string kPart = R"({"shape": "Box", "size": [0.1, 0.1, 0.1], "position": [0, 0, 0], "color": [1, 0, 0]})";

// Puts `item` behind the free None entry, so the entry under test has index 1 and the messages
// name it items[1].
std::string HatFile(const std::string& item) {
  return R"({"attach": "head", "items": [{"name": "None", "price": 0, "icon": "hat_none", "parts": []}, )" + item +
         "]}";
}

TEST(ItemCatalog, TheShippedFilesLoadWithoutAnError) {
  Engine engine;
  LogCapture log;
  const ItemCatalog& catalog = ItemCatalog::Get();
  // The fallback holds one item, so a count above 1 shows that the category came from its file.
  for (const CatalogCategory& c : catalog.categories) EXPECT_GT(c.items.size(), 1u);
  // The text after << is evaluated only when the check fails, that is when there is a first line
  // to read.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
}

TEST(ItemCatalog, BrokenFilesAreRefusedNamingTheFieldAndFallBackToOnePlainItem) {
  // Each text breaks one thing, so the message can be tied to it. In the syntax error the second
  // line starts with a space, which is column 1; the opening bracket is column 11 and the stray
  // brace column 12.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {HatFile(R"({"name": "Cap", "price": 5, "icon": "c", "parts": [], "colour": [1, 0, 0]})"),
       "Hat.json: items[1].colour: unknown field"},
      {HatFile(R"({"name": "Cap", "price": 5, "price": 6, "icon": "c", "parts": []})"),
       "Hat.json: items[1].price: duplicate key"},
      {HatFile(R"({"name": "Cap", "price": 5, "icon": "c", "parts": [{"shape": "Box", "size": [1e999, 1, 1],)"
               R"( "position": [0, 0, 0], "color": [1, 0, 0]}]})"),
       "Hat.json: items[1].parts[0].size[0]: number out of range"},
      {HatFile(R"({"name": "Cap", "price": 5, "icon": "c", "parts": [{"shape": "Box", "size": [1, 1, 1],)"
               R"( "position": [0, 9e9, 0], "color": [1, 0, 0]}]})"),
       "Hat.json: items[1].parts[0].position: number out of range"},
      {HatFile(R"({"name": "Cap", "price": 3000000000, "icon": "c", "parts": []})"),
       "Hat.json: items[1].price: must be from 0 to 1000000000"},
      {"{\"attach\": \"head\",\n \"items\": [}", "Hat.json: not valid JSON: parse error at line 2, column 12"},
      {"[1]", "Hat.json: (top level): expected an object"},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so the count of one line below belongs to this file alone.
    LogCapture log;
    CatalogCategory category = ItemCatalog::ParseCategory(kHat, c.text, "Hat.json");
    EXPECT_EQ(category.items.size(), 1u) << c.message;
    // Stops the test here when nothing was logged, as the next line reads the first entry.
    ASSERT_EQ(log.lines().size(), 1u) << c.message;
    // rfind from position 0 can match only at the start, so this is a prefix check: the log line
    // may go on after the expected message.
    EXPECT_EQ(log.lines()[0].text.rfind(c.message, 0), 0u) << log.lines()[0].text;
  }
  // The counterpart of the refusals: the same wrapper with a complete part gives two items, None
  // and Cap, and logs nothing. So the cases above fail through their broken field and not through
  // HatFile.
  LogCapture log;
  EXPECT_EQ(ItemCatalog::ParseCategory(
                kHat, HatFile(R"({"name": "Cap", "price": 5, "icon": "c", "parts": [)" + kPart + "]}"), "Hat.json")
                .items.size(),
            2u);
  EXPECT_TRUE(log.lines().empty());
}
}  // namespace
