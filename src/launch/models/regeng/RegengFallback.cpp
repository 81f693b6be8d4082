#include "launch/models/regeng/RegengFallback.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Text.h"
#include "common/LaunchState.h"

namespace lumora::launch {
namespace {

// As the version file: the application version and the latest code, then a mark once the player has been told, then
// the codes set aside before it. A build that knew of one code only reads the same latest code and mark.
constexpr std::string_view kTold = "told";
constexpr size_t kFirstEarlierField = 3;

}  // namespace

void RegengFallback::noteFailure(std::string_view code) const {
  if (isSetAside(code)) return;
  Note note = read().value_or(Note{});
  note.codes.insert(note.codes.begin(), std::string(code));
  note.isTold = false;
  write(note);
}

void RegengFallback::setAside(const InstalledFolder& installed, std::string_view code) const {
  if (isSetAside(code)) installed.remove();
}

bool RegengFallback::isSetAside(std::string_view code) const {
  const auto note = read();
  return note && std::ranges::find(note->codes, code) != note->codes.end();
}

bool RegengFallback::takeNotice(std::string_view inUse) const {
  auto note = read();
  if (!note || note->isTold || note->codes.front() == inUse) return false;
  note->isTold = true;
  write(*note);
  return true;
}

std::optional<RegengFallback::Note> RegengFallback::read() const {
  const auto fields = split(readFile(note_).value_or(""), ",");
  if (fields.size() < 2 || fields[0] != LaunchState::kAppVersion || fields[1].empty()) return std::nullopt;
  Note note{.codes = {fields[1]}, .isTold = fields.size() > 2 && fields[2] == kTold};
  for (size_t field = kFirstEarlierField; field < fields.size(); ++field) {
    if (!fields[field].empty()) note.codes.push_back(fields[field]);
  }
  return note;
}

void RegengFallback::write(const Note& note) const {
  std::string text = fmt::format("{},{}", LaunchState::kAppVersion, note.codes.front());
  const std::span earlier = std::span(note.codes).subspan(1);
  if (note.isTold || !earlier.empty()) text += fmt::format(",{}", note.isTold ? kTold : "");
  for (const std::string& code : earlier) text += fmt::format(",{}", code);
  writeFileAtomic(note_, text);
}

}  // namespace lumora::launch
