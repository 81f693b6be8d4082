/*
 * Shows two prices in diamonds, for a single skill point and for filling up to the maximum. Both
 * are worked out once, when the dialog opens.
 */
#include "app/views/alert/facility/BuySkillPointAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Skills.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr int kDiamondsPerPoint = 10;
constexpr int kMaxSkillPoints = 8;

}  // namespace

void BuySkillPointAlertLayer::init() {
  setLayout("ccs/app/alert/layer_buy_skillpoint");
  setCloseButton();
  showPrice("labPrice1", 1);
  // With 3 points in hand, 8 - 3 = 5 are missing and cost 50; with all 8 the price reads 0.
  showPrice("labPrice2", kMaxSkillPoints - gMgr->getPetManager().skills().getSkillPoint());
}

void BuySkillPointAlertLayer::showPrice(std::string_view label, int points) {
  // The text carries an img tag for the diamond, so the layout's plain label is turned into a rich
  // one first.
  RichLabel* price = convertToRichLabel(view<Label>(*this, label));
  price->setString(fmt::format("消耗<img src='#public_diamond_mid.png' scale=0.4 />{}", points * kDiamondsPerPoint));
}

}  // namespace lumora
