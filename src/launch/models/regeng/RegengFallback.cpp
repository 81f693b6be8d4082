#include "launch/models/regeng/RegengFallback.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Text.h"
#include "common/LaunchState.h"

namespace lumora::launch {
namespace {

// As the version file, with a third field once the player has been told.
constexpr std::string_view kTold = "told";

}  // namespace

void RegengFallback::noteFailure(int64_t resVersion) const {
  if (isSetAside(resVersion)) return;
  writeFileAtomic(note_, fmt::format("{},{}", LaunchState::kAppVersion, resVersion));
}

void RegengFallback::setAside(const InstalledFolder& installed) const {
  const auto version = installed.getRegengVersion();
  if (version && isSetAside(*version)) installed.remove();
}

bool RegengFallback::isSetAside(int64_t resVersion) const {
  const auto note = read();
  return note && note->resVersion == resVersion;
}

bool RegengFallback::takeNotice(int64_t resVersion) const {
  const auto note = read();
  if (!note || note->isTold || note->resVersion == resVersion) return false;
  writeFileAtomic(note_, fmt::format("{},{},{}", LaunchState::kAppVersion, note->resVersion, kTold));
  return true;
}

std::optional<RegengFallback::Note> RegengFallback::read() const {
  const auto fields = split(readFile(note_).value_or(""), ",");
  if (fields.size() < 2 || fields[0] != LaunchState::kAppVersion) return std::nullopt;
  const auto version = parseInteger(fields[1]);
  if (!version) return std::nullopt;
  return Note{.resVersion = *version, .isTold = fields.size() > 2 && fields[2] == kTold};
}

}  // namespace lumora::launch
