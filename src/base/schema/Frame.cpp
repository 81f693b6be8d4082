#include "base/schema/Frame.h"

namespace lumora::schema {
namespace {

constexpr unsigned kByteBits = 8;
constexpr unsigned kByteMask = 0xFF;

}  // namespace

bool packFrame(std::string_view message, std::string& out) {
  if (message.size() > kMaxFrameMessage) return false;
  out.push_back(static_cast<char>(message.size() >> kByteBits));
  out.push_back(static_cast<char>(message.size() & kByteMask));
  out.append(message);
  return true;
}

std::optional<std::string_view> nextFrame(std::string_view& buffer) {
  if (buffer.size() < kFrameHeadBytes) return std::nullopt;
  const size_t length =
      static_cast<size_t>(static_cast<unsigned char>(buffer[0])) << kByteBits | static_cast<unsigned char>(buffer[1]);
  if (buffer.size() < kFrameHeadBytes + length) return std::nullopt;
  const std::string_view message = buffer.substr(kFrameHeadBytes, length);
  buffer.remove_prefix(kFrameHeadBytes + length);
  return message;
}

}  // namespace lumora::schema
