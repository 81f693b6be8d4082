#include <gtest/gtest.h>

#include "base/schema/Frame.h"

namespace lumora::frame {
namespace {

TEST(FrameTest, LengthGoesHighByteFirstUpToTheLimit) {
  EXPECT_EQ(pack(""), std::string("\0\0", 2));
  EXPECT_EQ(pack("abc"), std::string("\0\3abc", 5));
  const auto longest = pack(std::string(kMaxMessage, 'x'));
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->substr(0, 2), "\xFF\xFF");
  EXPECT_EQ(longest->size(), kMaxMessage + 2);
  EXPECT_FALSE(pack(std::string(kMaxMessage + 1, 'x')));
}

TEST(FrameTest, WholeFramesComeOutInOrderAndPartsWait) {
  const std::string stream = *pack("one") + *pack("") + *pack(std::string(300, 'z'));
  // Fed a byte at a time, each message appears exactly when its last byte has come.
  Reader reader;
  std::vector<std::string> messages;
  for (const char byte : stream) {
    reader.append(std::string_view(&byte, 1));
    while (auto message = reader.next()) messages.push_back(*message);
  }
  EXPECT_EQ(messages, (std::vector<std::string>{"one", "", std::string(300, 'z')}));
  EXPECT_EQ(reader.pending(), 0u);

  // Several in one piece, and a piece that ends inside the length bytes.
  std::string buffer = *pack("a") + *pack("bc") + std::string(1, '\0');
  EXPECT_EQ(unpack(buffer), "a");
  EXPECT_EQ(unpack(buffer), "bc");
  EXPECT_FALSE(unpack(buffer));
  EXPECT_EQ(buffer, std::string(1, '\0'));
}

TEST(FrameTest, AHostileLengthReservesNothing) {
  // A frame that announces 65535 bytes and brings three is kept as it is, and not padded out to its length.
  std::string buffer =
      "\xFF\xFF"
      "abc";
  EXPECT_FALSE(unpack(buffer));
  EXPECT_EQ(buffer,
            "\xFF\xFF"
            "abc");
  EXPECT_LT(buffer.capacity(), size_t{1000});
}

}  // namespace
}  // namespace lumora::frame
