// The friends who have entered the player's code, fetched a page at a time as the list is scrolled.
#pragma once

#include "app/models/pet/social/Invitations.h"
#include "app/views/alert/social/ShareTabNode.h"

namespace lumora {

class TableView;

class ShareFriendNode : public ShareTabNode {
 public:
  void reloadView() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  /// The row after the last friend is the footer.
  bool isFooter(size_t row) const { return row == friends_.datas.size(); }
  void tableCellAtIndex(Node& cell, size_t row) const;
  void showFooter(const Node& cell) const;

  FriendList friends_;
  Weak<TableView> table_;
  Weak<Node> nodeEmpty_;
};

}  // namespace lumora
