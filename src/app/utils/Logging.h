// The game's debug log. In a release build nothing is formatted and no file is made.
#pragma once

#include <source_location>
#include <string_view>

#include <fmt/format.h>

#include "base/Service.h"
#include "common/Log.h"

namespace lumora {

/// The two files of a debug run in the save directory: "app_..." for the log and "st_..." for statistics events.
class GameLog : public Service<GameLog> {
 public:
  static constexpr int64_t kLinesPerFile = 500'000;

  GameLog();

  /// Null in a release build and outside a run.
  static GameLog* ifEnabled();

  LogFile lines;
  LogFile events;
};

/// The log of one area of the code, called like fmt::format: print_http("{} <---- {}", number, name).
/// Pass tables through tostring() or dump(), which leave out their secrets.
struct LogArea {
  template <class... Args>
  void operator()(fmt::format_string<Args...> format, Args&&... args) const {
    if (GameLog* log = GameLog::ifEnabled())
      log->lines.writeTagged(tag, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  std::string_view tag;
};

inline constexpr LogArea print_app{"APP"};
inline constexpr LogArea printInfo{"INFO"};
inline constexpr LogArea print_http{"HTTP"};
inline constexpr LogArea print_socket{"SOCKET"};
inline constexpr LogArea print_manager{"MANAGER"};
inline constexpr LogArea print_st{"ST"};

/// Writes the value as a tree, whatever the area, with its secrets masked.
void dump(const Json& value, std::string_view title = "<var>", int depth = kDefaultDumpDepth,
          const std::source_location& caller = std::source_location::current());

/// One bare line of the event file.
template <class... Args>
void printEvent(fmt::format_string<Args...> format, Args&&... args) {
  if (GameLog* log = GameLog::ifEnabled()) log->events.writeLine(fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace lumora
