/*
 * Fills the feeder's dialog with the present and the next speed, and answers the shared level-up
 * code from Staff and Skills. The dialog keeps no level of its own: each method reads the current
 * row afresh, so reloadView() after a purchase shows the raised level.
 */
#include "app/views/alert/facility/FeederAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/farm/Staff.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/NumberText.h"

namespace lumora {
namespace {

std::string speedText(const FeederRow& row) { return getNumberStr(row.speed) + "/秒"; }

}  // namespace

FeederAlertLayer::FeederAlertLayer(Weak<FarmDelegate> farm)
    : StaffAlertLayer({.alertId = AlertId::kFeederInfo,
                       .kind = SkillKind::kFeeder,
                       .layout = "ccs/app/alert/layer_feeder_alert",
                       .statName = "饲养员",
                       .cellPadding = {2, 1}},
                      std::move(farm)) {}

void FeederAlertLayer::reloadView() {
  const PetManager& pets = gMgr->getPetManager();
  const FeederRow& current = pets.staff().getFeederData();
  // Null past the last level; the label then says so, and the price below stays empty.
  const FeederRow* next = pets.staff().getFeederCfg(current.level + 1);
  setLabel("labCurValue", speedText(current));
  setLabel("labNxtValue", next ? speedText(*next) : kTopLevelText);

  std::optional<double> price;
  // A skill may change the cost: a price of 500 at a factor of 0.9 is shown as 450.
  if (next) price = next->price * pets.skills().factor(SkillId::kFeederCost);
  showLevel(current.level, price, pets.staff().feederLvupNeedGuide());
}

std::optional<AlertId> FeederAlertLayer::lvupAdvice() const {
  if (!gMgr->getPetManager().staff().feederLvupNeedConform()) return std::nullopt;
  // Staff just says whether a confirmation is needed, so the alert is chosen here. Returning it
  // makes onLvupConform() check first and buy after the player has confirmed.
  return AlertId::kSyyUpConform;
}

int FeederAlertLayer::setLevelUp(bool checkOnly) { return gMgr->getPetManager().staff().setFeederLevelUp(checkOnly); }

void FeederAlertLayer::didLevelUp(int /*level*/) {
  // Runs before reloadView(), which does not touch the skill rows; hence the separate refresh. The
  // farm may be gone, and is then skipped.
  if (farm()) farm()->handleFeederLvUp();
  refreshRows();
}

int FeederAlertLayer::staffLevel() const { return gMgr->getPetManager().staff().getFeederData().level; }

Skills::Rows FeederAlertLayer::skillRows() const { return gMgr->getPetManager().skills().getFeederSkills(); }

bool FeederAlertLayer::isSkillEffecting() const { return gMgr->getPetManager().skills().isFeederSkillEffecting(); }

Weak<FeederAlertLayer> showFeederAlert(Weak<FarmDelegate> farm) { return showAlert<FeederAlertLayer>(std::move(farm)); }

}  // namespace lumora
