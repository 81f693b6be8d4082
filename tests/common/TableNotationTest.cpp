/*
 * Feeds table texts to parseTableNotation and compares the result with compact JSON, or expects no
 * value where the text holds more than plain data.
 */
#include <gtest/gtest.h>

#include "common/TableNotation.h"

namespace lumora {
namespace {

TEST(TableNotationTest, ReadsRuleSetsAndFileLists) {
  // Keys that run from 1 without a gap make an array in whatever order they stand, while one named
  // key or a gap makes an object with text keys. A backslash is an ordinary character, so it does
  // not keep the quote after it from closing the string.
  const std::pair<const char*, const char*> cases[] = {
      {" { } ", "[]"},
      {"{1, -2.5; 'a\"b', true,}", R"([1,-2.5,"a\"b",true])"},
      {"{a=1, ['b c'] = {false}, _x9 = \"}\"}", R"({"_x9":"}","a":1,"b c":[false]})"},
      {"{[2] = 'b', [1] = 'a'}", R"(["a","b"])"},
      {"{'a', n = 1, [5] = 2}", R"({"1":"a","5":2,"n":1})"},
      {"return {{file=\"a\\\"}}", R"([{"file":"a\\"}])"},
      {"local flist = {\nfiles = {\n},\n}\nreturn flist", R"({"files":[]})"},
  };
  // A refused text becomes the string "refused", which matches no expected dump, so the case fails
  // with its text shown.
  for (const auto& [text, json] : cases) EXPECT_EQ(parseTableNotation(text).value_or("refused").dump(), json) << text;
}

TEST(TableNotationTest, RefusesAnythingThatIsNotData) {
  for (const char* text : {"", "5", "{", "{1 2}", "{,}", "{a=}", "{'a}", "{1+1}", "{--1}", "{x}", "{f(1)}",
                           "{[true]=1}", "{1a=2}", "{} {}", "run {}", "local a = {}", "local a = {} return b"}) {
    EXPECT_FALSE(parseTableNotation(text)) << text;
  }
  // The braces balance, so only their depth can be the ground for refusal.
  EXPECT_FALSE(parseTableNotation(std::string(100'000, '{') + std::string(100'000, '}')));
}

}  // namespace
}  // namespace lumora
