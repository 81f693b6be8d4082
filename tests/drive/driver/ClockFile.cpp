/*
 * Reads a UTC date text as seconds and carries the virtual clock from run to run in a small JSON
 * file, which the constructor reads and the destructor writes.
 */
#include "drive/driver/ClockFile.h"

#include <ctime>

#include "base/Files.h"
#include "base/Json.h"

namespace lumora::drive {

std::optional<double> parseDate(std::string_view text) {
  const std::string terminated(text);
  std::tm fields{};
  const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
  if (!end || *end) return std::nullopt;
  return static_cast<double>(timegm(&fields));
}

ClockFile::ClockFile(VirtualClock& clock, const std::filesystem::path& directory, std::optional<double> date)
    : clock_(clock), file_(directory / "drive-clock.json") {
  const Json kept = Json::parse(readFile(file_).value_or("")).value_or(Json());
  const auto lastDate = kept["date"].number();
  date_ = date.value_or(lastDate.value_or(VirtualClock::kDefaultStart));
  // With the same date as last time the clock resumes at the kept "now"; a new date, or no
  // readable file, sets it to date_ itself.
  clock.set(date_ == lastDate ? kept["now"].number().value_or(date_) : date_);
}

ClockFile::~ClockFile() { writeFileAtomic(file_, Json(Json::Object{{"date", date_}, {"now", clock_.now()}}).dump()); }

}  // namespace lumora::drive
