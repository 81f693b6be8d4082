// Performs the numbered jumps that a notice's button may carry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumora {

class ActionProtocal {
 public:
  struct Params {
    std::optional<std::string> link;
    std::optional<int64_t> tabId;
    std::optional<int64_t> subTabId;
  };

  /// Most ids lead to screens that this game does not have, and do nothing.
  void doEventAction(int64_t actionId, const Params& params = {}) const;
  bool isExistActionById(int64_t actionId) const;
};

}  // namespace lumora
