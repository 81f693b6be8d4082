/*
 * Tests the helpers that handle raw bytes and file names: encryption, compression, splitting
 * UTF-8, checking relative paths and searching folders in order. Damaged or hostile input has to
 * be refused as a whole, not answered with part of a result.
 */
#include <gtest/gtest.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/SearchPaths.h"
#include "base/Text.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

TEST(CryptoTest, CipherRoundTripsEveryLengthAndRefusesOtherKeys) {
  for (size_t size = 1; size < 40; ++size) {
    // The fill byte wraps round: size 16 gives 0xF0 + 16 = 0x100, cut to 0. That text is all zero
    // bytes, so its length cannot be found by looking for an end.
    const std::string plain(size, static_cast<char>(0xF0 + size));
    // The key is longer than the one used to decrypt: its first 16 bytes alone count.
    const std::string cipher = xxteaEncrypt(plain, "0123456789abcdef and more");
    EXPECT_EQ(xxteaDecrypt(cipher, "0123456789abcdef"), plain);
    EXPECT_FALSE(xxteaDecrypt(cipher, "another"));
    EXPECT_FALSE(xxteaDecrypt(cipher.substr(1), "0123456789abcdef"));
  }
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(CryptoTest, InflateRefusesCutAndOversizedStreams) {
  const std::string plain(100'000, 'x');
  const std::string stream = deflateBytes(plain);
  EXPECT_EQ(inflateBytes(stream, plain.size()), plain);
  // The limit is inclusive. One byte too few refuses the stream instead of cutting the text.
  EXPECT_FALSE(inflateBytes(stream, plain.size() - 1));
  EXPECT_FALSE(inflateBytes(stream.substr(0, stream.size() - 1), plain.size()));
}

TEST(TextTest, CharactersNeverReachPastTheEnd) {
  // The last character lacks its third byte, so the two bytes left come out one by one.
  EXPECT_EQ(utf8Characters("aé猫😀\xE7\x8C"), (std::vector<std::string_view>{"a", "é", "猫", "😀", "\xE7", "\x8C"}));
}

TEST(FilesTest, NamesFromOutsideCannotLeaveTheirFolder) {
  EXPECT_TRUE(isSafeRelativePath("res/a..b/猫.png"));
  for (const char* name : {"", "/etc/x", "../x", "a/../../x", "a//b", "a/", "./a", "a\\b", "a\nb"}) {
    EXPECT_FALSE(isSafeRelativePath(name)) << name;
  }
}

TEST(SearchPathsTest, AFileThatArrivesInFrontIsFoundAtOnce) {
  const TempDirectory root;
  const SearchPaths files({root / "update", root / "packaged"});
  EXPECT_FALSE(files.read("a/b"));
  ASSERT_TRUE(writeFileAtomic(root / "packaged/a/b", "old"));
  EXPECT_EQ(files.read("a/b"), "old");
  ASSERT_TRUE(writeFileAtomic(root / "update/a/b", "new"));
  // The earlier hit in "packaged" must not be remembered, or the update would stay hidden.
  EXPECT_EQ(files.read("a/b"), "new");
}

}  // namespace
}  // namespace lumora
