/*
 * Serves the rows of the wheel on show, gives each slot its angle, and draws one slot by weight.
 * The draw takes its weights from the cohort's table and its prize from the shown table, so a slot
 * id must mean the same place in both.
 */
#include "app/models/sign/SignWheel.h"

#include <array>

#include "app/configs/Tables.h"
#include "app/configs/rows/SignRows.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/WeightedChoice.h"
#include "base/Bounded.h"

namespace lumora {
namespace {

/// Of the slots 1 to 10.
constexpr std::array kSlotAngles{135, 45, 165, 15, 195, 345, 225, 315, 90, 270};
/// Up to this register day the wheel is more generous.
constexpr int kFirstDays = 3;

}  // namespace

const Table<SignDrawRow>& SignWheel::shownRows() const {
  return gParamsManager->isRdOpen() ? gTables->signDraw(cohortTag_) : gTables->signDrawDiamonds();
}

std::vector<SignSlot> SignWheel::getSignDrawConfigs() const {
  std::vector<SignSlot> slots;
  // Ids count from 1: row 1 gets 135 degrees and row 10 gets 270. An id outside 1 to 10 makes at()
  // throw.
  for (const SignDrawRow& row : shownRows()) slots.push_back({row.id, row.item, kSlotAngles.at(row.id - 1)});
  return slots;
}

std::optional<int64_t> SignWheel::redDiamondsOf(int slot) const {
  const SignDrawRow* row = shownRows().find(slot);
  if (!row || row->item.id != ItemId::kRedDiamond) return std::nullopt;
  return wholeOf<int64_t>(row->item.count);
}

std::optional<SignDrawResult> SignWheel::getDrawResult() const {
  const bool isFirstDays = gMgr->getLoginManager().getRegisterDay() <= kFirstDays;
  Weights weights;
  // Register day 3 still draws by fWeight; day 4 is the first to use cWeight.
  for (const SignDrawRow& row : gTables->signDraw(cohortTag_))
    weights[row.id] = isFirstDays ? row.fWeight : row.cWeight;
  const auto slot = getRandomWithWeightMap(weights);
  if (!slot) return std::nullopt;
  return SignDrawResult{*slot, {shownRows().at(*slot).item}};
}

}  // namespace lumora
