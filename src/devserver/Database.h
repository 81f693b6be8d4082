// A thin hold on one SQLite file. Values reach a statement only as bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace lumora::devserver {

/// Every failure throws a std::runtime_error. For one thread at a time.
class Database {
 public:
  using Parameter = std::variant<int64_t, std::string_view>;

  /// Undoes its changes unless it is committed.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

   private:
    Database& database_;
  };

  explicit Database(const std::filesystem::path& file);

  /// Opened for reading only, as a file without write permission is.
  bool isReadOnly() const;

  /// Runs one statement and gives the first column of each row.
  std::vector<std::string> run(const char* sql, std::initializer_list<Parameter> parameters = {});

 private:
  /// Opens the file, made empty when it is missing. Throws.
  void open();
  /// Writes the database whole at its name again where the file there is not the one open (gone with its folder, or a
  /// copy put in its place), and goes on there.
  void keepFile();
  [[noreturn]] void throwError() const;

  /// Named in every error, so that the player knows which file failed.
  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  /// The file that the library opened, by its device and inode.
  std::optional<std::pair<uint64_t, uint64_t>> opened_;
};

}  // namespace lumora::devserver
