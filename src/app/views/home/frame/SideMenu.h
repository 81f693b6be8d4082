// The cat at the screen's edge, and the menu that it pulls out.
#pragma once

#include <array>

#include "app/uikit/ViewBase.h"

namespace lumora {

class RedPointNode;
class Skeleton;

/// Drives the frame's "btnMenu". Unread counts show on the cat while the menu is in, and on its entries while it is
/// out.
class SideMenu : public Mediator {
 public:
  explicit SideMenu(Node& btnMenu);

  void hideMenu();
  /// The cat appears with the first pet of level 3, and that once opens the menu by itself.
  void didGetNewPet(int level);
  void reloadRedPoint();
  void reloadSignQiPao();

 private:
  void initEntries();
  void dropMissingEntries();
  void setOpen(bool open);
  void playCatClip();
  Node& part(std::string_view name) const;

  Weak<Skeleton> cat_;
  Weak<RedPointNode> totalBadge_;
  std::array<Weak<RedPointNode>, 4> entryBadges_;
  bool menuOpen_ = false;
  bool hasUnread_ = false;
};

}  // namespace lumora
