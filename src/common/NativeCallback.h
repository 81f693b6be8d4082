// The lines of text by which the native side answers later: "key|code|message|...".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"

namespace lumora {

/// The native side's way in, for everything but payment. The line goes to whichever bridge holds the entry.
void Event_callBack(std::string_view line);

/// Seconds after which a line is handled, so that listeners never run inside the native call.
inline constexpr double kCallbackDelay = 0.05;

class CallbackLine {
 public:
  explicit CallbackLine(std::string_view line);

  const std::string& key() const { return fields_.front(); }
  /// 0 when missing or not a number.
  int code() const;
  std::string msg() const { return field(2).value_or(""); }
  /// Counted from 0.
  std::optional<std::string> field(size_t index) const;
  std::optional<int> numberField(size_t index) const;

  /// The line as it may be logged: without the ticket of a login.
  std::string masked() const;

 private:
  std::vector<std::string> fields_;
};

/// The text as a number, cut to a whole one.
std::optional<int> parseWholeNumber(std::string_view text);
/// Those items of a text such as "1,2,x" that are numbers.
std::vector<int> parseNumberList(std::string_view text);

struct NativeDownloadStatus {
  int updateStatus = 0;
  std::string msg;
};

struct NativeDownloadProgress {
  double progress = 0;
};

struct NativeDownloadResult {
  int result = 0;
};

/// The native store update, on the launcher's bus.
inline constexpr Event<NativeDownloadStatus> EVENT_MIDDLE_DID_DOWNLOAD_START{"e_middle_did_download_start"};
inline constexpr Event<NativeDownloadStatus> EVENT_MIDDLE_DID_DOWNLOAD_PAUSE{"e_middle_did_download_pause"};
inline constexpr Event<NativeDownloadStatus> EVENT_MIDDLE_DID_DOWNLOAD_FAIL{"e_middle_did_download_fail"};
inline constexpr Event<NativeDownloadProgress> EVENT_MIDDLE_DID_DOWNLOAD_UPDATE_PROGRESS{
    "e_middle_did_download_update_progress"};
inline constexpr Event<NativeDownloadResult> EVENT_MIDDLE_DID_DOWNLOAD_FINISHED{"e_middle_did_download_finished"};
inline constexpr Event<NativeDownloadResult> EVENT_MIDDLE_DID_INSTALL_FINISHED{"e_middle_did_install_finished"};

/// Sends the event of a store-update line; any other line is ignored.
void relayStoreUpdate(const CallbackLine& line);

}  // namespace lumora
