// One table kept in one signed and enciphered file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Json.h"
#include "base/Owner.h"
#include "base/Scheduler.h"

namespace lumora {

/// The file holds XXTEA(prefix + {"h": MD5(s + digest key), "s": s}), s being the table's JSON text. One that is
/// missing, damaged, edited or made with other keys loads as nothing. One that is there but cannot be read loads as
/// nothing too, and is never written over: it may hold the only copy of a farm.
class GameState {
 public:
  enum class Error { ERROR_INVALID_FILE_CONTENTS = -1, ERROR_HASH_MISS_MATCH = -2, ERROR_STATE_FILE_NOT_FOUND = -3 };

  struct Options {
    std::string path;
    std::string cipherKey;
    /// Without one the file is the bare enciphered table.
    std::optional<std::string> secretKey;
    std::string prefix = "zy_sign";
    /// Takes the routine log lines.
    std::function<void(std::string_view line)> log;
    /// Told the outcome of every write of the file: no error, or why it failed.
    std::function<void(const std::string& path, std::error_code error)> written;

    /// With the two keys of the settings, which every save file of an installation shares.
    static Options standard(std::string path, std::function<void(std::string_view)> log = {});
  };

  /// Gives the table as it is at that moment.
  using Snapshot = std::function<Json()>;

  static constexpr double kSaveDelay = 0.1;

  explicit GameState(Options options);
  /// A save that is still pending is dropped, as when the process is killed; see flushAll().
  ~GameState();

  const std::string& getGameStatePath() const { return options_.path; }
  bool exists() const;

  std::optional<Json> load() const;
  /// Writes now. After a failure the old file is still whole.
  bool save(const Json& values) const;
  /// Asks for one write after the delay. While one is pending its deadline stands, and the latest snapshot is taken.
  /// A write that fails is tried again with the next one, or at the next flush.
  void delaySave(Snapshot snapshot, double delay = kSaveDelay);

  /// Makes the pending save, if any, now. False when the file could not be written: it does not hold the table.
  bool flush();
  /// Why the last write failed; nothing once one has succeeded.
  std::error_code writeError() const { return writeError_; }
  /// Does so for every save file of the run: before the game ends or is paused.
  static void flushAll();
  /// Drops every pending save of the run, and makes every open file refuse to write from now on: for when the save
  /// folder has been wiped and the game is about to end.
  static void abandonAll();

 private:
  std::optional<Json> verify(std::string_view markedText) const;
  /// Once the data folder's lock has been taken again in a folder made anew, or in a copy of the farm put in its
  /// place, every store that is missing there is written with what it last read or wrote: the folder holds a whole
  /// farm, not only the files saved next.
  static void writeWholeFarm();
  void log(std::string_view line) const;

  Options options_;
  Snapshot pending_;
  Timer timer_;
  Owner owner_;
  bool abandoned_ = false;
  /// Set by a load that found the file but could not read it.
  mutable bool unreadable_ = false;
  mutable std::error_code writeError_;
  /// The file's bytes as this run last read or wrote them.
  mutable std::optional<std::string> held_;
};

}  // namespace lumora
