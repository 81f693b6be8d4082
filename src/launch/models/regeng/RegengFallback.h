// The way back from a hot update that a start failed on: the next start, or this one where it can, runs on the
// packaged resources, and the channel may offer a newer update. The one that failed is never taken again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "launch/models/regeng/RegengFolders.h"

namespace lumora::launch {

class RegengFallback {
 public:
  explicit RegengFallback(const std::filesystem::path& writablePath) : note_(writablePath / "regeng_failed.txt") {}

  /// A start failed on the hot update of that version.
  void noteFailure(int64_t resVersion) const;
  /// At the gate: removes the installed update when a start failed on it. A kill at any point leaves the note, so
  /// the next start does it again.
  void setAside(const InstalledFolder& installed) const;
  bool isSetAside(int64_t resVersion) const;
  /// True once for each update set aside, so that the player hears of it once; never while `resVersion`, the one in
  /// use, is still the one that failed.
  bool takeNotice(int64_t resVersion) const;

 private:
  struct Note {
    int64_t resVersion = 0;
    bool isTold = false;
  };
  std::optional<Note> read() const;

  std::filesystem::path note_;
};

}  // namespace lumora::launch
