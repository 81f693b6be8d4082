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

void RegengFallback::noteFailure(std::string_view code) const {
  if (isSetAside(code)) return;
  writeFileAtomic(note_, fmt::format("{},{}", LaunchState::kAppVersion, code));
}

void RegengFallback::setAside(const InstalledFolder& installed, std::string_view code) const {
  if (isSetAside(code)) installed.remove();
}

bool RegengFallback::isSetAside(std::string_view code) const {
  const auto note = read();
  return note && note->code == code;
}

bool RegengFallback::takeNotice(std::string_view inUse) const {
  const auto note = read();
  if (!note || note->isTold || note->code == inUse) return false;
  writeFileAtomic(note_, fmt::format("{},{},{}", LaunchState::kAppVersion, note->code, kTold));
  return true;
}

std::optional<RegengFallback::Note> RegengFallback::read() const {
  const auto fields = split(readFile(note_).value_or(""), ",");
  if (fields.size() < 2 || fields[0] != LaunchState::kAppVersion || fields[1].empty()) return std::nullopt;
  return Note{.code = std::string(fields[1]), .isTold = fields.size() > 2 && fields[2] == kTold};
}

}  // namespace lumora::launch
