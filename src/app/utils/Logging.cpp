/*
 * Sets up the two log files and writes values out as trees. ifEnabled() is the one gate, shared by
 * dump() and the header's templates.
 */
#include "app/utils/Logging.h"

#include "app/utils/AppMiddleManager.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

LogFile::Options inSaveDirectory(std::string prefix) {
  return {.prefix = std::move(prefix),
          .directory = [] { return gAppMiddleMgr->device_getUserDataSavePath(); },
          .linesPerFile = GameLog::kLinesPerFile};
}

}  // namespace

GameLog::GameLog() : lines(inSaveDirectory("app_")), events(inSaveDirectory("st_")) {}

GameLog* GameLog::ifEnabled() { return currentOrNull() && !runtime().kIsRelease ? currentOrNull() : nullptr; }

void dump(const Json& value, std::string_view title, int depth, const std::source_location& caller) {
  // Checked before dumpLines() runs, since walking a large value would be wasted work without a
  // log.
  if (!GameLog::ifEnabled()) return;
  print_app("{}", dumpOrigin(caller));
  for (const std::string& line : dumpLines(value, title, depth)) print_app("{}", line);
}

}  // namespace lumora
