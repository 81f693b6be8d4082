/*
 * Fills the stockman's dialog and supplies what the shared level-up code asks for, reading levels
 * from Staff and skills from Skills at each call instead of keeping copies. reloadView() sets the
 * current row beside the next one. After a purchase didLevelUp() tells the farm and refreshes the
 * skill rows, and the shared code then calls reloadView() for the rest.
 */
#include "app/views/alert/facility/AdminAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/farm/Staff.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/NumberText.h"
#include "base/Text.h"

namespace lumora {
namespace {

constexpr const char* kNoValueText = "----";

// The frequency is an interval in milliseconds: 5000 reads as 5 seconds.
std::string intervalText(const StockmanRow& row) { return numberText(row.frequency / 1000) + "秒"; }

/// Treasure sold in a second.
std::string efficiencyText(const StockmanRow& row) { return getNumberStr(row.amount * 1000 / row.frequency); }

}  // namespace

AdminAlertLayer::AdminAlertLayer(Weak<FarmDelegate> farm)
    : StaffAlertLayer({.alertId = AlertId::kStockmanInfo,
                       .kind = SkillKind::kStockman,
                       .layout = "ccs/app/alert/layer_admin_alert",
                       .statName = "仓管员",
                       .cellPadding = {2, 2},
                       .effectOffsetX = -20},
                      std::move(farm)) {}

void AdminAlertLayer::reloadView() {
  const PetManager& pets = gMgr->getPetManager();
  const StockmanRow& current = pets.staff().getStockmanData();
  // Null past the last level. The next value then says that the top is reached, the time and the
  // efficiency show dashes, and the price stays empty, which makes showLevel() switch to its
  // "nodeFull" view.
  const StockmanRow* next = pets.staff().getStockmanCfg(current.level + 1);
  setLabel("labCurValue", getNumberStr(current.amount));
  setLabel("labCurTime", intervalText(current));
  // An amount of 300 sold every 5000 ms shows as 300 * 1000 / 5000 = 60.
  setLabel("labCurXiaolv", efficiencyText(current));
  setLabel("labNxtValue", next ? getNumberStr(next->amount) : kTopLevelText);
  setLabel("labNxtTime", next ? intervalText(*next) : kNoValueText);
  setLabel("labNxtXiaolv", next ? efficiencyText(*next) : kNoValueText);

  std::optional<double> price;
  // The skill's factor applies to the shown price: 1000 at a factor of 0.8 reads 800.
  if (next) price = next->price * pets.skills().factor(SkillId::kStockmanCost);
  showLevel(current.level, price, pets.staff().stockmanLvupNeedGuide());
}

std::optional<AlertId> AdminAlertLayer::lvupAdvice() const {
  // Here Staff names the alert itself, whereas for the feeder and the hatchery it gives a yes or
  // no. An empty answer lets the level-up go ahead at once.
  return gMgr->getPetManager().staff().stockmanLvupNeedConform();
}

int AdminAlertLayer::setLevelUp(bool checkOnly) { return gMgr->getPetManager().staff().setStockmanLevelUp(checkOnly); }

void AdminAlertLayer::didLevelUp(int /*level*/) {
  // The farm is held weakly and may be gone; the level has been raised by now, and the dialog
  // updates either way.
  if (farm()) farm()->handleAdminLvUp();
  refreshRows();
}

std::vector<std::string_view> AdminAlertLayer::currentValueLabels() const {
  // All three figures change with the level, so all three pulse, not just the value as in the base
  // class.
  return {"labCurValue", "labCurTime", "labCurXiaolv"};
}

int AdminAlertLayer::staffLevel() const { return gMgr->getPetManager().staff().getStockmanData().level; }

Skills::Rows AdminAlertLayer::skillRows() const { return gMgr->getPetManager().skills().getStockmanSkills(); }

bool AdminAlertLayer::isSkillEffecting() const { return gMgr->getPetManager().skills().isStockmanSkillEffecting(); }

Weak<AdminAlertLayer> showStockmanAlert(Weak<FarmDelegate> farm) { return showAlert<AdminAlertLayer>(std::move(farm)); }

}  // namespace lumora
