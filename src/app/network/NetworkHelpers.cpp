/*
 * Answers questions about the network from the platform's current connection type, builds
 * multipart uploads, and converts cookies between text and a map. The reachability functions all
 * rest on one query to gAppMiddleMgr and keep no state. An upload is assembled whole in memory
 * before HttpService takes it over. Cookie values are percent-encoded when written to a header and
 * decoded when read from a file.
 */
#include "app/network/NetworkHelpers.h"

#include <charconv>
#include <filesystem>

#include <fmt/format.h>

#include "app/utils/AppMiddleManager.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Text.h"
#include "common/Log.h"

namespace lumora::network {
namespace {

constexpr size_t kCookieFields = 7;

bool isYes(std::string_view field) { return toLower(field) == "yes" || toLower(field) == "true"; }

std::string urlDecode(std::string_view text) {
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    // The start is at most the text's size, so substr cannot throw; near the end it just yields
    // fewer than two digits.
    const std::string_view digits = text.substr(at + 1, 2);
    uint8_t byte = 0;
    // Both characters must be hex digits. "%41" becomes "A", while the percent sign in "100%" or
    // "%4" is kept as it stands.
    if (text[at] == '%' &&
        std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() == 2) {
      decoded += static_cast<char>(byte);
      // Skips the digits; the loop's own step passes the percent sign. A plus that came from "%2B"
      // is thus not turned into a space.
      at += 2;
    } else {
      decoded += text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}

}  // namespace

NetworkType getInternetConnectionStatus() { return gAppMiddleMgr->app_getNetworkType(); }

bool isLocalWiFiAvailable() { return getInternetConnectionStatus() == NetworkType::kWiFi; }

bool isInternetConnectionAvailable() { return getInternetConnectionStatus() != NetworkType::kNotReachable; }

// Only an empty name is treated differently; for any other host the answer is that of
// isInternetConnectionAvailable.
bool isHostNameReachable(std::string_view host) {
  if (host.empty()) printError("network.isHostNameReachable() - invalid hostname ");
  return !host.empty() && isInternetConnectionAvailable();
}

HttpRequestId uploadFile(const Owner& owner, HttpService::Completion callback, std::string url, const Upload& upload) {
  const auto bytes = readFile(upload.filePath);
  if (!bytes) return HttpRequestId::kNone;

  // A file cannot be expected to hold its own digest.
  const std::string boundary = md5Hex(*bytes);
  // Ends without a line break, so that the file part can append its filename to the same header
  // line.
  const auto partHead = [&](std::string_view name) {
    return fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, percentEncode(name));
  };
  const std::string fileName = std::filesystem::path(upload.filePath).filename();
  // The empty line ends the part's headers. The line break after the bytes belongs to the next
  // delimiter, not to the file.
  std::string body = fmt::format("{}; filename=\"{}\"\r\nContent-Type: {}\r\n\r\n{}\r\n",
                                 partHead(upload.fileFieldName), percentEncode(fileName), upload.contentType, *bytes);
  for (const auto& [name, value] : upload.extra) body += fmt::format("{}\r\n\r\n{}\r\n", partHead(name), value);
  // The two hyphens after the boundary mark the end of the whole form, so this must come after the
  // extra fields.
  body += fmt::format("--{}--\r\n", boundary);

  return HttpService::current().send(owner,
                                     {.method = HttpMethod::kPost,
                                      .url = std::move(url),
                                      .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
                                      .body = std::move(body)},
                                     std::move(callback));
}

// Uses just name and value, in the map's name order. Domain, path and expiry are not consulted, so
// the caller passes only cookies meant for the request.
std::string makeCookieString(const Cookies& cookies) {
  std::vector<std::string> pieces;
  for (const auto& [name, cookie] : cookies) pieces.push_back(fmt::format("{}={}", name, percentEncode(cookie.value)));
  return join(pieces, "; ");
}

Cookies parseCookie(std::string_view text) {
  Cookies cookies;
  for (const std::string& line : split(text, "\n")) {
    if (trim(line).empty()) continue;
    std::vector<std::string> fields = split(trim(line), "\t");
    // Pads a short line with empty fields, as when trimming has removed the tab before an empty
    // value, so the indexes up to 6 are valid.
    fields.resize(kCookieFields);
    // Keyed by name alone: a later line replaces an earlier one of the same name. An unreadable
    // expiry becomes 0.
    cookies[fields[5]] = {.domain = fields[0],
                          .access = isYes(fields[1]),
                          .path = fields[2],
                          .secure = isYes(fields[3]),
                          .expire = parseInteger(fields[4]).value_or(0),
                          .name = fields[5],
                          .value = urlDecode(fields[6])};
  }
  return cookies;
}

}  // namespace lumora::network
