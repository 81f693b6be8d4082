// The frames of the game server's connection: two length bytes, high byte first, and then the message.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::frame {

/// The longest message that two length bytes can announce.
inline constexpr size_t kMaxMessage = 65535;
inline constexpr size_t kHeaderBytes = 2;

/// The framed message; nothing for a message longer than kMaxMessage.
std::optional<std::string> pack(std::string_view message);

/// Cuts the first whole message off the front of `buffer`. Without a whole frame there it gives nothing and leaves the
/// buffer as it is, so that the rest can wait for the next bytes. The length is only ever compared with the bytes that
/// are there: nothing is reserved for it.
std::optional<std::string> unpack(std::string& buffer);

/// Collects the bytes of a connection as they come and hands out whole messages in order.
class Reader {
 public:
  void append(std::string_view bytes) { buffer_.append(bytes); }
  /// The next whole message, or nothing while it is still incomplete.
  std::optional<std::string> next() { return unpack(buffer_); }
  /// Bytes of a frame that has not come whole yet.
  size_t pending() const { return buffer_.size(); }
  void clear() { buffer_.clear(); }

 private:
  std::string buffer_;
};

}  // namespace lumora::frame
