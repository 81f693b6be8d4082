/*
 * Shows the time the hatchery cuts now and at the next level, beside a clock whose speed follows
 * the level. The purchase itself runs in the base class, which calls didLevelUp() and then
 * reloadView().
 */
#include "app/views/alert/facility/HatcheryAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Staff.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/views/public/ClockNode.h"

namespace lumora {
namespace {

// hTime is in milliseconds and getTimeStr() is given seconds: 90000 becomes 90.
std::string cutText(const HatcheryRow& row) { return getTimeStr(row.hTime / 1000); }

}  // namespace

void HatcheryAlertLayer::init() {
  // Has to come first: it creates the price node that reloadView() fills through showLevel().
  setLevelUpLayout("ccs/app/alert/layer_hatchery_alert");
  clock_ = view(*this, "nodeClock").add<ClockNode>();
  reloadView();
}

void HatcheryAlertLayer::reloadView() {
  const Staff& staff = gMgr->getPetManager().staff();
  const HatcheryRow& current = staff.getHatcheryData();
  const HatcheryRow* next = staff.getHatcheryCfg(current.level + 1);
  setLabel("labCurValue", cutText(current));
  setLabel("labNxtValue", next ? cutText(*next) : kTopLevelText);
  // The price goes in as the row has it, with no skill factor as for the feeder and the stockman.
  showLevel(current.level, next ? std::optional(next->price) : std::nullopt, staff.hatcheryLvupNeedGuide());
}

std::optional<AlertId> HatcheryAlertLayer::lvupAdvice() const {
  if (!gMgr->getPetManager().staff().hatcheryLvupNeedConform()) return std::nullopt;
  return AlertId::kHatcheryUpConform;
}

int HatcheryAlertLayer::setLevelUp(bool checkOnly) {
  return gMgr->getPetManager().staff().setHatcheryLevelUp(checkOnly);
}

void HatcheryAlertLayer::didLevelUp(int level) {
  if (farm()) farm()->handleHatcheryLvUp(level);
  // reloadView() sets just the labels and the price, so the clock gets its new speed here.
  clock_->resetSpeed(level);
}

Weak<HatcheryAlertLayer> showHatcheryAlert(Weak<FarmDelegate> farm) {
  return showAlert<HatcheryAlertLayer>(std::move(farm));
}

}  // namespace lumora
