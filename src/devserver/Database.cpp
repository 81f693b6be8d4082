#include "devserver/Database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "base/Files.h"

namespace lumora::devserver {
namespace {

/// Two games started from one data directory share the file.
constexpr int kBusyTimeoutMs = 5000;

int bind(sqlite3_stmt* statement, int position, const Database::Parameter& parameter) {
  if (const auto* number = std::get_if<int64_t>(&parameter)) return sqlite3_bind_int64(statement, position, *number);
  const auto text = std::get<std::string_view>(parameter);
  return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

}  // namespace

Database::Transaction::Transaction(Database& database) : database_(database) { database_.run("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
  sqlite3* handle = database_.handle_.get();
  if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() { database_.run("COMMIT"); }

Database::Database(const std::filesystem::path& file) : file_(file), handle_(nullptr, sqlite3_close) { open(); }

void Database::open() {
  // The sessions in it are the player's alone. Its journals take the file's mode. A pipe, another user's file or a
  // link that is not the player's own is refused before the library can wait on it or write through it; a file with a
  // second name, as a snapshot of hard links leaves it, is given a copy of its own, which the library writes.
  for (const std::string& name : {file_.string() + "-wal", file_.string() + "-shm", file_.string()}) {
    std::error_code error;
    if (!claimFile(name, name == file_.string(), error)) {
      throw std::runtime_error(fmt::format("the stand-in's database {}: {}", name, error.message()));
    }
  }
  sqlite3* handle = nullptr;
  // Not with the library's own refusal of links, which also refuses one in the folders above, such as a home folder
  // that is a link.
  const int result = sqlite3_open(file_.c_str(), &handle);
  handle_.reset(handle);
  if (result != SQLITE_OK) throwError();
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  // A commit survives a kill of the process without waiting for the disk.
  run("PRAGMA synchronous = NORMAL");
  run("PRAGMA journal_mode = WAL");
}

void Database::keepFile() {
  // The data folder deleted under the running game, or moved to another disk, is made again with the game's next
  // save: the account goes with the farm into it, from what the library still holds open. Not while another copy of
  // the game holds the folder, which the file layer refuses.
  std::error_code error;
  if (!sqlite3_get_autocommit(handle_.get()) || std::filesystem::exists(file_, error) || error ||
      !makeFolder(file_.parent_path(), error)) {
    return;
  }
  // Written under a name of its own first: a disk that fills on the way leaves no half database at the name.
  const std::string whole = file_.string() + ".writing~";
  sqlite3_stmt* statement = nullptr;
  const bool copied = sqlite3_prepare_v2(handle_.get(), "VACUUM INTO ?", -1, &statement, nullptr) == SQLITE_OK &&
                      sqlite3_bind_text(statement, 1, whole.c_str(), -1, SQLITE_STATIC) == SQLITE_OK &&
                      sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_finalize(statement);
  if (!copied || ::rename(whole.c_str(), file_.c_str()) != 0) {
    ::unlink(whole.c_str());
    return;
  }
  // Let go of once the file is open: the library folds its journals into the deleted file.
  auto held = std::move(handle_);
  try {
    open();
  } catch (const std::runtime_error& failure) {
    handle_ = std::move(held);
    fmt::print(stderr, "{}\n", failure.what());
  }
}

bool Database::isReadOnly() const { return sqlite3_db_readonly(handle_.get(), "main") == 1; }

std::vector<std::string> Database::run(const char* sql, std::initializer_list<Parameter> parameters) {
  keepFile();
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) throwError();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int position = 0;
  for (const Parameter& parameter : parameters) {
    if (bind(statement, ++position, parameter) != SQLITE_OK) throwError();
  }

  std::vector<std::string> column;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    column.emplace_back(text ? text : "");
  }
  if (result != SQLITE_DONE) throwError();
  return column;
}

void Database::throwError() const {
  sqlite3* handle = handle_.get();
  // The library says "disk I/O error" for a disk that is full as often as it says "database or disk is full".
  if ((sqlite3_extended_errcode(handle) & 0xFF) == SQLITE_FULL ||
      isDiskFull({sqlite3_system_errno(handle), std::generic_category()})) {
    throw std::runtime_error(fmt::format(
        "the stand-in's database {}: the disk is full; make room on it (delete what you do not need) and start again",
        file_.string()));
  }
  throw std::runtime_error(fmt::format("the stand-in's database {}: {}", file_.string(), sqlite3_errmsg(handle)));
}

}  // namespace lumora::devserver
