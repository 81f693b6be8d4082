/*
 * Narrows the help table to the rows meant for this device's channel and renumbers them.
 * getLoginHelpDict builds the list through initConfig on first use; an empty list counts as built
 * too, so a device without help entries does not read the table again at each call.
 */
#include "app/models/loginhelp/LoginHelpManager.h"

#include <algorithm>

#include "app/configs/TableReader.h"
#include "app/models/Managers.h"
#include "app/utils/AppMiddleManager.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

constexpr std::string_view kHelpTable = "FAQConfig";

// An absent list holds no channel. That suits `unchannel`, but an absent `channel` admits
// everyone, so the caller tests for that itself.
bool holds(const std::optional<std::vector<int>>& channels, int channel) {
  return channels && std::ranges::count(*channels, channel) > 0;
}

}  // namespace

LoginHelpManager& Managers::getLoginHelpManager() { return getManager<LoginHelpManager>(); }

std::vector<LoginHelpData> selectLoginHelp(std::span<const LoginHelpData> rows, int channel) {
  std::vector<LoginHelpData> shown;
  for (const LoginHelpData& row : rows) {
    // A list that is present but empty admits nobody. A row with channel {1, 2} and unchannel {2}
    // shows on channel 1 alone.
    if (row.channel && !holds(row.channel, channel)) continue;
    if (holds(row.unchannel, channel)) continue;
    LoginHelpData& entry = shown.emplace_back(row);
    entry.id = static_cast<int>(shown.size());
  }
  return shown;
}

const std::vector<LoginHelpData>& LoginHelpManager::getLoginHelpDict() {
  if (!localLoginHelpDict_) initConfig();
  return *localLoginHelpDict_;
}

void LoginHelpManager::initConfig() {
  // Filled before the early returns, since getLoginHelpDict dereferences it straight afterwards.
  localLoginHelpDict_.emplace();
  // A table without rows, or without a file, offers no help.
  if (!table_reader::exists(runtime().files, kHelpTable)) return;
  if (const Json file = table_reader::readFile(runtime().files, kHelpTable);
      file.elements().empty() || (file.at(0).isArray() && file.elements().size() == 1)) {
    return;
  }
  const auto& rows = gTables->table<LoginHelpData>(kHelpTable).rows();
  localLoginHelpDict_ = selectLoginHelp(rows, gAppMiddleMgr->device_getChannelId());
}

}  // namespace lumora
