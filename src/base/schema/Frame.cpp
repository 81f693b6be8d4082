#include "base/schema/Frame.h"

namespace lumora::frame {

std::optional<std::string> pack(std::string_view message) {
  if (message.size() > kMaxMessage) return std::nullopt;
  std::string frame;
  frame.reserve(kHeaderBytes + message.size());
  frame.push_back(static_cast<char>(message.size() >> 8));
  frame.push_back(static_cast<char>(message.size() & 0xFF));
  frame.append(message);
  return frame;
}

std::optional<std::string> unpack(std::string& buffer) {
  if (buffer.size() < kHeaderBytes) return std::nullopt;
  const size_t length = (size_t{static_cast<unsigned char>(buffer[0])} << 8) | static_cast<unsigned char>(buffer[1]);
  if (buffer.size() - kHeaderBytes < length) return std::nullopt;
  std::string message = buffer.substr(kHeaderBytes, length);
  buffer.erase(0, kHeaderBytes + length);
  return message;
}

}  // namespace lumora::frame
