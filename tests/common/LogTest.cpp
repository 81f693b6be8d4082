/*
 * Checks how a JSON table is turned into text in two notations, and how a log splits into files by
 * line count.
 */
#include "base/Files.h"
#include "common/Log.h"
#include "support/RuntimeTest.h"

namespace lumora {
namespace {

using LogTest = RuntimeTest;

TEST_F(LogTest, TablesAreShownAsAlignedTreesAndAsListings) {
  const Json table = *Json::parse(R"({"b": 1, "status": 200, "a": {"c": "x\"", "deep": [[1]]}})");
  // Keys come out sorted and padded to the widest key of their own table, so "c" lines up with
  // "deep" but not with "status". The table inside "deep" would be the fourth level and gives way
  // to the nesting mark.
  EXPECT_THAT(dumpLines(table, "t"),
              testing::ElementsAre(R"(- "t" = {)", R"(-     "a" = {)", R"(-         "c"    = "x"")",
                                   R"(-         "deep" = {)", "-             1 = *MAX NESTING*", "-         }",
                                   "-     }", R"(-     "b"      = 1)", R"(-     "status" = 200)", "- }"));
  EXPECT_EQ(tostring(*Json::parse(R"({"a": ["x\""], "status": 200})")),
            "{\n\t[\"a\"] = {\n\t\t[1] = \"x\\\"\",\n\t},\n\t[\"status\"] = 0xC8,\n}");
}

TEST_F(LogTest, AFullFileIsFollowedByOneNamedForItsFirstLine) {
  LogFile log({.prefix = "app_", .directory = [&] { return dataDirectory / ""; }, .linesPerFile = 2});
  for (const char* text : {"100%d", "two", "three"}) {
    log.writeTagged("APP", text);
    // A file's name goes down to the second of its first line: the third line falls at 16:00:02,
    // hence the ending _02.
    clock.advance(1);
  }
  EXPECT_EQ(readFile(dataDirectory / "app_20270115_1600_00.txt"), "[16:00:00 APP] 100%d\n[16:00:01 APP] two\n");
  EXPECT_EQ(readFile(dataDirectory / "app_20270115_1600_02.txt"), "[16:00:02 APP] three\n");
}

}  // namespace
}  // namespace lumora
