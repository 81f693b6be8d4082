/*
 * Shows a rival's farm and starts a raid on it. init() loads the layout, takes out the player's
 * own controls and builds defender seats that stay without data until showRival() fills them.
 * showRival() also keeps a copy of the rival, which fightOnClicked() later hands to the fight
 * dialog. The chances label is written at set-up, for each rival and on a message that the count
 * has changed.
 */
#include "app/views/plunder/PlunderMainLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/views/alert/battle/AddPlunderCountAlertLayer.h"
#include "app/views/alert/pet/PetInfoLayer.h"
#include "app/views/fight/DistAlertLayer.h"
#include "app/views/home/hunt/StaffNodes.h"
#include "app/views/public/ClockNode.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kDefenderScale = 1.3f;
constexpr Vec2 kDefenderOffset{0, 32};

Plunder& plunder() { return gMgr->getPetManager().plunder(); }

}  // namespace

// The layout goes in first, because the later steps look up their nodes by name in it.
void PlunderMainLayer::init() {
  const Node& layout = *addChild(getCcsViewByName("ccs/app/pet/layer_pet_main"));
  removeHomeControls();
  view(*this, "nodeClock").add<ClockNode>();
  path_.emplace(layout, FarmOwner::kRival);
  initDefenders();
  initButtons();
  showChances(plunder().addPlunderCount());
}

// The message handler only reads the count again and redraws the label.
void PlunderMainLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this] { showChances(plunder().getPlunderCount()); }, EVENT_ADD_PLUNDER_COUNT);
}

// What else is the player's alone starts hidden.
void PlunderMainLayer::removeHomeControls() {
  for (const char* name : {"pnlMyHome", "pnlRest", "pnlStart", "btnTower", "imgStorage", "nodeTop", "nodeGuides"}) {
    view(*this, name).removeFromParent();
  }
}

// Each seat is wrapped in a plain holder that becomes a scaling button, and the button takes the
// place of the layout's "nodeSolder1", "nodeSolder2" and so on. The click looks up the pet when it
// happens, so one handler serves for whichever rival is shown, and an empty seat does nothing.
void PlunderMainLayer::initDefenders() {
  for (int number = 1; number <= kTeamSize; ++number) {
    auto holder = create<Node>();
    auto* seat = holder->add<PetNormalNode>(FarmOwner::kRival);
    seat->setScale(kDefenderScale);
    defenders_.emplace_back(seat);
    // The scale is set on the seat and not on the holder, so the button's size has to be
    // multiplied by it here.
    auto button = ButtonHelper::createScaleButton(std::move(holder), 0.96f, PetNormalNode::kSize * kDefenderScale);
    button->onButtonClicked([seat] {
      if (seat->getPetData())
        showPetInfo({.petData = seat->getPetData(), .mine = false, .fighting = true}, seat->worldBox());
    });
    Node* placed = replaceNode(view(*this, fmt::format("nodeSolder{}", number)), std::move(button));
    placed->setAnchorPoint(kAnchorCenter);
    placed->setPosition(placed->position() + kDefenderOffset);
  }
}

// Feeder, stockman, store and door belong to the rival, so a click on them gives no more than a
// toast.
void PlunderMainLayer::initButtons() {
  const auto bind = [this](const char* name, std::function<void()> clicked) {
    setClickHandler(*this, name, std::move(clicked))->setTouchEnabled(true);
  };
  bind("btnFight", [this] { fightOnClicked(); });
  bind("btnSearch", searchOnClicked);
  bind("btnReSearch", searchOnClicked);
  bind("btnFeeder", [] { showToast(ToastId::kOthersFeeder); });
  bind("btnStockman", [] { showToast(ToastId::kOthersStockman); });
  bind("btnCangku", [] { showToast(ToastId::kOthersStockman); });
  bind("imgDoor", [] { showToast(ToastId::kOthersHatchery); });
}

void PlunderMainLayer::showChances(int chances) {
  view<Label>(*this, "labSearch").setText(fmt::format("{}/{}", chances, Plunder::kMaxChances));
}

// May be called again for another rival: seats are overwritten, the stockman is added only once
// and the coin timer is replaced. A seat beyond the end of warDatas is reset to null; with two
// entries, the third seat is emptied.
void PlunderMainLayer::showRival(const OfflineUserData& rival) {
  rival_ = rival;
  gZySTMgr->stLESearchCompleted(rival.player.pid);
  showChances(plunder().addPlunderCount());
  for (size_t place = 0; place < defenders_.size(); ++place) {
    defenders_[place]->resetData(place < rival.warDatas.size() ? rival.warDatas[place] : nullptr);
  }

  // The levels that come back are already limited to the tables, and the same values pick the
  // configurations below, so a level from the rival's data is not used for a lookup directly.
  const Staff& staff = gMgr->getPetManager().staff();
  const int feeder = showBuildingLevel("btnFeeder", rival.feeder.level, staff.getMaxFeederLevel());
  const int stockman = showBuildingLevel("btnStockman", rival.stockman.level, staff.getMaxStockmanLevel());
  showBuildingLevel("imgDoor", rival.hatchery.level, staff.getMaxHatcheryLevel());
  if (!stockman_) stockman_ = view(*this, "btnStockman").addChild(create<HomeStockmanNode>(FarmOwner::kRival), -1);
  path_->addFeeder();
  startSellOff(staff.getStockmanCfg(stockman)->frequency / 1000);
  path_->recoverData(rival.pets, staff.getFeederCfg(feeder)->speed);
}

// With a highest level of 10, level 0 is shown as 1 and level 12 as 10. The highest level must be
// at least 1, or std::clamp has no valid range.
int PlunderMainLayer::showBuildingLevel(std::string_view building, int level, int highest) {
  const int shown = std::clamp(level, 1, highest);
  view<Label>(view(*this, building), "labLevel").setText(std::to_string(shown));
  return shown;
}

// The old timer is stopped first; otherwise a second rival would leave two of them dropping coins.
void PlunderMainLayer::startSellOff(double period) {
  stopAction(sellOff_);
  const auto sell = [this] {
    view(*this, "animsGold").add<ParticleSystem>("particle/particle_warehouse_gold.plist");
    playEffect("gaingold");
  };
  sellOff_ = schedule(sell, period);
}

// A rival without defenders, or none received yet, is turned down before the chances are looked
// at. A mail id turns the raid into a revenge and travels on with it.
void PlunderMainLayer::fightOnClicked() {
  gZySTMgr->stLEPlunderSceneClicked("挑战");
  if (rival_.warDatas.empty()) return showToast(ToastId::kCannotPlunder);
  if (plunder().getPlunderCount() <= 0) return showToast(ToastId::kPlunderCountOver);
  showDistAlert(
      {.fightMode = mailId_ ? FightMode::kRevenge : FightMode::kPlunder, .himData = rival_, .mailId = mailId_});
}

// Without chances left, the player is offered more instead of a toast. Otherwise the scene is
// entered anew, and its root layer sends the next search request.
void PlunderMainLayer::searchOnClicked() {
  gZySTMgr->stLEPlunderSceneClicked("重新搜索");
  if (plunder().getPlunderCount() <= 0) return offerPlunderChances();
  app->enterScene(SceneId::kPlunderScene);
}

}  // namespace lumora
