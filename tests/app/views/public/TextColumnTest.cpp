/*
 * Runs a LineFeeder until it gives no more lines and compares what came out with a table of texts,
 * each read under one of two rules for a last line without a line feed.
 */
#include <gtest/gtest.h>

#include "app/views/public/TextColumn.h"

namespace lumora {
namespace {

std::vector<std::string> linesOf(std::string text, LineFeeder::Tail tail) {
  LineFeeder feeder(std::move(text), tail);
  std::vector<std::string> lines;
  while (auto line = feeder.next()) lines.push_back(*line);
  // An empty result of next() ends the loop, so a blank line has to come as an empty string, as in
  // the first case.
  EXPECT_TRUE(feeder.done());
  return lines;
}

TEST(LineFeederTest, CutsAtLineFeedsAndTrims) {
  using enum LineFeeder::Tail;
  using Lines = std::vector<std::string>;
  struct Case {
    const char* text;
    LineFeeder::Tail tail;
    Lines lines;
  };
  const Case cases[] = {
      {"  一 \n\n\t二\r\n", kDropped, {"一", "", "二"}},
      // A rule file's unfinished last line is not shown...
      {"一\n二", kDropped, {"一"}},
      {"没有换行", kDropped, {}},
      // ...while the agreement shows it.
      {"一\n二", kLastLine, {"一", "二"}},
      {"没有换行", kLastLine, {"没有换行"}},
      {"一\n", kLastLine, {"一"}},
      {"", kLastLine, {}},
  };
  for (const Case& test : cases) EXPECT_EQ(linesOf(test.text, test.tail), test.lines) << test.text;
}

}  // namespace
}  // namespace lumora
