// The handlers of the card game's other screens: achievements and titles, activities, chat, the goods purchase, the
// player's info and profile bar, the rank match's rules, and the self-playing test of the card table.
#pragma once

#include <optional>
#include <string>

#include "app/controllers/protocals/CardGameViews.h"
#include "app/controllers/protocals/Protocal.h"
#include "app/utils/MsgManager.h"
#include "app/views/alert/pay/GoodsBuyAlertLayer.h"

namespace lumora {

/// The card table raises it when its settlement shows.
inline constexpr Event<> EVENT_TEST_DID_SHOW_SETTLE{"test_did_show_settle"};

/// Shares the screen from a completion dialog: the game's link when the online switch says so, else a screenshot.
void shareCompletion(const ControllerBase& controller);

class AchievementCompleteProtocal : public Protocal {
 public:
  explicit AchievementCompleteProtocal(ControllerBase& target) : Protocal(target) {}

  void achievementCompleteAlertDidClickedConfirm(AlertLayerBase& dialog) const { dialog.hide(); }
  /// The dialog stays.
  void achievementCompleteAlertDidClickedShare(AlertLayerBase& /*dialog*/) const { shareCompletion(target_); }
  void achievementCompleteAlertDidClickedClose(AlertLayerBase& dialog) const { dialog.hide(); }

 protected:
  ~AchievementCompleteProtocal() = default;
};

class TitleCompleteProtocal : public Protocal {
 public:
  explicit TitleCompleteProtocal(ControllerBase& target) : Protocal(target) {}

  void titleCompleteAlertDidClickedConfirm(AlertLayerBase& dialog) const { dialog.hide(); }
  /// The dialog stays.
  void titleCompleteAlertDidClickedShare(AlertLayerBase& /*dialog*/) const { shareCompletion(target_); }
  void titleCompleteAlertDidClickedClose(AlertLayerBase& dialog) const { dialog.hide(); }

 protected:
  ~TitleCompleteProtocal() = default;
};

class ActivityAlertProtocal : public Protocal {
 public:
  explicit ActivityAlertProtocal(ControllerBase& target) : Protocal(target) {}

  /// The activity tabs have no pages of their own here: a tab is only recognised. Answers whether it was one.
  bool tabMenuDidSelectedTab(Node& menu, std::optional<int64_t> tab) const;

 protected:
  ~ActivityAlertProtocal() = default;
};

class ChatAlertLayerProtocal : public Protocal {
 public:
  explicit ChatAlertLayerProtocal(ControllerBase& target) : Protocal(target) {}

  /// One line at most every few seconds; the chat box closes when it has gone.
  void chatAlertLayerSendChatData(ChatAlertLayerBase& dialog, const std::string& text);
  bool isChatThrottled() const { return chatThrottled_; }

  static constexpr double kChatInterval = 3;

 protected:
  ~ChatAlertLayerProtocal() = default;

 private:
  bool chatThrottled_ = false;
};

class GoodsBuyAlertProtocal : public Protocal, public GoodsBuyAlertDelegate {
 public:
  explicit GoodsBuyAlertProtocal(ControllerBase& target) : Protocal(target) {}

  /// Diamonds are bought with money through the payment; everything else with game currency from the game server.
  void goodsBuyAlertDidClickedConfirm(GoodsAlertLayer& dialog, std::optional<int64_t> coupon) const;
  void goodsBuyAlertDidClickedClose(AlertLayerBase& dialog) const { dialog.hide(); }
  /// The same for the shop's own purchase dialog, whose recharge goes through the controller's payment.
  void goodsBuyAlertDidClickedConfirm(GoodsBuyAlertLayer& dialog, const Coupon& coupon) override;
  void goodsBuyAlertDidClickedClose(GoodsBuyAlertLayer& dialog) override { dialog.hide(); }

 protected:
  ~GoodsBuyAlertProtocal() = default;
};

class PlayerInfoProtocal : public Protocal {
 public:
  explicit PlayerInfoProtocal(ControllerBase& target) : Protocal(target) {}

  void playerInfoAlertLayerClickedClose(AlertLayerBase& dialog) const { dialog.hide(); }

 protected:
  ~PlayerInfoProtocal() = default;
};

/// The plus buttons and the head of the card game's profile bar.
class ProfileNodeProtocal : public Protocal {
 public:
  explicit ProfileNodeProtocal(ControllerBase& target) : Protocal(target) {}

  void profileDidClickedAddGold(Node& profile) const;
  void profileDidClickedAddDiamond(Node& profile) const;
  void profileDidClickedAddBean(Node& profile) const;
  void profileDidClickedHead(Node& profile) const;

 protected:
  ~ProfileNodeProtocal() = default;
};

class RankmatchAlertProtocal : public Protocal {
 public:
  explicit RankmatchAlertProtocal(ControllerBase& target) : Protocal(target) {}

  /// From the rules button, or without one when the rank match shows its rules by itself.
  void rankmatchAlertDidClickedRule(AlertLayerBase& dialog, const Node* button = nullptr) const;

 protected:
  ~RankmatchAlertProtocal() = default;
};

/// Lets the card table play game after game by itself, for a soak test, without the player's beans running out.
class TestGameProtocal : public Protocal {
 public:
  explicit TestGameProtocal(ControllerBase& target) : Protocal(target) {}

  /// Does nothing unless the test is switched on in the player's settings.
  void initGame();
  void exitGame() { unregMsg(&listener_, EVENT_TEST_DID_SHOW_SETTLE); }

 protected:
  ~TestGameProtocal() = default;

 private:
  void didShowSettle() const;

  Owner listener_;
  double beans_ = 0;
};

}  // namespace lumora
