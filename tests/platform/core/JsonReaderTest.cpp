// The bounded JSON reader every data loader uses: where a bad document goes wrong, and its bounds.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/JsonReader.h"

namespace {
// Parses short documents under deliberately tiny limits and compares the error text, which names
// the place first and then the reason. Refusal turns the outcome into a string, so accepted and
// refused documents are checked in the same way.
constexpr JsonLimits kSmall{.maxBytes = 200, .maxDepth = 4, .maxTextBytes = 8, .maxEntries = 5};

std::string Refusal(const std::string& text) {
  try {
    ParseJson(text, kSmall);
  } catch (const JsonError& e) {
    return e.Message();
  }
  return "(accepted)";
}

TEST(JsonReader, RefusesWithWhereAndWhy) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"{\n  \"a\": 1,\n  \"b\": x\n}", "not valid JSON: parse error at line 3, column 8"},
      {R"({"a": {"b": 1, "b": 2}})", "a.b: duplicate key"},
      {R"({"a": [1, {"b": 1e400}]})", "a[1].b: number out of range"},
      {R"({"a": [[[[1]]]]})", "a[0][0][0]: nested deeper than 4 levels"},
      {R"({"a": ["short", "much too long"]})", "a[1]: text longer than 8 bytes"},
      {R"({"much too long": 1})", "much too long: text longer than 8 bytes"},
      {R"({"a": [1, 2, 3, 4, 5, 6]})", "a[5]: more than 5 entries"},
      {"[" + std::string(300, ' ') + "]", "larger than 200 bytes"},
  };
  // Calling rfind from position 0 tests for a prefix, so a message may go on with further detail.
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.text).rfind(c.message, 0), 0u) << Refusal(c.text);
}

TEST(JsonReader, AcceptsWhatIsWithinTheBounds) {
  // Exactly five entries and exactly 8 bytes are allowed. The key b may appear again because it is
  // in a different object.
  EXPECT_EQ(Refusal(R"({"a": [1, 2, 3, 4, 5], "b": {"c": "12345678"}, "c": {"b": 1}})"), "(accepted)");
}

TEST(JsonReader, FieldsRefuseUnknownMembersAndNumbersOutOfRange) {
  const nlohmann::json doc = ParseJson(R"({"size": [1, 2, 1e7], "typo": 1})", {});
  EXPECT_THROW(JsonFields(doc, "", {"size"}), JsonError);
  try {
    // 1e7 parses, since it is a valid number; it is reading it as a vector component that refuses
    // it.
    JsonFields(doc, "", {"size", "typo"}).Vector("size");
    FAIL() << "accepted";
  } catch (const JsonError& e) {
    EXPECT_EQ(e.Message(), "size: number out of range");
  }
}
}  // namespace
