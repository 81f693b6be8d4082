// A stand-in server and a client of its own that speaks to it over HTTP.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Settings.h"
#include "devserver/Account.h"
#include "devserver/StandIn.h"
#include "support/TempDirectory.h"

namespace lumora::devserver {

class StandInTest : public testing::Test {
 protected:
  static constexpr double kDay = 86'400;
  /// What the client makes of a broken transport.
  static constexpr int kNoReply = 300;

  struct Answer {
    int64_t code = kNoReply;
    Json data;

    const Json& operator[](std::string_view key) const { return data[key]; }
  };

  StandInTest();

  void restart();
  /// Logs in and pulls, as the game does; later calls are this player's. Each device keeps the uuid it was given.
  Answer login(const std::string& device = "device");
  /// `params` is JSON text.
  Answer call(const std::string& method, std::string_view params = "{}");
  void upload(int level);

  std::string envelope(const Json& body) const;
  Answer post(const std::string& path, const std::string& body) const;
  /// The body, when the status is 200. The path goes out as it is written.
  std::optional<std::string> get(const std::string& path) const;

  TempDirectory directory;
  VirtualClock clock;
  Settings settings = Settings::load();
  std::optional<StandIn> server;
  int port = 0;
  std::string session;
  std::map<std::string, std::string> uuids;
};

}  // namespace lumora::devserver
