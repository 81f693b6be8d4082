// What every layer of one run shares: settings, time, chance, files, timers and the error log.
#pragma once

#include <filesystem>
#include <utility>

#include "base/Clock.h"
#include "base/Errors.h"
#include "base/Random.h"
#include "base/Scheduler.h"
#include "base/SearchPaths.h"
#include "base/Settings.h"

namespace lumora {

/// Made first and destroyed last. One exists at a time, for the main thread only; runtime() reaches it.
class Runtime {
 public:
  struct Options {
    Settings settings;
    /// A directory of the game's own; it is made when missing.
    std::filesystem::path writablePath;
    uint64_t seed = 0;
    bool isRelease = true;
  };

  /// The clock must outlive the run.
  Runtime(const Clock& clock, Options options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  /// For code that also runs outside a game, such as the tables in the stand-in server.
  static Runtime* currentOrNull();

  const Clock& clock;
  const Settings settings;
  const std::filesystem::path writablePath;
  /// The release flag, fixed by each program's main: no debug output, log files or developer shortcuts.
  const bool kIsRelease;
  Random random;
  /// Starts with the packaged resources.
  SearchPaths files;
  ErrorLog errors;
  Scheduler scheduler{errors};
};

Runtime& runtime();

/// While it lives, the run's files are found along other search paths: for reading files that are not in use yet, as
/// the readers that will use them do.
class BorrowedPaths {
 public:
  explicit BorrowedPaths(SearchPaths files) : kept_(std::exchange(runtime().files, std::move(files))) {}
  ~BorrowedPaths() { runtime().files = std::move(kept_); }
  BorrowedPaths(const BorrowedPaths&) = delete;
  BorrowedPaths& operator=(const BorrowedPaths&) = delete;

 private:
  SearchPaths kept_;
};

}  // namespace lumora
