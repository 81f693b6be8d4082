// The way back from an update that a start failed on: the next start, or this one where it can, runs without it, and
// the server may offer a newer one. The one that failed is never taken again. The hot update and the edition's
// bundle each keep a note of their own, beside their folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launch/models/regeng/RegengFolders.h"

namespace lumora::launch {

class RegengFallback {
 public:
  /// `folder` is the name of the update's folder below the writable path.
  explicit RegengFallback(const std::filesystem::path& writablePath, std::string_view folder = "regeng")
      : note_(writablePath / (std::string(folder) + "_failed.txt")) {}

  /// A start failed on the update of that code: a hot update's resource version, a bundle's manifest version.
  void noteFailure(std::string_view code) const;
  /// At the gate: removes the installed update of that code when a start failed on it. A kill at any point leaves
  /// the note, so the next start does it again.
  void setAside(const InstalledFolder& installed, std::string_view code) const;
  bool isSetAside(std::string_view code) const;
  /// True once for each update set aside, so that the player hears of it once; never while `inUse`, the code of the
  /// update in use, is still the one that failed.
  bool takeNotice(std::string_view inUse) const;

  /// The same for the hot update, whose code is its resource version.
  void noteFailure(int64_t resVersion) const { noteFailure(std::to_string(resVersion)); }
  bool isSetAside(int64_t resVersion) const { return isSetAside(std::to_string(resVersion)); }
  bool takeNotice(int64_t resVersion) const { return takeNotice(std::to_string(resVersion)); }
  void setAside(const InstalledFolder& installed) const {
    setAside(installed, std::to_string(installed.getRegengVersion().value_or(0)));
  }

 private:
  struct Note {
    /// The latest first.
    std::vector<std::string> codes;
    bool isTold = false;
  };
  std::optional<Note> read() const;
  void write(const Note& note) const;

  std::filesystem::path note_;
};

}  // namespace lumora::launch
