/*
 * Feeds single JSON trace lines to NarrationOf and compares the sentence it returns with the
 * expected one, including lines that must give no sentence at all.
 */
#include <gtest/gtest.h>

#include "app/MatchNarration.h"

TEST(MatchNarration, TellsTheEventsAPlayerCaresAboutAndSkipsTheRest) {
  struct Case {
    const char* line;
    // An empty string means the line is skipped. Seconds are padded to seven characters with two
    // decimals, so 12.5 becomes "  12.50".
    const char* told;
  } cases[] = {
      {R"({"t":12.5,"frame":1,"ev":"clock","text":" 01: 09","red":false})", "[  12.50 s] clock  01: 09"},
      {R"({"t":3,"frame":1,"ev":"clock","text":" 00: 09","red":true})", "[   3.00 s] clock  00: 09 (red)"},
      {R"({"t":1,"frame":1,"ev":"caught","who":"runner1","by":"hunter2"})", "[   1.00 s] hunter2 catches runner1"},
      {R"({"t":1,"frame":1,"ev":"result","outcome":"lose","text":"Hunters Scored More Points","coins":0})",
       "[   1.00 s] result: lose (Hunters Scored More Points), coins 0"},
      {R"({"t":1,"frame":1,"ev":"ai","who":"hunter0","state":"ChaseState"})", ""},
      {"not json", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NarrationOf(c.line), c.told) << c.line;
}
