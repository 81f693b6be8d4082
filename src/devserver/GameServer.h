// The authorisation and player servers, without their transport.
#pragma once

#include <functional>
#include <mutex>

#include "base/Clock.h"
#include "devserver/Call.h"

namespace lumora::devserver {

/// One call at a time, each in one transaction that only a success commits.
class GameServer {
 public:
  GameServer(const Clock& clock, const std::filesystem::path& databaseFile, uint64_t seed);

  Reply authorise(const Json& params, const std::string& playerUrl);
  Reply call(std::string_view session, std::string_view method, const Json& params);
  /// The same for the player who logged in last (before any login, the one that the first login will get), as a
  /// message of the game server's socket reaches it.
  Reply callAsLastLoggedIn(std::string_view method, const Json& params);

  void setOnlineRules(std::string rules);
  /// See StandIn::account().
  void editCurrentAccount(const std::function<void(Account&)>& edit);

 private:
  /// The account is found inside the transaction.
  Reply run(const std::function<std::optional<Account>(World&)>& find, std::string_view method, const Json& params);
  Reply transact(const std::function<Reply(World&)>& work);

  const Clock& clock_;
  std::mutex mutex_;
  AccountStore store_;
  RewardTables tables_;
  Random random_;
  std::string onlineRules_;
  Methods methods_;
};

}  // namespace lumora::devserver
