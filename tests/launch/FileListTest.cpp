/*
 * Checks that a list of files is refused whole when it names a path twice, or names a path both as
 * a file and as a folder of another file. Small lists are written in the two notations, a deflated
 * Lua table for the server and JSON for the bundle, and given to the real parsers.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/Crypto.h"
#include "launch/models/bundle/BundleManifest.h"
#include "launch/models/regeng/FileList.h"

namespace lumora::launch {
namespace {

const std::string kOne = md5Hex("one");
const std::string kTwo = md5Hex("two");

// Holds a reference to the hash, so the string must outlive the record, as kOne and kTwo do.
struct Listed {
  const char* file;
  const std::string& md5;
};

/// A server list of those records, deflated as it is served.
std::string serverList(std::initializer_list<Listed> records) {
  std::string files;
  for (const auto& [file, md5] : records) files += fmt::format(R"({{file = "{}", md5 = "{}", size = 3}},)", file, md5);
  return deflateBytes(fmt::format("return {{files = {{{}}}}}", files));
}

std::string bundleManifest(std::initializer_list<Listed> records) {
  std::string assets;
  for (const auto& [file, md5] : records) assets += fmt::format(R"("{}": {{"md5": "{}", "size": 3}},)", file, md5);
  // JSON allows no comma after the last member, while a Lua table does. At least one record is
  // needed here.
  assets.pop_back();
  return fmt::format(R"({{"version": "2", "assets": {{{}}}}})", assets);
}

// "res/h8.txt" sorts between "res/h8" and "res/h8/t.txt", since '.' comes before '/', so comparing
// neighbours in a sorted list would miss that clash.
TEST(FileListTest, AListThatCannotNameEachFileOnceIsRefusedWhole) {
  struct Case {
    std::initializer_list<Listed> records;
    bool accepted;
  };
  const Case cases[] = {
      {{{"res/h8", kOne}, {"res/h8.txt", kOne}, {"res/h80/t.txt", kTwo}, {"res/h9/t.txt", kOne}}, true},
      {{{"res/h8", kOne}, {"res/h8", kTwo}}, false},
      {{{"res/h8", kOne}, {"res/a.txt", kOne}, {"res/h8", kOne}}, false},
      {{{"res/h8", kOne}, {"res/h8.txt", kOne}, {"res/h8/t.txt", kTwo}}, false},
      {{{"res/h8/deep/t.txt", kOne}, {"res/h8", kTwo}}, false},
  };
  for (const Case& c : cases) {
    const std::string served = serverList(c.records);
    EXPECT_EQ(readServerFlist(served).has_value(), c.accepted) << *inflateBytes(served, 1 << 20);
  }
  // The edition's bundle is installed by the same install.
  EXPECT_TRUE(BundleManifest::parse(bundleManifest({{"c/h8.txt", kOne}, {"c/h8", kOne}}), "m"));
  EXPECT_FALSE(BundleManifest::parse(bundleManifest({{"c/h8/t.txt", kOne}, {"c/h8", kOne}}), "m"));
}

}  // namespace
}  // namespace lumora::launch
