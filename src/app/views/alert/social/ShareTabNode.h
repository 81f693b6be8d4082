// What the two lists of the invitation dialog have in common.
#pragma once

#include "app/uikit/ViewBase.h"

namespace lumora {

class Invitations;

/// A list is fetched when its tab is chosen, unless the one that is held is still fresh.
class ShareTabNode : public NodeBase {
 public:
  static constexpr Size kSize{520, 790};

  ShareTabNode() { setContentSize(kSize); }

  virtual void reloadView() = 0;

 protected:
  static Invitations& invitations();
  static bool isStale(std::optional<int64_t> fetchTime);
};

}  // namespace lumora
