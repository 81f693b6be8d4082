#include "devserver/AccountStore.h"

#include <stdexcept>

#include "base/JsonFields.h"

namespace lumora::devserver {

AccountStore::AccountStore(const std::filesystem::path& file) : database_(file) {
  auto transaction = begin();
  // An account is one JSON text; what it is searched by stands beside it.
  database_.run(
      "CREATE TABLE IF NOT EXISTS accounts (pid INTEGER PRIMARY KEY, uuid TEXT, udid TEXT, name TEXT,"
      " invite_code TEXT, parent_pid INTEGER, invited_at INTEGER, state TEXT NOT NULL)");
  database_.run("CREATE TABLE IF NOT EXISTS sessions (id TEXT UNIQUE NOT NULL, pid INTEGER NOT NULL)");
  database_.run("CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  transaction.commit();
}

std::optional<Account> AccountStore::byPid(int64_t pid) {
  return first("SELECT state FROM accounts WHERE pid = ?", {pid});
}

std::optional<Account> AccountStore::byUuid(std::string_view uuid) {
  return first("SELECT state FROM accounts WHERE uuid = ? AND uuid <> ''", {uuid});
}

std::optional<Account> AccountStore::byUdid(std::string_view udid) {
  return first("SELECT state FROM accounts WHERE udid = ? AND udid <> '' ORDER BY pid DESC", {udid});
}

std::optional<Account> AccountStore::byName(std::string_view name) {
  return first("SELECT state FROM accounts WHERE name = ? AND name <> ''", {name});
}

std::optional<Account> AccountStore::byInviteCode(std::string_view code) {
  return first("SELECT state FROM accounts WHERE invite_code = ? AND invite_code <> ''", {code});
}

std::optional<Account> AccountStore::bySession(std::string_view session) {
  return first("SELECT state FROM sessions JOIN accounts USING (pid) WHERE id = ?", {session});
}

std::optional<Account> AccountStore::lastLoggedIn() {
  return first("SELECT state FROM sessions JOIN accounts USING (pid) ORDER BY sessions.rowid DESC LIMIT 1", {});
}

std::vector<Account> AccountStore::invitedBy(int64_t pid) {
  return select("SELECT state FROM accounts WHERE parent_pid = ? ORDER BY invited_at, pid", {pid});
}

void AccountStore::save(const Account& account) {
  const Invitation& invitation = account.invitation;
  database_.run("REPLACE INTO accounts VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {account.pid, account.uuid, account.udid, account.name, invitation.code, invitation.parentPid,
                 invitation.acceptedAt, toJson(account).dump()});
}

void AccountStore::addSession(std::string_view session, int64_t pid) {
  database_.run("INSERT INTO sessions VALUES (?, ?)", {session, pid});
}

int64_t AccountStore::nextNumber(std::string_view counter) {
  const auto rows = database_.run(
      "INSERT INTO counters VALUES (?, 1) ON CONFLICT (name) DO UPDATE SET value = value + 1 RETURNING value",
      {counter});
  return parseInteger(rows.at(0)).value();
}

std::vector<Account> AccountStore::select(const char* sql, std::initializer_list<Database::Parameter> parameters) {
  std::vector<Account> accounts;
  for (const std::string& text : database_.run(sql, parameters)) {
    const auto state = Json::parse(text);
    if (!state) throw std::runtime_error("stand-in database: an account is damaged");
    accounts.push_back(fromJsonOr<Account>(*state));
  }
  return accounts;
}

std::optional<Account> AccountStore::first(const char* sql, std::initializer_list<Database::Parameter> parameters) {
  auto accounts = select(sql, parameters);
  if (accounts.empty()) return std::nullopt;
  return std::move(accounts.front());
}

}  // namespace lumora::devserver
