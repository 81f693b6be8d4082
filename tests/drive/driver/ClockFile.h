// Keeps the virtual clock with a data directory, so that the next run goes on from where this one stopped.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/Clock.h"

namespace lumora::drive {

/// "2027-01-15T08:00:00Z" as seconds since 1970.
std::optional<double> parseDate(std::string_view text);

/// Sets the clock when it is made and writes it down when it goes.
class ClockFile {
 public:
  /// A `date` moves the clock there, unless it is the one that the last run was given too.
  ClockFile(VirtualClock& clock, const std::filesystem::path& directory, std::optional<double> date);
  ClockFile(const ClockFile&) = delete;
  ClockFile& operator=(const ClockFile&) = delete;
  ~ClockFile();

 private:
  const VirtualClock& clock_;
  std::filesystem::path file_;
  double date_;
};

}  // namespace lumora::drive
