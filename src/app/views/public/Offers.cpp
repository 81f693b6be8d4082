/*
 * Small helpers for dialogs that offer a reward at an ad position: the statistics, the remaining
 * count, the buttons and the stamp that replaces them.
 */
#include "app/views/public/Offers.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"

namespace lumora {

AdPositions& adPositions() { return gMgr->getAdManager().positions(); }

void reportOffer(AdPosition position, int index) {
  gZySTMgr->stLERmbFuncActived(adStatId(position, index), FuncStep::kOffered);
}

std::string remainTodayText(int count) { return fmt::format("今日剩余：{}次", count); }

std::vector<AlertButton> diamondAndVideoWays(AdPosition position, WayCallback byDiamonds, WayCallback byVideo) {
  // offerButton() may give nothing for either way, so the list holds zero, one or two buttons, and
  // callers must cope with an empty one.
  std::vector<AlertButton> ways;
  if (auto way = offerButton(AlertButton::kDiamond, position, std::move(byDiamonds))) ways.push_back(*way);
  if (auto way = offerButton(AlertButton::kVedioRwRate, position, std::move(byVideo))) ways.push_back(*way);
  return ways;
}

void stampDoubled(AlertButtonsNode& column) {
  column.resetData({{.id = AlertButton::kDoubled}});
  playEffect("gaizhang");
}

}  // namespace lumora
