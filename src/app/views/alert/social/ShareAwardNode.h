// The rewards for inviting so many friends to such a level.
#pragma once

#include "app/models/pet/social/Invitations.h"
#include "app/views/alert/social/ShareTabNode.h"

namespace lumora {

class GridViewLayer;

class ShareAwardNode : public ShareTabNode {
 public:
  void reloadView() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  static std::vector<InviteAchieve> heldAchievements();
  void setDataSource(std::vector<InviteAchieve> achievements);
  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  void handleResponseRecInviteAchieve(int tl);

  std::vector<InviteAchieve> achievements_;
  Weak<GridViewLayer> grid_;
};

}  // namespace lumora
