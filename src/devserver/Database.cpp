#include "devserver/Database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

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

std::optional<std::pair<uint64_t, uint64_t>> idOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return std::pair<uint64_t, uint64_t>(status.st_dev, status.st_ino);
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
  opened_ = idOf(file_);
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  // A commit survives a kill of the process without waiting for the disk.
  run("PRAGMA synchronous = NORMAL");
  run("PRAGMA journal_mode = WAL");
}

void Database::keepFile() {
  // The data folder deleted under the running game, moved to another disk, or replaced by a copy of its own, is made
  // again (or taken again) with the game's next save: the account goes with the farm there, from what the library
  // holds open, which is newer than any copy. Not while another copy of the game holds the folder, which the file layer
  // refuses.
  std::error_code error;
  if (!sqlite3_get_autocommit(handle_.get()) || idOf(file_) == opened_ || !makeFolder(file_.parent_path(), error)) {
    return;
  }
  // Into the file at the name through a connection of its own, which keeps to that file's journal; the whole copy is
  // one transaction there, so a disk that fills on the way leaves that file as it was, and it is tried again.
  auto held = std::move(handle_);
  const auto heldAt = opened_;
  try {
    open();
    sqlite3_backup* backup = sqlite3_backup_init(handle_.get(), "main", held.get(), "main");
    const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    if (sqlite3_backup_finish(backup) != SQLITE_OK || !copied) throwError();
  } catch (const std::runtime_error& failure) {
    handle_ = std::move(held);
    opened_ = heldAt;
    fmt::print(stderr, "{}\n", failure.what());
    return;
  }
  // Its journals by their names are the new connection's now: the one let go of keeps them where they are.
  int persist = 1;
  sqlite3_file_control(held.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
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
