// The accounts and sessions on disk.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "devserver/Account.h"
#include "devserver/Database.h"

namespace lumora::devserver {

class AccountStore {
 public:
  /// Throws for a database that cannot be written or lacks a column that this stand-in needs.
  explicit AccountStore(const std::filesystem::path& file);

  Database::Transaction begin() { return Database::Transaction(database_); }

  std::optional<Account> byPid(int64_t pid);
  /// An empty text finds nobody.
  std::optional<Account> byUuid(std::string_view uuid);
  std::optional<Account> byName(std::string_view name);
  std::optional<Account> byInviteCode(std::string_view code);
  std::optional<Account> bySession(std::string_view session);
  std::optional<Account> lastLoggedIn();
  /// In the order in which they accepted.
  std::vector<Account> invitedBy(int64_t pid);

  void save(const Account& account);
  /// Sessions never expire.
  void addSession(std::string_view session, int64_t pid);
  /// Counts from 1, across restarts.
  int64_t nextNumber(std::string_view counter);

 private:
  std::vector<Account> select(const char* sql, std::initializer_list<Database::Parameter> parameters);
  std::optional<Account> first(const char* sql, std::initializer_list<Database::Parameter> parameters);
  /// The account's state with the members that this stand-in does not know, in its records too, kept from the stored
  /// one.
  Json stateToKeep(const Account& account);

  Database database_;
};

}  // namespace lumora::devserver
