/*
 * Shows the invited friends in a table whose extra last row is a loading or closing text.
 * reloadView copies the list held by the invitations model into friends_ and rebuilds the table
 * from it. Filling a row near the end asks for the next page, and a successful answer arrives as
 * an event that runs reloadView again.
 */
#include "app/views/alert/social/ShareFriendNode.h"

#include <algorithm>

#include "app/uikit/NodeEx.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ZyTime.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"

namespace lumora {
namespace {

constexpr float kRowHeight = 142;
/// The last footer has no height: its text stands in the margin of the row above.
constexpr float kLastTipsY = 13;
/// The next page is asked for when this row from the end comes into view.
constexpr size_t kRowsAhead = 3;
/// A list up to this long needs no word on its end.
constexpr size_t kShortList = 10;

void showFriend(const Node& cell, const FriendRow& invited) {
  constexpr const char* kDate = "%Y年%m月%d日";
  view<Label>(cell, "labName").setText(invited.name);
  view<Label>(cell, "labLevel").setText(std::to_string(invited.lv) + "级");
  view<Label>(cell, "labInviteTime").setText(ZyTime::GetTimeString(kDate, invited.inviteTp));
  view<Label>(cell, "labLoginTime").setText(ZyTime::GetTimeString(kDate, invited.loginTp));
}

}  // namespace

void ShareFriendNode::init() {
  table_ = add<TableView>(
      kSize, TableView::Source{
                 .numberOfCells = [this] { return friends_.datas.size() + 1; },
                 .cellExtent = [this](size_t row) { return isFooter(row) && !friends_.hasMore ? 0 : kRowHeight; },
                 .makeCell = [] { return getCcsViewByName("ccs/app/alert/node_share_friend"); },
                 .fillCell = [this](Node& cell, size_t row) { tableCellAtIndex(cell, row); }});
  nodeEmpty_ = addChild(getCcsViewByName("ccs/app/alert/node_empty_list"));
  nodeEmpty_->setPosition(kSize.center());
  nodeEmpty_->setVisible(false);
  view<Label>(*nodeEmpty_, "labEmpty").setText("您还没有成功邀请过任何玩家");
}

void ShareFriendNode::onEnterTransitionFinish() {
  // A failed answer leaves the rows as they are.
  const auto showAnswer = [this](const Answer<>& answer) {
    if (answer.ok()) reloadView();
  };
  regMsg(this, showAnswer, EVENT_RESPONSE_GET_FRIENDS);
}

void ShareFriendNode::reloadView() {
  if (isStale(invitations().getLastGetFriendsTime())) invitations().requestGetFriends();
  // When no list is held yet, an empty one with hasMore set stands in, so that the loading row
  // shows rather than the notice for an empty list.
  friends_ = invitations().getFriendDatas().value_or(FriendList{.hasMore = true});
  nodeEmpty_->setVisible(friends_.datas.empty() && !friends_.hasMore);
  table_->reloadData();
}

void ShareFriendNode::tableCellAtIndex(Node& cell, size_t row) const {
  view(cell, "pnlData").setVisible(!isFooter(row));
  view(cell, "labTips").setVisible(isFooter(row));
  if (isFooter(row)) {
    showFooter(cell);
  } else {
    showFriend(cell, friends_.datas[row]);
  }
  // max keeps the unsigned subtraction from wrapping round: 20 friends give row 17, while 2
  // friends give 3 - 3, row 0. With no friends at all, row 0 is the footer, and filling it asks
  // too.
  if (friends_.hasMore && row == std::max(friends_.datas.size(), kRowsAhead) - kRowsAhead) {
    invitations().requestGetFriends(friends_.endIdx + 1);
  }
}

void ShareFriendNode::showFooter(const Node& cell) const {
  auto& tips = view<Label>(cell, "labTips");
  // The loading text stands at 71, the middle of a row 142 high.
  tips.setPositionY(friends_.hasMore ? kRowHeight / 2 : kLastTipsY);
  if (friends_.hasMore) return tips.setText("正在加载更多好友...");
  tips.setText(friends_.datas.size() > kShortList ? "已经到底啦^_^" : "");
}

}  // namespace lumora
