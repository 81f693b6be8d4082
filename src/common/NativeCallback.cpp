/*
 * Takes apart the text lines of the native side and passes on what they say. Event_callBack()
 * hands a raw line to the entry in gLaunch, CallbackLine splits a line at "|" and reads its fields
 * by position, and relayStoreUpdate() turns store-update lines into typed events.
 */
#include "common/NativeCallback.h"

#include "base/Text.h"
#include "common/LaunchState.h"
#include "common/Log.h"

namespace lumora {

void Event_callBack(std::string_view line) {
  // A line that arrives while no entry is set is dropped.
  if (gLaunch && gLaunch->eventEntry) gLaunch->eventEntry(line);
}

std::optional<int> parseWholeNumber(std::string_view text) {
  const auto number = parseNumber(text);
  return number ? fromJson<int>(*number) : std::nullopt;
}

std::vector<int> parseNumberList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& item : split(text, ",")) {
    if (const auto number = parseWholeNumber(item)) numbers.push_back(*number);
  }
  return numbers;
}

// key() reads the first field unchecked, so split() must give at least one.
CallbackLine::CallbackLine(std::string_view line) : fields_(split(line, "|")) {}

int CallbackLine::code() const { return numberField(1).value_or(0); }

std::optional<std::string> CallbackLine::field(size_t index) const {
  return index < fields_.size() ? std::optional(fields_[index]) : std::nullopt;
}

std::optional<int> CallbackLine::numberField(size_t index) const { return parseWholeNumber(field(index).value_or("")); }

std::string CallbackLine::masked() const {
  std::vector<std::string> shown = fields_;
  // Changes the copy alone: "app.authorizeFinished|1|abc" is shown as
  // "app.authorizeFinished|1|***".
  if (key() == "app.authorizeFinished" && shown.size() > 2) shown[2] = kMask;
  return join(shown, "|");
}

void relayStoreUpdate(const CallbackLine& line) {
  const std::string& key = line.key();
  const NativeDownloadStatus status{line.code(), line.msg()};
  if (key == "update.downloadStart") sendLaunchMsg(EVENT_MIDDLE_DID_DOWNLOAD_START, status);
  if (key == "update.downloadPause") sendLaunchMsg(EVENT_MIDDLE_DID_DOWNLOAD_PAUSE, status);
  if (key == "update.downloadFail") sendLaunchMsg(EVENT_MIDDLE_DID_DOWNLOAD_FAIL, status);
  if (key == "update.downloadFinished") sendLaunchMsg(EVENT_MIDDLE_DID_DOWNLOAD_FINISHED, {line.code()});
  if (key == "update.installFinished") sendLaunchMsg(EVENT_MIDDLE_DID_INSTALL_FINISHED, {line.code()});
  if (key == "update.downloadUpdateProgress") {
    // Progress comes in the message field, not the code; unreadable text counts as 0.
    sendLaunchMsg(EVENT_MIDDLE_DID_DOWNLOAD_UPDATE_PROGRESS, {parseNumber(line.msg()).value_or(0)});
  }
}

}  // namespace lumora
