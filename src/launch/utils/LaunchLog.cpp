/*
 * Sends each line to the launcher's log file and to the error stream, but drops it when debugging
 * is off or no launch manager exists.
 */
#include "launch/utils/LaunchLog.h"

#include "common/Log.h"
#include "launch/LaunchManager.h"

namespace lumora::launch {

void print_launch(std::string_view line) {
  if (kIsDebug() && gLaunchMgr) fmt::print(stderr, "{}\n", gLaunchMgr->getLogFile().writeTagged("LAUNCH", line));
}

void dump_launch(const Json& value, std::string_view description, int nesting, const std::source_location& caller) {
  if (!kIsDebug()) return;
  print_launch(dumpOrigin(caller));
  for (const std::string& line : dumpLines(value, description, nesting)) print_launch(line);
}

}  // namespace lumora::launch
