// The digest, the cipher and the compression that save files, requests and updates use. All work on bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// The 16 raw bytes.
std::string md5(std::string_view bytes);
/// The 32 lower-case hexadecimal characters.
std::string md5Hex(std::string_view bytes);
std::string toHex(std::string_view bytes);

/// XXTEA in its common byte form: little-endian words, the text's length as the last word, the key's first 16 bytes.
std::string xxteaEncrypt(std::string_view plain, std::string_view key);
/// Nothing when the bytes were not made with this key.
std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key);

/// A bare zlib stream.
std::string deflateBytes(std::string_view bytes);
/// Nothing when the stream is damaged, cut short or inflates to more than `maxSize`.
std::optional<std::string> inflateBytes(std::string_view stream, size_t maxSize);

}  // namespace lumora
