/*
 * Shows a card with the pet's figure, its level and how much it eats, beside the egg that was
 * clicked. The card is built in init, so setItemCellRect may be called only after that.
 */
#include "app/views/alert/facility/ShopHatchInfoLayer.h"

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/pet/PetKind.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kFigureScale = 0.8f;
constexpr float kGapToEgg = 20;

}  // namespace

void ShopHatchInfoLayer::init() {
  const Node& card = setCard("ccs/app/alert/node_shop_info");
  const PetKind kind = PetKind::ofLevel(eggLevel_);
  addPetFigure(view(card, "imgType1"), kind.type(), kind.picId, kFigureScale);
  view<Label>(card, "labLevel").setText(std::to_string(eggLevel_));
  view<Label>(card, "labInfo")
      .setText(fmt::format("提示：{}级的宠物食量为{}", eggLevel_, getNumberStr(kind.figures().food)));
}

void ShopHatchInfoLayer::setItemCellRect(const Rect& rect) {
  Node& card = *getRootNode();
  // The card's top is lined up with the egg's top. For an egg at y 100 with height 80 and a card
  // 240 high that gives -60, below the screen, so the bottoms are lined up at 100 instead.
  const float topsLevel = rect.y + rect.height - card.contentSize().height;
  card.setPosition({rect.x + rect.width + kGapToEgg, topsLevel < 0 ? rect.y : topsLevel});
}

}  // namespace lumora
