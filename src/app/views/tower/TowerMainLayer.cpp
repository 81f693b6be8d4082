/*
 * Builds the tower screen from its layout and keeps its levels, balances and red dots in step with
 * the player's tower. init() binds the nodes and ends in reloadView(), which gives the levels
 * their floors and scrolls to the one to play next. The road moves only through dragRoad(),
 * whether by touch or by scrollToGk(), and the levels are then placed, scaled and faded from
 * road_. Messages refresh the balances and dots, while a reset goes through reloadView() again.
 */
#include "app/views/tower/TowerMainLayer.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/DiamondStoreGoods.h"
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NumberText.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/account/HelpAlertLayer.h"
#include "app/views/alert/battle/TrialShopAlertLayer.h"
#include "app/views/alert/gold/DiamondStoreAlertLayer.h"
#include "app/views/fight/DistAlertLayer.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

using State = TowerLevelMediator::State;

/// How much of the background lies below the screen at the foot of the road.
constexpr float kHiddenFoot = 680;
/// The background passes through once in a drag of this length.
constexpr double kRoadLength = 4410;
// Used once all fifteen levels are passed, when passed + 1 could name a level that TowerRoad has
// no place for; its at() would throw. With 13 on the bottom line, 14 and 15 still stand ahead.
constexpr int kFocusWhenCleared = 13;

Tower& tower() { return gMgr->getPetManager().tower(); }

void reportClick(const std::string& control) { gZySTMgr->stLETrialSceneClicked(control, tower().getPassedTowerId()); }

void refusePassedLevel() {
  if (!tower().isTowerPassed()) return showToast(ToastId::kGkPassed);
  showToast(tower().canResetToday() ? "当前试炼已经通关，重置后可再次进行试炼"
                                    : "当前试炼已经通关，明天才可再次进行试炼");
}

}  // namespace

// The order matters: the layout must be added before its nodes are looked up, and reloadView()
// scrolls, which needs both pnlMain_ and the road_ that initLevels() makes.
void TowerMainLayer::init() {
  addChild(getCcsViewByName("ccs/app/pet/layer_pet_tower"));
  pnlMain_ = &view(*this, "pnlMain");
  if (isKuanPing()) view(*this, "pnlTop").setPositionY(contentSize().height - kNotchHeight);
  initLevels();
  initButtons();
  reloadView();
}

// Binds nodeGk1 to nodeGk15. The places of the first five, and the scale of the fifth, define the
// perspective from which the road works out the other ten.
void TowerMainLayer::initLevels() {
  Node& pnlLevels = view(*this, "pnlLevels");
  std::array<Vec2, TowerRoad::kLaidOutLevels> laidOut;
  float topScale = 0;
  for (size_t index = 0; index < Tower::kFloorCount; ++index) {
    Node& node = view(pnlLevels, "nodeGk" + std::to_string(index + 1));
    // Nearer levels are drawn over farther ones: level 1 gets order 15 and level 15 gets order 1.
    node.setZOrder(Tower::kFloorCount - static_cast<int>(index));
    levels_.emplace_back(node, [this, index] { fightOnClicked(levels_[index]); });
    if (index < laidOut.size()) {
      laidOut[index] = node.position();
      topScale = node.scale().x;
    } else {
      // Hidden until dragRoad() first tells the level whether it is in view.
      node.setOpacity(0);
    }
  }
  road_.emplace(laidOut, topScale);
  const auto moved = [this](const Touch& touch) {
    // A drag multiplies each level's scale by 1 - dy / depth, which reaches zero at a full depth
    // and turns negative beyond it. Half a depth keeps the factor between 0.5 and 1.5 for one
    // touch step.
    const double longestStep = road_->depth() / 2;
    dragRoad(std::clamp<double>(touch.delta().y, -longestStep, longestStep));
  };
  pnlLevels.addTouchListener({.began = [](const Touch&) { return true; }, .moved = moved, .watchesDescendants = true});
}

void TowerMainLayer::initButtons() {
  const auto bind = [this](const char* button, const char* label, std::function<void()> action) {
    // The label is captured as a bare pointer, so it must outlive the button; the literals below
    // do.
    setClickHandler(*this, button, [label, action = std::move(action)] {
      reportClick(label);
      action();
    });
  };
  bind("btnReturn", "返回", [] { currentController().backOnClicked(); });
  bind("btnReset", "重置", [this] { resetOnClicked(); });
  bind("btnStore", "道具", [this] { storeOnClicked(); });
  bind("btnHelp", "玩法", [] { showHelpAlert(kHelpTabTower); });
  bind("nodeDiamond", "钻石", [] { showDiamondNotenough(); });
}

// Subscribes first, then acts on what the scene was opened for. A next or repeated fight opens the
// current level as if it had been tapped, and does nothing when no level is current. The shop
// opens only when no fight was asked for.
void TowerMainLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this](const DiamondAnswer& answer) { handleResponseChangeDiamond(answer); },
      EVENT_RESPONSE_CHANGE_DIAMOND);
  regMsg(
      this, [this] { reloadScore(); }, EVENT_CHANGE_TRIAL);
  // The balances that settle a change whose reply was lost come without an answer to it.
  regMsg(
      this, [this] { reloadScore(); }, EVENT_BALANCE_CHANGED);
  regMsg(
      this, [this] { reloadRedPoint(); }, EVENT_MGR_AD_CLOSED);
  if (params_.nextGk || params_.refight) {
    const auto current = std::ranges::find(levels_, State::kCurrent, &TowerLevelMediator::getState);
    if (current != levels_.end()) fightOnClicked(*current);
  } else if (params_.trialStore) {
    storeOnClicked();
  }
}

void TowerMainLayer::reloadView() {
  const std::vector<TowerFloorData>& floors = tower().getTowerNpcDatas();
  const int passed = tower().getPassedTowerId();
  // Stops at the shorter list; a level without data keeps no floor, and fightOnClicked() answers a
  // tap on it with a toast.
  for (size_t index = 0; index < std::min(floors.size(), levels_.size()); ++index) {
    levels_[index].resetData(floors[index], passed);
  }
  reloadScore();
  reloadRedPoint();
  // Comes last because it also places the levels: even a scroll of zero length runs dragRoad() and
  // sets each position, scale and visibility.
  scrollToGk(tower().isTowerPassed() ? kFocusWhenCleared : passed + 1);
}

void TowerMainLayer::reloadScore() {
  const Wallet& wallet = gMgr->getPetManager().wallet();
  view<Label>(*this, "labDiamond").setText(getNumberStr(static_cast<double>(wallet.getDiamond())));
  view<Label>(*this, "labTrial").setText(getNumberStr(wallet.getTrial()));
}

void TowerMainLayer::reloadRedPoint() {
  const auto showRedPoint = [this](const char* button, bool shown) {
    view(view(*this, button), "redPoint").setVisible(shown);
  };
  const AdManager& ads = gMgr->getAdManager();
  const bool canReset = tower().canResetToday();
  view(view(*this, "btnReset"), "imgButton").setGray(!canReset);
  // The button is grey whenever today's reset is unavailable, but its dot also needs a passed
  // tower, so an unfinished run can be reset without being urged to.
  showRedPoint("btnReset", canReset && tower().isTowerPassed());
  showRedPoint("nodeDiamond", ads.store().getDiamondRedPointFlag());
  showRedPoint("btnStore", ads.positions().checkAdAllowShowByPositionId(kAdPosTrial, AdKind::kVideo));
}

// An answer without a balance changes nothing here. The label pulses only when diamonds went up.
void TowerMainLayer::handleResponseChangeDiamond(const DiamondAnswer& answer) {
  if (!answer.toldBalance()) return;
  if (answer.diamondUp) scaleAndReverse(view(*this, "labDiamond"));
  reloadScore();
  reloadRedPoint();
}

// Moves the background in proportion to the drag and the levels by perspective. With a background
// 3000 high on a layer of 1280, travel is 3000 - 1280 - 680 = 1040, so a drag of -441 lowers the
// panel by 104.
void TowerMainLayer::dragRoad(double dy) {
  const double travel =
      std::max(0.f, view(*pnlMain_, "imgBg").contentSize().height - contentSize().height - kHiddenFoot);
  pnlMain_->setPositionY(
      static_cast<float>(std::clamp(pnlMain_->position().y + dy * travel / kRoadLength, -travel, 0.0)));
  road_->drag(dy);
  for (int number = 1; TowerLevelMediator & level : levels_) {
    level.getComponent()->setPosition(road_->positionOf(number));
    level.getComponent()->setScale(road_->scaleOf(number));
    // The increment belongs to this last use; the two lines above need the same number.
    level.setInView(road_->isInView(number++));
  }
}

void TowerMainLayer::fightOnClicked(const TowerLevelMediator& level) {
  const std::optional<TowerFloorData>& floor = level.getFloor();
  reportClick("关卡" + std::to_string(floor ? floor->ID : 0));
  if (!floor) return showToast(ToastId::kEmptyGk);
  if (level.getState() == State::kPassed) return refusePassedLevel();
  if (level.getState() == State::kLocked) return showToast(ToastId::kCurGkNoPassed);
  // Guardians without a picture get one by their level before the alert shows them. The write goes
  // through the pointer, so it works although the floor is const.
  for (const PetPtr& guardian : floor->warDatas) {
    if (guardian->picId == 0) guardian->picId = gMgr->getPetManager().tables().getPetPicId(guardian->level);
  }
  showDistAlert({.fightMode = FightMode::kTower, .himData = *floor, .gkNo = floor->ID});
}

// Refuses on the day the tower's floors were set up, and a missing time reads as now, thus as
// today. After that one reset a day is allowed. A passed tower resets at once; an unfinished one
// asks first, since its progress would be lost.
void TowerMainLayer::resetOnClicked() {
  if (ZyTime::IsToday(getValue(petkey::kTowerNpcDatasInitTime, ZyTime::GetCurrentTime()))) {
    return showToast(ToastId::kFirstEnterTower);
  }
  if (getTodayValue(petkey::kTowerResetFlag)) return showToast(ToastId::kTodayReseted);
  if (tower().isTowerPassed()) return didResetTrial();
  if (const auto question = alertRoot().addAlertLayerWithConfig(AlertId::kResetTrial)) {
    question->setConfirmAction(*this, [this] { didResetTrial(); });
  }
}

void TowerMainLayer::didResetTrial() {
  setTodayValue(petkey::kTowerResetFlag, true);
  tower().resetTowerNpcDatas();
  // Drags there and back do not cancel out: half a depth forward is undone by a third of a depth
  // back. The scroll in reloadView() would therefore leave the background short of its start.
  pnlMain_->setPositionY(0);
  reloadView();
  showToast(ToastId::kGkResetOk);
}

void TowerMainLayer::storeOnClicked() {
  reloadRedPoint();
  showTrialShopAlert();
}

}  // namespace lumora
