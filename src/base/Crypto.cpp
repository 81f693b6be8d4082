/*
 * Wraps OpenSSL's MD5 and zlib, and implements XXTEA on 32-bit words. Encryption packs the text
 * into words, appends its length and mixes in place; decryption runs the same steps backwards and
 * checks that length before it unpacks.
 */
#include "base/Crypto.h"

#include <array>
#include <cstdint>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

namespace lumora {
namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr size_t kKeyBytes = 16;

// Pads the last word with zero bytes: "abcde" becomes 0x64636261 and 0x00000065. The padding is
// why the length has to travel with the text.
Words toWords(std::string_view bytes) {
  Words words((bytes.size() + 3) / 4);
  for (size_t i = 0; i < bytes.size(); ++i) words[i / 4] |= uint32_t{static_cast<uint8_t>(bytes[i])} << (i % 4 * 8);
  return words;
}

std::string toBytes(const Words& words, size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
  return bytes;
}

// A longer key is cut to 16 bytes and a shorter one is filled with zeros, since mix() indexes four
// words.
Words keyWords(std::string_view key) {
  Words words = toWords(key.substr(0, kKeyBytes));
  words.resize(kKeyBytes / 4);
  return words;
}

// Short texts get more rounds: 2 words take 32, and more than 52 words take 6.
uint32_t roundCount(const Words& words) { return 6 + 52 / words.size(); }

/// What word `i` gains in the round of `sum`, from its two neighbours.
uint32_t mix(const Words& words, size_t i, uint32_t sum, const Words& key) {
  const uint32_t y = words[(i + 1) % words.size()];
  const uint32_t z = words[(i + words.size() - 1) % words.size()];
  return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(i & 3) ^ (sum >> 2 & 3)] ^ z));
}

}  // namespace

std::string md5(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
  return {digest.begin(), digest.begin() + size};
}

std::string md5Hex(std::string_view bytes) { return toHex(md5(bytes)); }

std::string toHex(std::string_view bytes) {
  std::string hex;
  // Unsigned, so that a byte above 0x7F does not print as a negative number.
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string xxteaEncrypt(std::string_view plain, std::string_view key) {
  // Gives no bytes at all, not even a length. Any other text makes at least two words, hence the
  // minimum of 8 bytes in xxteaDecrypt().
  if (plain.empty()) return {};
  Words words = toWords(plain);
  words.push_back(plain.size());
  const Words k = keyWords(key);
  for (uint32_t round = 1; round <= roundCount(words); ++round) {
    // Each word is mixed with its already changed predecessor, so the order is part of the format.
    for (size_t i = 0; i < words.size(); ++i) words[i] += mix(words, i, round * kDelta, k);
  }
  return toBytes(words, words.size() * 4);
}

std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key) {
  if (cipher.size() < 8 || cipher.size() % 4 != 0) return std::nullopt;
  Words words = toWords(cipher);
  const Words k = keyWords(key);
  for (uint32_t round = roundCount(words); round > 0; --round) {
    // Last word first and last round first, so that each word sees the neighbours it had when it
    // was encrypted.
    for (size_t i = words.size(); i-- > 0;) words[i] -= mix(words, i, round * kDelta, k);
  }
  const size_t size = words.back();
  // The length must fit the word count, which a wrong key seldom achieves: of three words one is
  // the length, so only 5 to 8 bytes pass.
  if ((size + 3) / 4 != words.size() - 1) return std::nullopt;
  return toBytes(words, size);
}

std::string deflateBytes(std::string_view bytes) {
  // Room for the worst case; compress() then sets the size really used.
  uLongf size = compressBound(bytes.size());
  std::string stream(size, '\0');
  compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  stream.resize(size);
  return stream;
}

std::optional<std::string> inflateBytes(std::string_view stream, size_t maxSize) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  z.avail_in = stream.size();

  std::string bytes;
  std::array<char, 16384> chunk{};
  int status = Z_OK;
  // The limit is checked after each chunk, so the excess held is at most one chunk. Output of
  // exactly `maxSize` goes round again, as the end of the stream may not have been seen yet.
  while (status == Z_OK && bytes.size() <= maxSize) {
    z.next_out = reinterpret_cast<Bytef*>(chunk.data());
    z.avail_out = chunk.size();
    status = inflate(&z, Z_NO_FLUSH);
    bytes.append(chunk.data(), chunk.size() - z.avail_out);
  }
  inflateEnd(&z);
  // A stream cut short makes inflate() stop without reaching its end, and is refused here.
  if (status != Z_STREAM_END || bytes.size() > maxSize) return std::nullopt;
  return bytes;
}

}  // namespace lumora
