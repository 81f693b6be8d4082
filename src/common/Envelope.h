// The wire format of the player, authorisation and statistics servers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Json.h"

namespace lumora {

inline constexpr std::string_view kEnvelopeContentType = "application/octet-stream";

/// The request body {H, B}: both JSON texts, H being `header` with the time `tp` and the signature of B added.
std::string sealEnvelope(const Json& body, int64_t tp, Json header = {});

/// What every server answers.
struct Reply {
  static constexpr int kSuccess = 0;
  static constexpr int kSessionExpired = 2;
  static constexpr int kTransportFailure = 300;

  /// Any status but 200, and any body but an object with a numeric E, is a transport failure.
  static Reply fromHttp(int status, std::string_view body);

  /// What callers compare: E, with 200 in place of 0.
  int code() const { return E == kSuccess ? 200 : E; }

  int E = kSuccess;
  Json D;
};

/// Whether the status is one of 200 to 206, which all but the enveloped requests accept.
constexpr bool isGoodStatus(int status) { return status >= 200 && status <= 206; }

/// Whether a request went out. One that did not never calls back.
struct SendResult {
  /// For want of a name or an address.
  static constexpr SendResult refused() { return {false, "请求的数据是nil类型"}; }

  explicit operator bool() const { return sent; }

  bool sent = true;
  std::string_view message;
};

/// A batch for the statistics server.
struct LogPackage {
  struct Event {
    int64_t id = 0;
    int64_t time = 0;
    int64_t seq = 0;
    std::string label;
  };
  /// Stands for all events of one id when too many are waiting.
  struct Count {
    int64_t id = 0;
    int64_t count = 0;
    int64_t beginTime = 0;
    int64_t endTime = 0;
  };

  /// The body, in which each event is the line "date;seq;id;label".
  Json toJson() const;

  int64_t uid = 0;
  std::string ver;
  int chn = 0;
  std::optional<std::string> uuid;
  std::vector<std::variant<Event, Count>> events;
};

}  // namespace lumora
