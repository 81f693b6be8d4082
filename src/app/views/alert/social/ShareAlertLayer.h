// Invitations: the player's own code to share, the inviter's to enter, the rewards and the friends.
#pragma once

#include <map>

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class Button;
class EditBox;
class RedPointNode;
class ShareTabNode;

class ShareAlertLayer : public AlertLayerBase {
 public:
  void close() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  enum Tab { kNoTab, kCodeTab, kAwardTab, kFriendTab };

  void initTabs();
  void initCodeEntry();
  void reloadView();
  void reloadInviter(int64_t inviter);
  void tabOnClicked(Tab tab);
  void okOnClicked();
  /// Shares the code; nothing goes to the clipboard.
  void copyOnClicked();

  Tab tab_ = kNoTab;
  std::map<Tab, Weak<ShareTabNode>> lists_;
  Weak<RedPointNode> redPoint_;
  Weak<EditBox> editBox_;
  Weak<Button> btnCopy_;
};

/// With red diamonds switched off there is nothing to earn, and a plain message offers the game's link instead.
void showShareAlert();

}  // namespace lumora
