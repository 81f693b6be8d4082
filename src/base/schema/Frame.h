// The frames of a stream connection: each message goes behind its length, two bytes, high byte first.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::schema {

/// The longest message that two length bytes can announce.
inline constexpr size_t kMaxFrameMessage = 0xFFFF;
inline constexpr size_t kFrameHeadBytes = 2;

/// Appends the frame of `message` to `out`; false, and nothing appended, when the message is too long for one.
bool packFrame(std::string_view message, std::string& out);

/// The message of the first whole frame at the front of `buffer`, which then starts after that frame. Nothing while
/// the frame is still incomplete; `buffer` is then left as it was.
std::optional<std::string_view> nextFrame(std::string_view& buffer);

}  // namespace lumora::schema
