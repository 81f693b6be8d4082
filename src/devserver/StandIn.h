// Every server that the game talks to, in one small program on a loopback port.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace lumora {
class Clock;
class Settings;
}  // namespace lumora

namespace lumora::devserver {

struct Account;
class SocketServer;

/// A call as it arrived, whether or not it succeeded.
struct RecordedCall {
  std::string method;
  Json params;
};

/// Serves from construction to destruction, on threads of its own. Every operation may be called at any time.
///
///     StandIn server{clock, settings, {.directory = dataDirectory / "stand-in"}};
///     server.pointAt(settings);
class StandIn {
 public:
  /// kInBackground opens the database and the served folder on a thread of its own, so that a game that starts
  /// with its stand-in does not hold its first frame for the disk. Each operation waits for them then.
  enum class Opening { kAtOnce, kInBackground };

  struct Options {
    /// Holds the database and the served folder; made when missing.
    std::filesystem::path directory;
    uint64_t seed = 0;
    /// 0 takes a free one.
    int port = 0;
    /// Of the game server's socket; 0 takes a free one.
    int socketPort = 0;
    Opening opening = Opening::kAtOnce;
  };

  /// The clock must outlive the server. Throws when the port cannot be opened, and so does every operation, this one
  /// included, when the database cannot be (in the background, the operations after it do).
  StandIn(const Clock& clock, const Settings& settings, const Options& options);
  /// Drops the replies that are being held.
  ~StandIn();

  /// Waits for the database; throws what kept it from opening.
  void waitUntilOpen() const;

  int port() const;
  /// The game server's socket, on 127.0.0.1 like the rest. Nothing in the game connects to it.
  SocketServer& socket() const;
  /// "http://127.0.0.1:<port>", the resource host.
  std::string address() const;
  std::string authUrl() const;
  std::string playerUrl() const;
  std::string logUrl() const;
  std::string sdkAuthUrl() const;
  std::string shareUrl() const;
  /// Writes this server's addresses into the settings of a game that is about to start.
  void pointAt(Settings& settings) const;

  /// A message of the game server's socket, answered by the player method of the same name for the player of account()
  /// below: the response record, whose `code` is 200 on success. It is recorded and meets the faults ordered for
  /// its name as a call does; of those only a result code means anything here.
  Json answerSocketMessage(std::string_view name, const Json& record);

  /// Files below this folder are served under the same path, as in "resfile/lumora/dev/update/flist.zip".
  std::filesystem::path servedDirectory() const;

  /// The next call of `method` meets `how`: a result code, "refuse" (dropped unread), "lose-reply" (applied, then
  /// dropped), "garbage" (answered with no JSON) or "delay=S". Several for one method are met in turn. Besides the
  /// methods there are "log", "share", "channel" (the channel document) and the name of any other fetched file; for
  /// the last three a result code is the HTTP status. False when `how` is none of these.
  bool fail(std::string_view method, std::string_view how);
  /// Every call of `method` meets `how` until lift(), once those ordered with fail() are met: for a test that keeps a
  /// server away for as long as it needs, however often the game asks meanwhile. False when `how` is none of these.
  bool failUntilLifted(std::string_view method, std::string_view how);
  void lift(std::string_view method);
  /// The delayed replies whose time has not come. Whoever stops a clock while replies are on their way must let it
  /// run for these.
  size_t heldReplies() const;
  /// Stops counting those: their client has gone, and the next one must not take them for its own.
  void forgetHeldReplies();

  /// The calls since the last time asked, without log batches and files. Legal name and ID number are blanked.
  std::vector<RecordedCall> takeRequests();
  /// The paths fetched with GET since the last time asked.
  std::vector<std::string> takeFetches();
  /// The "date;seq;id;label" lines received since the last time asked.
  std::vector<std::string> takeLogEvents();

  /// The table literal that "switch" hands out as `onlineParams`, such as "{netErrLog = 1}".
  void setOnlineRules(std::string rules);
  /// These members replace those of the default channel document; a null one is taken out.
  void setChannelDocument(Json overrides);

  /// The account that logged in last. Before any login, the one that the first login will get.
  Account account();
  void editAccount(const std::function<void(Account&)>& edit);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lumora::devserver
