/*
 * Brings the farm's visitors on and off as rewards, ads and the tutorial allow. start() registers
 * the message handlers and then shows what is due. The frog, lotus, landlord and groundhog are
 * made on first need, and later calls let the same node appear again, while the chest is removed
 * when tapped. A tap on any of them passes through the handler made in addEntry(), which reports
 * the click before it opens anything. reloadRedPoints() has to run after appear(), because an
 * entry that is not out refuses its mark.
 */
#include "app/views/home/entries/EventEntries.h"

#include <algorithm>

#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/st/STManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/event/FlyTreasureAlertLayer.h"
#include "app/views/alert/event/FrogRewardAlertLayer.h"
#include "app/views/alert/event/HehuaNufangAlertLayer.h"
#include "app/views/alert/event/QRGamesAlertLayer.h"
#include "app/views/alert/event/TuboshuAlertLayer.h"
#include "app/views/alert/reddiamond/HongzuanBoxAlertLayer.h"
#include "app/views/alert/reddiamond/HongzuanDrawAlertLayer.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/entries/ActivityCounter.h"
#include "engine/action/Actions.h"

namespace lumora {
namespace {

constexpr EventEntry::Look kChest{
    .name = "onlineRwNode", .rig = "spine_baoxiang", .scale = 0.45f, .size = {130, 90}, .idle = "newAnimation"};
constexpr EventEntry::Look kFrog{.name = "frogNode",
                                 .rig = "spine_qingwa",
                                 .scale = 0.38f,
                                 .size = {96, 80},
                                 .appear = "chushui",
                                 .vanish = "rushui",
                                 .sound = "frog",
                                 .fidget = "jump"};
constexpr EventEntry::Look kLotus{.name = "hehuaNode",
                                  .rig = "spine_hehua",
                                  .scale = 0.42f,
                                  .size = {104, 92},
                                  .appear = "kaihua",
                                  .vanish = "xiaoshi",
                                  .sound = "hehua"};
constexpr EventEntry::Look kLandlord{.name = "qrGamesNode", .rig = "spine_dizhu", .scale = 0.9f, .size = {74, 112}};
constexpr EventEntry::Look kGroundhog{.name = "tuboshuNode",
                                      .rig = "spine_dishu",
                                      .scale = 0.32f,
                                      .size = {80, 76},
                                      .appear = "chuxian",
                                      .vanish = "xiaoshi",
                                      .sound = "tuboshu"};

// The middle of the chest, whereas the places below are where a visitor's feet stand.
constexpr Vec2 kChestCentre{272, 1030};
constexpr Vec2 kChestDrift{50, 0};
constexpr Vec2 kFrogPlace{160, 460};
constexpr Vec2 kLotusPlace{430, 450};
constexpr Vec2 kLandlordPlace{340, 481};
constexpr Vec2 kGroundhogPlace{343, 692};
constexpr double kGroundhogPeekSeconds = 4;
constexpr double kGroundhogStaySeconds = 600;
constexpr int kCounterLevel = 3;

bool isUntried(const QrGameConfig& game) { return !isQrGameClicked(game.id); }

}  // namespace

EventEntries::EventEntries(HomeMainLayer& farm) : FarmPart(farm) {
  setClickHandler(node("nodeRdBox"), "button", [] { showHongzuanBoxAlert(); });
  setClickHandler(node("nodeRdDraw"), "button", [] { showHongzuanDrawAlert(); });
}

std::vector<std::string> EventEntries::arrivalRigs() {
  std::vector<std::string> rigs;
  // The groundhog is left out because start() does not show him. A visitor added to start()
  // belongs in this list too.
  for (const EventEntry::Look* look : {&kChest, &kFrog, &kLotus, &kLandlord})
    rigs.push_back(EventEntry::rigFile(*look));
  return rigs;
}

void EventEntries::start(bool firstEnter) {
  regMsg(
      &farm_, [this] { showOnlineNode(); }, EVENT_ONLINE_REWARD);
  regMsg(
      &farm_, [this](const AdTasksCompleted& done) { handleAdTasksCompleted(done.positionId); },
      EVENT_ADTASKS_COMPLETED);
  // The handlers above are registered even while the tutorial's mainline is unfinished; only the
  // arrivals below wait for it.
  if (!isMainlineFinished()) return;

  if (ads().online().getOnlineReward()) showOnlineNode();
  if (ads().positions().checkAdAllowShowByPositionId(kAdPosFrog, AdKind::kVideo, true)) showFrogNode();
  if (!firstEnter) offerHehuaNode();
  // Tutorial calls this as well once the mainline is done. The repeat does no harm, since a
  // counter that is up is left alone.
  showRdBoxAndDraw();
  if (const auto games = ads().getAdAppConfig(); games && !games->empty()) showQrGamesNode();
}

EventEntry* EventEntries::addEntry(const EventEntry::Look& look, Vec2 feet, std::string_view label,
                                   std::function<void()> open) {
  // The label is kept as a view for as long as the entry holds this handler, so callers must pass
  // text that lasts, such as the literals used here.
  const auto onClicked = [label, open = std::move(open)] {
    gZySTMgr->stLEHomeButtonClicked(label);
    open();
  };
  EventEntry* entry = node("pnlWork").addChild(create<EventEntry>(look, onClicked), 1);
  entry->setPosition(feet);
  return entry;
}

void EventEntries::showOnlineNode() {
  if (onlineRwNode_) return;
  // The feet lie half the tap area's height below the centre: 1030 - 45 = 985. EventEntry raises
  // its button by the same 45, which brings the chest's middle back to 1030.
  onlineRwNode_ = addEntry(kChest, kChestCentre - Vec2(0, kChest.size.center().y), "空中宝箱", [this] {
    // The chest has no vanish clip to play, so it is taken off the farm at once. It goes even if
    // the reward turns out to be missing.
    onlineRwNode_->removeFromParent();
    if (const auto reward = ads().online().getOnlineReward()) {
      showOnlineReward(*reward);
    }
  });
  onlineRwNode_->appear();
  onlineRwNode_->setRedPoint(true);
  // Drifts from x 272 to 322 and back in four seconds. The two moves cancel out, so the chest does
  // not creep away.
  onlineRwNode_->runAction(act::forever(
      act::sequence(act::moveBy(2, kChestDrift, Ease::kSineInOut), act::moveBy(2, -kChestDrift, Ease::kSineInOut))));
}

void EventEntries::showFrogNode() {
  if (!frogNode_) {
    // Reported when the node is made, not each time the same frog comes up again.
    ads().positions().setAdTriggered(kAdPosFrog);
    frogNode_ = addEntry(kFrog, kFrogPlace, "青蛙招财", [] { showFrogReward(); });
  }
  frogNode_->appear();
  reloadRedPoints();
}

void EventEntries::offerHehuaNode() {
  const auto info = ads().positions().getAdInfoData(kAdPosHehua, AdKind::kVideo);
  // Checked on every call, before the node is touched, so a lotus with no videos left is not
  // brought up again.
  if (!info || info->remCount <= 0) return;
  if (!hehuaNode_) {
    ads().positions().setAdTriggered(kAdPosHehua);
    hehuaNode_ = addEntry(kLotus, kLotusPlace, "荷花怒放",
                          [this] { showHehuaReward(whileAlive([this] { reloadRedPoints(); })); });
  }
  hehuaNode_->appear();
  reloadRedPoints();
}

void EventEntries::showQrGamesNode() {
  if (!qrGamesNode_) {
    qrGamesNode_ = addEntry(kLandlord, kLandlordPlace, "联运游戏", [] { showQrGamesAlert(); });
  }
  qrGamesNode_->appear();
  reloadRedPoints();
}

void EventEntries::showTuboshuNode() {
  if (!tuboshuNode_) {
    tuboshuNode_ = addEntry(kGroundhog, kGroundhogPlace, "土拨鼠", [this] {
      // Stops both the peeking and the timed leave set up below. He then stays down until the next
      // showTuboshuNode(), and the leave's setAdTaskComplete() is not reached.
      tuboshuNode_->stopAllActions();
      tuboshuNode_->vanish();
      showTuboshuReward();
    });
  }
  EventEntry& groundhog = *tuboshuNode_;
  // A repeated call starts the ten minutes afresh. Without this a second peeking timer would join
  // the first, and the two would undo each other's moves.
  groundhog.stopAllActions();
  groundhog.appear();
  // He is up from the start, goes down after 4 seconds, comes up after 8, and so on.
  groundhog.schedule([&groundhog] { groundhog.isOut() ? groundhog.vanish() : groundhog.appear(); },
                     kGroundhogPeekSeconds);
  const auto leave = [&groundhog] {
    groundhog.stopAllActions();
    groundhog.vanish();
    ads().positions().setAdTaskComplete(kAdPosTuboshu);
  };
  groundhog.performWithDelay(leave, kGroundhogStaySeconds);
}

void EventEntries::showRdBoxAndDraw() {
  if (topLevel() < kCounterLevel || !gParamsManager->isRdOpen()) return;
  showActivityCounter(node("nodeRdBox"), pets().activities().getRdBoxData());
  showActivityCounter(node("nodeRdDraw"), pets().activities().getRdDrawData());
}

void EventEntries::reloadRedPoints() {
  const AdPositions& positions = ads().positions();
  if (frogNode_) frogNode_->setRedPoint(positions.getFrogUnreadNum() > 0);
  if (hehuaNode_) {
    const auto info = positions.getAdInfoData(kAdPosHehua, AdKind::kVideo);
    // A lotus that is still cooling down stays on the farm without a mark. The end time must have
    // passed: at exactly coolEndTime the mark is still off.
    hehuaNode_->setRedPoint(info && info->remCount > 0 && info->coolEndTime < ZyTime::GetCurrentTime());
  }
  if (qrGamesNode_) {
    const auto games = ads().getAdAppConfig();
    qrGamesNode_->setRedPoint(games && std::ranges::any_of(*games, isUntried));
  }
}

// The frog leaves after one completed task, the lotus only when its count has run out: with 2 left
// it stays, with 0 it sinks. Both nodes are kept, ready to appear again.
void EventEntries::handleAdTasksCompleted(AdPosition position) {
  if (position == kAdPosFrog && frogNode_) frogNode_->vanish();
  if (position == kAdPosHehua && hehuaNode_ && ads().positions().getRemainCountById(kAdPosHehua) <= 0)
    hehuaNode_->vanish();
}

}  // namespace lumora
