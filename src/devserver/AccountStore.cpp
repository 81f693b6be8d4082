/*
 * Keeps each account as one JSON text in a database, beside copies of the few values it is
 * searched by. The lookups run a query through `select`, which parses the stored texts, and those
 * that want one account take its first through `first`. `save` goes the other way: it merges the
 * account with the record already stored, then writes the text and the search columns in one
 * statement. Sessions only point to an account by pid, and counters hand out numbers.
 */
#include "devserver/AccountStore.h"

#include <optional>
#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>

#include "base/JsonFields.h"

namespace lumora::devserver {
namespace {

template <class T>
struct IsOptional : std::false_type {};
// Only an optional has the `value_type` asked for below, so the two cases must be told apart at
// compile time.
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// What a later stand-in remembers of the player, and this one does not know, stays as it was: the members of the
/// stored record that `T` lacks go back into `state`, in the records that it holds too.
template <HasFields T>
void keepUnknownMembers(const T& value, const Json& stored, Json& state) {
  if (!stored.isObject() || !state.isObject()) return;
  // Starts as a copy of all stored members; each one that `T` names is struck out, and what
  // remains is unknown.
  Json::Object unknown = stored.members();
  T::fields(value, [&](std::string_view name, const auto& member) {
    // Struck out even if `state` lacks the member, or the last line would bring back an old value
    // that the account no longer has.
    if (const auto known = unknown.find(name); known != unknown.end()) unknown.erase(known);
    using Member = std::remove_cvref_t<decltype(member)>;
    if (!state.contains(name)) return;
    if constexpr (HasFields<Member>) {
      keepUnknownMembers(member, stored[name], state.member(name));
    } else if constexpr (IsOptional<Member>::value) {
      if constexpr (HasFields<typename Member::value_type>) {
        if (member) keepUnknownMembers(*member, stored[name], state.member(name));
      }
    }
  });
  // With {"pid": 7, "hat": 3} stored and no `hat` in `T`, only `hat` is left here and goes into
  // the new state.
  for (auto& [name, kept] : unknown) state.set(name, std::move(kept));
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : database_(file) {
  // It would answer every call that writes with a fault, which the game tells as a network failure.
  if (database_.isReadOnly()) {
    throw std::runtime_error(fmt::format("the stand-in's database {} is read-only", file.string()));
  }
  auto transaction = begin();
  // An account is one JSON text; what it is searched by stands beside it.
  database_.run(
      "CREATE TABLE IF NOT EXISTS accounts (pid INTEGER PRIMARY KEY, uuid TEXT, udid TEXT, name TEXT,"
      " invite_code TEXT, parent_pid INTEGER, invited_at INTEGER, state TEXT NOT NULL)");
  database_.run("CREATE TABLE IF NOT EXISTS sessions (id TEXT UNIQUE NOT NULL, pid INTEGER NOT NULL)");
  database_.run("CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  // A database from a later stand-in may have more columns, which our rows leave alone; one that lacks ours is refused
  // here, and not at the first login.
  for (const char* columns :
       {"SELECT pid, uuid, udid, name, invite_code, parent_pid, invited_at, state FROM accounts LIMIT 0",
        "SELECT id, pid FROM sessions LIMIT 0", "SELECT name, value FROM counters LIMIT 0"}) {
    // LIMIT 0 fetches no rows, but the statement still has to resolve each column name. CREATE
    // TABLE IF NOT EXISTS does not check the columns of a table that is already there.
    database_.run(columns);
  }
  transaction.commit();
}

std::optional<Account> AccountStore::byPid(int64_t pid) {
  return first("SELECT state FROM accounts WHERE pid = ?", {pid});
}

std::optional<Account> AccountStore::byUuid(std::string_view uuid) {
  // Accounts without a uuid may be stored with an empty one; the second condition keeps an empty
  // search from matching them.
  return first("SELECT state FROM accounts WHERE uuid = ? AND uuid <> ''", {uuid});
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
  // A new session gets a rowid above the existing ones, so the highest belongs to the latest
  // login.
  return first("SELECT state FROM sessions JOIN accounts USING (pid) ORDER BY sessions.rowid DESC LIMIT 1", {});
}

std::vector<Account> AccountStore::invitedBy(int64_t pid) {
  // The pid settles the order of friends who accepted in the same second. Accounts without an
  // inviter hold parent 0, so `pid` must be a real player's.
  return select("SELECT state FROM accounts WHERE parent_pid = ? ORDER BY invited_at, pid", {pid});
}

void AccountStore::save(const Account& account) {
  const Invitation& invitation = account.invitation;
  // The update names its columns one by one, so others in the row keep their values; replacing the
  // row would reset them. The search columns and the JSON must come from the same account, or
  // lookups would disagree with what they return.
  database_.run(
      "INSERT INTO accounts (pid, uuid, udid, name, invite_code, parent_pid, invited_at, state)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (pid) DO UPDATE SET uuid = excluded.uuid, udid = excluded.udid,"
      " name = excluded.name, invite_code = excluded.invite_code, parent_pid = excluded.parent_pid,"
      " invited_at = excluded.invited_at, state = excluded.state",
      {account.pid, account.uuid, account.udid, account.name, invitation.code, invitation.parentPid,
       invitation.acceptedAt, stateToKeep(account).dump()});
}

Json AccountStore::stateToKeep(const Account& account) {
  Json state = toJson(account);
  const auto stored = database_.run("SELECT state FROM accounts WHERE pid = ?", {account.pid});
  // A stored text that does not parse becomes null, from which nothing is carried over.
  if (!stored.empty()) keepUnknownMembers(account, Json::parse(stored.front()).value_or(Json()), state);
  return state;
}

void AccountStore::addSession(std::string_view session, int64_t pid) {
  database_.run("INSERT INTO sessions (id, pid) VALUES (?, ?)", {session, pid});
}

int64_t AccountStore::nextNumber(std::string_view counter) {
  // One statement both creates and raises the counter, so the first call returns 1 and the next 2.
  const auto rows = database_.run(
      "INSERT INTO counters (name, value) VALUES (?, 1) ON CONFLICT (name) DO UPDATE SET value = value + 1 RETURNING "
      "value",
      {counter});
  return parseInteger(rows.at(0)).value();
}

std::vector<Account> AccountStore::select(const char* sql, std::initializer_list<Database::Parameter> parameters) {
  std::vector<Account> accounts;
  for (const std::string& text : database_.run(sql, parameters)) {
    const auto state = Json::parse(text);
    // Skipping the row would make a damaged account look like a player who does not exist.
    if (!state) throw std::runtime_error("stand-in database: an account is damaged");
    accounts.push_back(fromJsonOr<Account>(*state));
  }
  return accounts;
}

std::optional<Account> AccountStore::first(const char* sql, std::initializer_list<Database::Parameter> parameters) {
  // Every match is parsed, so a damaged one throws even behind a good first.
  auto accounts = select(sql, parameters);
  if (accounts.empty()) return std::nullopt;
  return std::move(accounts.front());
}

}  // namespace lumora::devserver
