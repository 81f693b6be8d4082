/*
 * Builds the player's farm from its layout and a set of parts, then acts as the switchboard
 * between them: taps and game events arrive here and are passed to the part that handles them. The
 * parts reach each other through this layer's accessors, which work only once init has made them.
 * Setup has two stages. init draws the farm from the models and sets up the buttons, and the end
 * of the entry transition adds the remaining listeners, catches up on what was missed and starts
 * the timers.
 */
#include "app/views/home/HomeMainLayer.h"

#include "app/configs/Events.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/PositionRewards.h"
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/farm/SkyDrop.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/WumkManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/views/alert/battle/AddPlunderCountAlertLayer.h"
#include "app/views/alert/cashout/HongzuanAlertLayer.h"
#include "app/views/alert/cashout/HongzuanWumkNewAlertLayer.h"
#include "app/views/alert/facility/HatcheryAlertLayer.h"
#include "app/views/alert/facility/ShopAlertLayer.h"
#include "app/views/alert/gold/GoldRelieveAlertLayer.h"
#include "app/views/alert/pet/GotNewPetAlertLayer.h"
#include "app/views/alert/pet/SuperLvupAlertLayer.h"
#include "app/views/alert/pet/TujianAlertLayer.h"
#include "app/views/guide/HomeGuideNode.h"
#include "app/views/home/Facilities.h"
#include "app/views/home/FarmDisplay.h"
#include "app/views/home/FarmGuides.h"
#include "app/views/home/FarmTouch.h"
#include "app/views/home/HomeTick.h"
#include "app/views/home/Tutorial.h"
#include "app/views/home/entries/EventEntries.h"
#include "app/views/home/hunt/Warehouse.h"
#include "app/views/home/hunt/WorkPath.h"
#include "app/views/home/seats/EggBuyer.h"
#include "app/views/home/seats/PetActions.h"
#include "app/views/home/seats/SeatGrid.h"
#include "engine/scene/Stage.h"

namespace lumora {
namespace {

/// The first pets are introduced by the tutorial.
constexpr int kFirstCelebratedLevel = 3;

PetManager& pets() { return gMgr->getPetManager(); }

// Saves the step only if it is not yet done, so repeated visits do not write it again.
void markFeatureGuideDone(GuideStep step) {
  GuideManager& guide = gMgr->getGuideManager();
  if (!guide.isDoneGuideStep(step)) guide.saveGuideStepState(kFeatureGuideLine, step);
}

}  // namespace

// Members are built from top to bottom and destroyed from bottom to top. While they are being
// built parts_ is still null, so a part's constructor may keep the farm reference but must not
// call accessors such as seats().
struct HomeMainLayer::Parts {
  explicit Parts(HomeMainLayer& farm) : farm(farm) {}

  HomeMainLayer& farm;
  SeatGrid seats{farm};
  PetActions petActions{farm};
  EggBuyer eggs{farm};
  // Needs layout_ to be set already. The two callbacks name guides and warehouse, which are
  // declared further down and do not exist yet at this point, so the path may call them only after
  // construction is over.
  WorkPath path{
      farm.layout(),
      FarmOwner::kPlayer,
      {.waitForFeed = [this] { guides.waitForFeed(); }, .putIn = [this](double amount) { warehouse.putIn(amount); }}};
  Warehouse warehouse{farm};
  Facilities facilities{farm};
  EventEntries entries{farm};
  FarmTouch touch{farm};
  FarmDisplay display{farm};
  Tutorial tutorial{farm};
  FarmGuides guides{farm};
  HomeTick tick{farm};
};

HomeMainLayer::HomeMainLayer() = default;
HomeMainLayer::~HomeMainLayer() = default;

// These accessors dereference parts_ without a test and are valid only after init has created it.
SeatGrid& HomeMainLayer::seats() const { return parts_->seats; }
PetActions& HomeMainLayer::petActions() const { return parts_->petActions; }
EggBuyer& HomeMainLayer::eggs() const { return parts_->eggs; }
WorkPath& HomeMainLayer::path() const { return parts_->path; }
Warehouse& HomeMainLayer::warehouse() const { return parts_->warehouse; }
Facilities& HomeMainLayer::facilities() const { return parts_->facilities; }
EventEntries& HomeMainLayer::entries() const { return parts_->entries; }
FarmTouch& HomeMainLayer::touch() const { return parts_->touch; }
FarmDisplay& HomeMainLayer::display() const { return parts_->display; }
Tutorial& HomeMainLayer::tutorial() const { return parts_->tutorial; }
FarmGuides& HomeMainLayer::guides() const { return parts_->guides; }
HomeTick& HomeMainLayer::tick() const { return parts_->tick; }

// The FarmDelegate calls, passed on to the part that does the work. Dialogs such as the shop and
// the hatchery receive this layer as their delegate and come back through here.
void HomeMainLayer::buyPetByGold(int level) { eggs().buyPetByGold(level); }
void HomeMainLayer::buyPetByDiamond(int level) { eggs().buyPetByDiamond(level); }
bool HomeMainLayer::getFreePetEgg(int level) { return eggs().getFreePetEgg(level); }
void HomeMainLayer::handleFeederLvUp() { facilities().handleFeederLvUp(); }
void HomeMainLayer::handleAdminLvUp() { facilities().handleAdminLvUp(); }
void HomeMainLayer::handleHatcheryLvUp(int level) { facilities().handleHatcheryLvUp(level); }
void HomeMainLayer::checkForShowGoldRelieve() { showGoldRelieve(); }

void HomeMainLayer::init() {
  pets().plunder().addPlunderCount();
  // Read before it is cleared on the next line. The copy is kept for entries().start, which runs
  // only when the transition ends, by which time the flag in the model is already false.
  firstEnter_ = pets().flags().getFirstEnterHome();
  pets().flags().setFirstEnterHome(false);

  layout_ = addChild(getCcsViewByName("ccs/app/pet/layer_pet_main"));
  view(*layout_, "pnlDefender").removeFromParent();
  hints_ = add<HomeGuideNode>(*layout_);
  // Comes after layout_ and hints_, because the path takes the layout in its constructor and parts
  // may ask for either.
  parts_ = std::make_unique<Parts>(*this);

  // Seats and buildings are built before anything fills them: reloadView below refills the seats
  // and reloads the building levels.
  seats().build();
  facilities().build();
  path().recoverData(pets().roster().getPetDatas());
  reloadView();
  initButtons();
  // Heard from the start: a restore may come while the farm fades in, and nothing else would redraw it.
  regMsg(
      this, [this] { redrawReplacedFarm(); }, EVENT_FARM_RESTORED);
}

// The order is the order in which touches are tried, and the tutorial lets only the first button
// work, so btnBuy has to stay first.
void HomeMainLayer::initButtons() {
  // Wraps an action so that the tap is reported before it runs. The label is held as a
  // string_view, so it must be a literal.
  const auto reported = [](std::string_view label, auto action) {
    return [label, action] {
      gZySTMgr->stLEHomeButtonClicked(label);
      action();
    };
  };
  touch().addButton("btnBuy", reported("推荐购买", [this] { eggs().buyOnClicked(); }));
  touch().addButton("btnStore", reported("蛋蛋屋", [this] { showShopAlert(this); }));
  // Not wrapped in reported: searchOnClicked and towerOnClicked report for themselves, and only
  // after the level check has passed.
  touch().addButton("btnSearch", [this] { searchOnClicked(); });
  touch().addButton("btnTujian", reported("图鉴", [] { showTujianAlert(); }));
  touch().addButton("btnHongzuan", reported("红包", [] { showHongzuanAlert(); }));
  touch().addButton("btnTower", [this] { towerOnClicked(); });
  touch().addButton("btnCangku", reported("仓管员", [this] { facilities().stockmanOnClicked(); }), "");
  touch().addButton("btnFeeder", reported("饲养员", [this] { facilities().feederOnClicked(); }));
  touch().addButton("imgDoor", reported("孵化加速", [this] { showHatcheryAlert(this); }));
  touch().addButton("btnWumk", reported("无门槛红包", [] { showWumkBoxNewAlert(); }));
}

// Covers counters, building levels and seats, but not hunters, skills or score. A farm that was
// replaced needs redrawReplacedFarm.
void HomeMainLayer::reloadView() {
  display().reloadAll();
  facilities().reloadLevels();
  seats().refill();
}

void HomeMainLayer::redrawReplacedFarm() {
  // A finger on a seat holds a record that is gone: its drag ends as if the touch had been taken away.
  if (touch().getTouching()) Stage::current().input().cancelTouch();
  // The pet records were replaced as well, so the path takes the new ones before the seats are
  // refilled from the same roster.
  path().recoverData(pets().roster().getPetDatas());
  reloadView();
  facilities().reloadSkillStatus();
  display().reloadScore();
  warehouse().startSellOffhandle();
}

// Listeners are registered before the catching up, so that a change falls either to a listener or
// to the reloads below. Tick and entries start last, when the farm is up to date.
void HomeMainLayer::onEnterTransitionFinish() {
  listenToFarm();
  listenToBalances();

  // Nobody has listened during the fade, in which an egg may have landed or a reply have come.
  seats().showUnseenRecords();
  display().reloadRedDiamond();

  pets().skyDrop().restartLandEggHandle();
  display().reloadScore();
  facilities().reloadSkillStatus();
  warehouse().startSellOffhandle();
  tick().start();
  entries().start(firstEnter_);
}

// Events that change the farm itself. Each handler redraws just the parts concerned, since a full
// reloadView would refill all the seats.
void HomeMainLayer::listenToFarm() {
  regMsg(
      this, [this](const PetEvent& got) { handleGotNewPet(got.data); }, EVENT_GOT_NEW_PET);
  regMsg(
      this, [this](const PetEvent& landing) { eggs().dropAndLandEgg(landing.data); }, EVENT_LAND_EGG);
  regMsg(
      this, [this](const DiamondEgg& egg) { eggs().getFreePetEgg(egg.level); }, EVENT_DIAMOND_BUY_EGG);
  regMsg(
      this, [this](const SuperLvup& evolved) { seats().redraw(evolved.data); }, EVENT_SUPER_LVUP);
  regMsg(
      this, [this] { display().reloadFreeEgg(); }, EVENT_GOT_FREE_EGGS);
  regMsg(
      this, [this] { display().reloadSearch(); }, EVENT_ADD_PLUNDER_COUNT);
  regMsg(
      this, [this] { display().reloadActsRedPoint(); }, EVENT_REFRESH_REDPOINT);
  regMsg(
      this, [this] { tick().noteAction(); }, EVENT_UI_CLOSE_ALL_ALERT);

  // Shared by the start and the end of a skill. skillStarted keeps its own copy, because these
  // locals are gone by the time an event arrives.
  const auto skillsChanged = [this] {
    display().reloadSpeed();
    facilities().reloadSkillStatus();
  };
  const auto skillStarted = [skillsChanged] {
    skillsChanged();
    currentController().reloadProfile();
    showToast(ToastId::kSkillStarted);
  };
  // Closing an advertisement matters here only for the egg store, where it may change the free
  // egg; other positions are ignored.
  const auto adClosed = [this](const AdClosed& ad) {
    if (ad.positionId == kAdPosEggStore) display().reloadFreeEgg();
  };
  regMsg(this, skillStarted, EVENT_SKILL_START);
  regMsg(this, skillsChanged, EVENT_SKILL_END);
  regMsg(this, adClosed, EVENT_MGR_AD_CLOSED);
}

// Events that may move a balance. The handlers in the two long lists take nothing from the event
// and simply reload, so they run alike after a success and a failure. The handlers further down
// look at the answer first.
void HomeMainLayer::listenToBalances() {
  const auto onEach = [this](auto handler, auto... events) { (regMsg(this, handler, events), ...); };
  onEach([this] { display().reloadScore(); }, EVENT_RES_CHANGE, EVENT_RESPONSE_GET_DIAMOND, EVENT_GOLD_EXCHANGE,
         EVENT_RESPONSE_SIGN_AWARD);
  onEach([this] { display().reloadRedDiamond(); }, EVENT_RESPONSE_RECV_MERGE_PET_RW,
         EVENT_RESPONSE_RECV_MERGE_PET_REWARD, EVENT_RESPONSE_RC_MAIL_ATTACHMENT, EVENT_RESPONSE_GET_SIGN_DRAW_AWARD,
         EVENT_RESPONSE_ALI_CASHOUT, EVENT_RESPONSE_WX_CASHOUT, EVENT_RESPONSE_BREL_CASHOUT,
         EVENT_RESPONSE_CHESS_GUE_FG_RET, EVENT_RESPONSE_RICH_POINT_DATA, EVENT_RESPONSE_ROT_DRAW,
         EVENT_RESPONSE_SIGN_AD_AWARD, EVENT_RESPONSE_RECV_TASK_RW, EVENT_RESPONSE_ATTEST, EVENT_RESPONSE_RECV_REG_RW,
         EVENT_RESPONSE_REC_RD_BOX_RW, EVENT_RESPONSE_REC_RD_DRAW_RW, EVENT_RESPONSE_REC_INVITE_ACHIEVE,
         EVENT_RESPONSE_FETCH_WUMK_AWARD_200, EVENT_RESPONSE_REC_SIGN_AWARD, EVENT_BALANCE_CHANGED);

  // An answer that did not tell the balance gives nothing to show. The debug grant is left out as
  // well, so it refreshes neither the score nor the red points from here.
  const auto diamondsChanged = [this](const DiamondAnswer& answer) {
    if (!answer.toldBalance() || answer.actId == kDebugAddDiamond) return;
    display().reloadScore();
    entries().reloadRedPoints();
  };
  // A failed pull leaves the screen as it is. After a good one both balances are redrawn and the
  // entries are asked again for the box and the draw.
  const auto dataPulled = [this](const Answer<>& answer) {
    if (!answer.ok()) return;
    display().reloadScore();
    display().reloadRedDiamond();
    entries().showRdBoxAndDraw();
  };
  regMsg(this, diamondsChanged, EVENT_RESPONSE_CHANGE_DIAMOND);
  // A pet added to the farm may change seats and counters alike, so this one event takes the full
  // reload.
  regMsg(
      this, [this] { reloadView(); }, EVENT_ADD_PET);
  regMsg(this, dataPulled, EVENT_RESPONSE_PULL_DATA);
}

// Shows the fitting dialog, if there is one, then refreshes what depends on the pets owned. An
// evolved pet gets its own dialog whatever its level; otherwise level 3 and up is celebrated, and
// levels 1 and 2 pass without a dialog.
void HomeMainLayer::handleGotNewPet(const PetPtr& pet) {
  if (pet->superLevel) {
    showSuperUpAlert(pet);
  } else if (pet->level >= kFirstCelebratedLevel) {
    showGotNewPetAlert(pet);
  }
  // Stops the egg drop once the model has no pet left to drop.
  if (!pets().skyDrop().getDropPetInfo()) pets().skyDrop().stopLandEggHandle();
  display().reloadPrice();
  display().reloadActsRedPoint();
  facilities().reloadArrows();
  // The level and currencies belong to another layer, which this one does not hold, so the
  // controller is asked to refresh them.
  currentController().reloadProfile();
}

// Refuses in two steps. Below level 8 there is only a toast, and the tap is not reported. From
// level 8 on it is reported, and with no chances left the player is offered more instead of
// leaving the farm.
bool HomeMainLayer::searchOnClicked() {
  if (pets().roster().getTopPetLevel() < kPlunderLevel) {
    showToast(ToastId::kLvNotEnough33);
    return false;
  }
  gZySTMgr->stLEHomeButtonClicked("挑战");
  if (pets().plunder().getPlunderCount() <= 0) {
    offerPlunderChances();
    return false;
  }
  app->enterScene(SceneId::kPlunderScene);
  // Done only on the way in, so that a refused tap leaves the guide step open and the red point
  // showing.
  markFeatureGuideDone(kGuidePlunder);
  pets().flags().setPlunderRedPointFlag(false);
  return true;
}

// Level 9 gets the toast and level 10 goes in. Unlike the search there is no count of chances to
// check here.
bool HomeMainLayer::towerOnClicked() {
  if (pets().roster().getTopPetLevel() < kTowerLevel) {
    showToast(ToastId::kLvNotEnough31);
    return false;
  }
  gZySTMgr->stLEHomeButtonClicked("试炼");
  app->enterScene(SceneId::kTowerScene);
  markFeatureGuideDone(kGuideTower);
  pets().flags().setTowerRedPointFlag(false);
  return true;
}

}  // namespace lumora
