// What every layer of one run shares: settings, time, chance, files, timers and the error log.
#pragma once

#include <filesystem>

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

}  // namespace lumora
