/*
 * Tells the player how each source of gold stands and leads there. reloadView() writes the three
 * texts from the pet data, at the start and again when plunder chances are added. The exchange
 * opens as a dialog of its own, while plunder and tower are left to the current controller through
 * GoldRouteDelegate.
 */
#include "app/views/alert/gold/GoldNotEnoughAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/farm/Roster.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/views/alert/gold/GoldExchangeAlertLayer.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr int kPlunderLevel = 8;
constexpr int kTowerLevel = 10;

/// Green for good news, else red.
std::string marked(std::string_view text, bool good) {
  return fmt::format("<div1 fontcolor={}>{}</div1>", good ? "#187f00" : "#ff0000", text);
}

// For level 8 it reads "【挑战】功能8级开放", with "8级" in red.
std::string lockedText(std::string_view feature, int level) {
  return fmt::format("【{}】功能{}开放", feature, marked(fmt::format("{}级", level), false));
}

std::string plunderText(const PetManager& pets) {
  // Below level 8 the chances are not even asked for; from level 8 on the remaining number shows,
  // in red once it is 0.
  if (pets.roster().getTopPetLevel() < kPlunderLevel) return lockedText("挑战", kPlunderLevel);
  const int chances = pets.plunder().getPlunderCount();
  return fmt::format("当前剩余{}次", marked(std::to_string(chances), chances > 0));
}

std::string towerText(const PetManager& pets) {
  if (pets.roster().getTopPetLevel() < kTowerLevel) return lockedText("试炼", kTowerLevel);
  const Tower& tower = pets.tower();
  const bool resettable = tower.canResetToday();
  // A passed tower that can be reset today still counts as good news and stays green. Only one
  // that is passed and cannot be reset turns red, so the two suffixes below never appear together.
  const bool finished = tower.isTowerPassed() && !resettable;
  std::string progress = fmt::format("{}/{}", tower.getPassedTowerId(), Tower::kFloorCount);
  if (resettable) progress += "(可重置)";
  if (finished) progress += "(已通关)";
  return "关卡进度 : " + marked(progress, !finished);
}

}  // namespace

void GoldNotEnoughAlertLayer::init() {
  setLayout("ccs/app/alert/layer_gold_notenough");
  setCloseButton("btnClose", "click");
  setClickHandler(*this, "btnGoldExchange", [this] { exchangeOnClicked(); });
  setClickHandler(*this, "btnPlunder", [this] { routeOnClicked(&GoldRouteDelegate::alertDidClickedPlunder); });
  setClickHandler(*this, "btnTower", [this] { routeOnClicked(&GoldRouteDelegate::alertDidClickedTower); });
  // Must come before reloadView(), which looks up the same three names as RichLabel.
  for (const char* name : {"labExchange", "labPlunder", "labTower"}) convertToRichLabel(view<Label>(*this, name));
  reloadView();
  playEffect("goldnotenough");
}

void GoldNotEnoughAlertLayer::onEnterTransitionFinish() {
  regMsg(
      this, [this] { reloadView(); }, EVENT_ADD_PLUNDER_COUNT);
}

void GoldNotEnoughAlertLayer::reloadView() {
  const PetManager& pets = gMgr->getPetManager();
  view<RichLabel>(*this, "labExchange").setString("少量钻石换" + marked("大量金币", true));
  view<RichLabel>(*this, "labPlunder").setString(plunderText(pets));
  view<RichLabel>(*this, "labTower").setString(towerText(pets));
}

void GoldNotEnoughAlertLayer::exchangeOnClicked() {
  showGoldExchange();
  hide();
}

// One handler serves both routes; the member pointer says which question the controller is asked.
void GoldNotEnoughAlertLayer::routeOnClicked(bool (GoldRouteDelegate::*route)()) {
  // The cast gives null when the current controller is no GoldRouteDelegate; the tap then does
  // nothing. The dialog also stays when the controller answers that the scene is not being
  // changed.
  auto* controller = dynamic_cast<GoldRouteDelegate*>(&currentController());
  if (controller && (controller->*route)()) hide();
}

Weak<GoldNotEnoughAlertLayer> showGoldNotenough() { return pushAlert<GoldNotEnoughAlertLayer>(); }

}  // namespace lumora
