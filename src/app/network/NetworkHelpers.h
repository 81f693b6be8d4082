// Reachability, form uploads and cookie texts. Plain requests are made with the engine's HttpService.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/NativeBridge.h"
#include "engine/net/HttpService.h"

namespace lumora::network {

NetworkType getInternetConnectionStatus();
bool isLocalWiFiAvailable();
bool isInternetConnectionAvailable();
/// Whether there is a network that could lead to the host; no packet is sent.
bool isHostNameReachable(std::string_view host);

struct Upload {
  std::string fileFieldName;
  std::string filePath;
  std::string contentType = "application/octet-stream";
  /// Text fields that follow the file, as names and values.
  std::vector<std::pair<std::string, std::string>> extra;
};

/// Posts the file as a multipart form. kNone, and no callback, when it cannot be read.
HttpRequestId uploadFile(const Owner& owner, HttpService::Completion callback, std::string url, const Upload& upload);

struct Cookie {
  std::string domain;
  bool access = false;
  std::string path;
  bool secure = false;
  int64_t expire = 0;
  std::string name;
  std::string value;
};

/// By name.
using Cookies = std::map<std::string, Cookie>;

/// The text of a Cookie header.
std::string makeCookieString(const Cookies& cookies);
/// Reads a cookie file in the Netscape format: a line a cookie, with seven fields between tabs.
Cookies parseCookie(std::string_view text);

}  // namespace lumora::network
