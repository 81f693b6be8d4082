/*
 * Dresses one layout in two ways, by the owner given to the constructor: the player's frame with
 * menu, currencies and scroll buttons, or a rival's bar with a name plate and a way back. In the
 * player's frame, game events lead to the reload methods, which read the models afresh and set
 * labels, red points and visibility. The side menu exists in that mode alone, so whatever touches
 * it has to stay behind the owner check. Scrolling goes out through a callback, because the frame
 * knows nothing of the farm under it.
 */
#include "app/views/home/HomeFrameLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/advertisement/DiamondStoreGoods.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NumberText.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/account/ProfileAlertLayer.h"
#include "app/views/alert/gold/DiamondStoreAlertLayer.h"
#include "app/views/alert/gold/GoldExchangeAlertLayer.h"
#include "app/views/home/frame/SideMenu.h"
#include "app/views/home/frame/TallScreen.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

// Set once a scroll button has worked; a frame that finds it set starts with both buttons fading.
constexpr Key<bool> kDidUpDownBtnClicked{"kDidUpDownBtnClicked"};
constexpr std::array kScrollButtons{"btnUp", "btnDown"};
// 102 of 255 leaves the scroll buttons at 40 percent, still visible but less in the way of the
// farm.
constexpr int kFadedOpacity = 102;

PetManager& pets() { return gMgr->getPetManager(); }
bool isMainlineFinished() { return gMgr->getGuideManager().isMainlineGuideFinish(); }
std::string levelText(int level) { return fmt::format("等级:{}", level); }

}  // namespace

HomeFrameLayer::HomeFrameLayer(FarmOwner owner, ScrollHandler scrollFarm)
    : owner_(owner), scrollFarm_(std::move(scrollFarm)) {}

// Defaulted here and not in the header, because unique_ptr needs the full SideMenu type to delete
// it and the header only declares that class.
HomeFrameLayer::~HomeFrameLayer() = default;

void HomeFrameLayer::init() {
  addChild(getCcsViewByName("ccs/app/pet/layer_home_frame"));
  avoidNotch(view(*this, "pnlTop"));
  view(*this, "imgLiuhai").setVisible(isKuanPing() && !runtime().kIsRelease);
  owner_ == FarmOwner::kPlayer ? initHomeFrame() : initRivalBar();
}

// Leaves menu_ null. The widgets of the player's frame are hidden but stay in the layout, so
// looking them up by name still works.
void HomeFrameLayer::initRivalBar() {
  view<Sprite>(*this, "imgHead").setImage("#home_message_urser_red_icon.png");
  for (const auto* name : {"btnMenu", "nodeDiamond", "nodeGold", "btnUp", "btnDown"})
    view(*this, name).setVisible(false);
  setClickHandler(*this, "btnReturn", [] {
    gZySTMgr->stLEPlunderSceneClicked("返回");
    currentController().backOnClicked();
  });
}

// Fills the same labLevel that reloadView writes for the player. reloadView returns early for a
// rival, so it cannot overwrite this.
void HomeFrameLayer::setUserData(const OfflineUserData& rival) {
  view<Label>(*this, "labLevel").setText(levelText(rival.player.level));
  view<Label>(*this, "labName").setText(rival.player.name);
  view<Label>(*this, "labCity").setText(rival.player.location);
}

void HomeFrameLayer::initHomeFrame() {
  view(*this, "btnReturn").removeFromParent();
  view(*this, "nodeName").setVisible(false);
  // Must come before reloadUnlocked, which reaches menu_ through reloadRedPoint.
  menu_ = std::make_unique<SideMenu>(view(*this, "btnMenu"));
  initButtons();
  reloadView();
  reloadUnlocked(isMainlineFinished());

  // A touch that none of the frame's buttons has taken closes the menu, and goes on to the farm.
  addTouchListener({.began = [this](const Touch& touch) {
    // Asked before the menu is hidden, so the answer is about the menu as the finger met it. A
    // touch on the menu is claimed here and does not reach the farm.
    const bool onMenu = view(*this, "nodeMenu").isHit(touch.location);
    menu_->hideMenu();
    return onMenu;
  }});
}

// Each tap is reported before its action runs, so a tap that the tutorial makes fruitless is
// reported too. The label is kept as a string_view inside the handler, which outlives this call:
// pass literals, not temporary strings.
void HomeFrameLayer::initButtons() {
  const auto button = [this](std::string_view name, std::string_view label, auto action) {
    setClickHandler(*this, name, [label, action] {
      gZySTMgr->stLEHomeButtonClicked(label);
      action();
    });
  };
  button("btnProfile", "个人信息", [this] {
    if (!isMainlineFinished()) return;
    showProfileAlert(whileAlive([this](const std::string& name) { view<Label>(*this, "labName").setText(name); }));
  });
  button("imgAddDiamond", "钻石", [] { showDiamondNotenough(); });
  button("imgAddGold", "金币", [] { showGoldExchange(); });
  button("btnUp", "滑动按钮", [this] { scrollToOnClicked(true); });
  button("btnDown", "滑动按钮", [this] { scrollToOnClicked(false); });
}

// A rival's frame stops here: it has no menu_, and several of the handlers below would use it.
void HomeFrameLayer::onEnterTransitionFinish() {
  if (owner_ != FarmOwner::kPlayer) return;
  // Registers the same handler once for each event in the list.
  const auto onEach = [this](auto handler, auto... events) { (regMsg(this, handler, events), ...); };
  onEach([this] { reloadRedPoint(); }, EVENT_RESPONSE_SIGN_AWARD, EVENT_RESPONSE_PULL_DATA, EVENT_RESPONSE_PULL_MAILS,
         EVENT_REFRESH_REDPOINT, EVENT_TASK_COMPLETED, EVENT_RESPONSE_RECV_TASK_RW, EVENT_RESPONSE_GET_INVITE_DATA,
         EVENT_RESPONSE_REC_INVITE_ACHIEVE);
  regMsg(
      this, [this] { scaleAndReverse(view(*this, "labGold")); }, EVENT_ADD_GOLD);
  // Passing true shows the scroll buttons on the event itself, while the two add buttons still
  // depend on isMainlineFinished().
  regMsg(
      this, [this] { reloadUnlocked(true); }, EVENT_GUIDE_FINISHED);
  regMsg(
      this, [this](const PetEvent& got) { menu_->didGetNewPet(got.data->level); }, EVENT_GOT_NEW_PET);
  listenToDiamonds();

  // The login's replies may have come during the fade.
  reloadRedPoint();
  menu_->reloadSignQiPao();
}

// The replies differ in type and in what counts as news, hence three kinds of handler. Pulsing is
// kept for answers that may have brought diamonds; a mail attachment or a plain balance change
// redraws the number quietly.
void HomeFrameLayer::listenToDiamonds() {
  const auto whenOk = [this](bool pulse) {
    return [this, pulse](const auto& answer) {
      if (answer.ok()) reloadDiamond(pulse);
    };
  };
  regMsg(this, whenOk(true), EVENT_RESPONSE_ATTEST);
  regMsg(this, whenOk(true), EVENT_RESPONSE_SIGN_AD_AWARD);
  regMsg(this, whenOk(true), EVENT_RESPONSE_REC_SIGN_AWARD);
  regMsg(this, whenOk(false), EVENT_RESPONSE_RC_MAIL_ATTACHMENT);
  regMsg(
      this, [this] { reloadDiamond(false); }, EVENT_BALANCE_CHANGED);

  const auto changed = [this](const DiamondAnswer& answer) {
    if (answer.toldBalance()) reloadDiamond(answer.diamondUp);
  };
  // A draw refused for a short balance also gets through, so the label is brought up to date after
  // that refusal. Other failures change nothing on screen.
  const auto drawn = [this](const Answer<SignDrawReward>& answer) {
    if (!answer.ok() && answer.code != DiamondAnswer::kBalanceShort) return;
    reloadDiamond(true);
    menu_->reloadSignQiPao();
  };
  regMsg(this, changed, EVENT_RESPONSE_CHANGE_DIAMOND);
  regMsg(this, drawn, EVENT_RESPONSE_GET_SIGN_DRAW_AWARD);
}

void HomeFrameLayer::reloadView() {
  if (owner_ != FarmOwner::kPlayer) return;
  view<Label>(*this, "labGold").setText(getNumberStr(pets().wallet().getGold()));
  view<Label>(*this, "labDiamond").setText(getNumberStr(static_cast<double>(pets().wallet().getDiamond())));
  view<Label>(*this, "labLevel").setText(levelText(pets().roster().getTopPetLevel()));
}

// Red points are refreshed along with the number, so the two do not disagree after a change of
// balance.
void HomeFrameLayer::reloadDiamond(bool pulse) {
  reloadView();
  reloadRedPoint();
  if (pulse) scaleAndReverse(view(*this, "labDiamond"));
}

// The marks on diamonds and gold wait for the end of the main tutorial, as their add buttons do.
// The profile mark does not wait.
void HomeFrameLayer::reloadRedPoint() {
  const auto mark = [this](std::string_view name, bool shown) {
    view(view(*this, name), "redPoint").setVisible(shown);
  };
  const AdManager& ads = gMgr->getAdManager();
  menu_->reloadRedPoint();
  mark("nodeDiamond", ads.store().getDiamondRedPointFlag() && isMainlineFinished());
  mark("nodeGold", ads.positions().getGExgUnreadNum() > 0 && isMainlineFinished());
  mark("btnProfile", !pets().flags().getPlayerIDCard());
}

// The argument governs the scroll buttons only. During the tutorial a call with false hides both
// pairs, and a call with true can show the scroll buttons while the add buttons stay hidden.
void HomeFrameLayer::reloadUnlocked(bool showScrollButtons) {
  reloadRedPoint();
  for (const auto* name : kScrollButtons) view(*this, name).setVisible(showScrollButtons);
  for (const auto* name : {"imgAddDiamond", "imgAddGold"}) view(*this, name).setVisible(isMainlineFinished());
  if (isMainlineFinished() && getValue(kDidUpDownBtnClicked)) fadeScrollButtons();
}

// A tap before the main tutorial is over neither scrolls nor sets the flag. A later tap does both
// and brings the buttons back to full opacity, even if no scroll handler was given.
void HomeFrameLayer::scrollToOnClicked(bool toTop) {
  if (!isMainlineFinished()) return;
  if (scrollFarm_) scrollFarm_(toTop);
  setValue(kDidUpDownBtnClicked, true);
  fadeScrollButtons();
}

// Full opacity for 2 seconds, then a 1 second fade to 102. Stopping the old actions first matters:
// a tap 2.5 seconds after the last one lands in the middle of a fade, which would otherwise go on
// beside the new sequence.
void HomeFrameLayer::fadeScrollButtons() {
  for (const auto* name : kScrollButtons) {
    Node& image = view(view(*this, name), "image");
    image.stopAllActions();
    image.setOpacity(255);
    image.runAction(act::sequence(act::delay(2), act::fadeTo(1, kFadedOpacity)));
  }
}

}  // namespace lumora
