/*
 * Fills one card layout for two uses: the level's figures with the farm work panel, or the figures
 * of a running fight on a resized card without it. showPetInfo pushes the layer before placing it,
 * because setItemCellRect measures the root node that init sets. The pet is dereferenced
 * unchecked, so petData must be set.
 */
#include "app/views/alert/pet/PetInfoLayer.h"

#include <algorithm>

#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/pet/PetKind.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Size kFightingCardSize{570, 466};
constexpr Color kRaisedColor{0, 128, 0};

}  // namespace

void PetInfoLayer::init() {
  Node& card = setCard("ccs/app/alert/node_pet_info");
  if (params_.fighting) card.setContentSize(kFightingCardSize);
  view(card, "pnlWork").setVisible(!params_.fighting);

  const PetData& pet = *params_.petData;
  const PetKind kind = PetKind::of(pet.level, pet.picId);
  showPetName(card, kind);
  showPetType(card, pet.type);
  view<Label>(card, "labJianjie").setText(kind.species->profile);
  addPetFigure(view(card, "imgSprite"), pet.type, pet.picId);
  showFightFigures(kind.figures());
  showWorkFigures(card, kind.figures());
}

// Without a fight, or when the pet has no config, the figures of its level are shown. Green text
// and arrow need an own pet, a config and a nonzero addValue together.
void PetInfoLayer::showFightFigures(const BattleStats& ofLevel) {
  const std::optional<FightConfig> inFight = params_.fighting ? params_.petData->config : std::nullopt;
  for (const Stat stat : kStats) {
    Label& label = view<Label>(*this, statLabelName(stat));
    label.setText(getNumberStr(inFight ? (*inFight)[stat] : ofLevel[stat]));
    const bool raised = params_.mine && inFight && inFight->addValue[stat] != 0;
    if (raised) label.setTextColor(kRaisedColor);
    view(*this, statArrowName(stat)).setVisible(raised);
  }
}

// Centres the card on the rectangle, then clamps it to the screen: at x 10 and width 100, a card
// 570 wide would start at -225, so it starts at 0.
void PetInfoLayer::setItemCellRect(const Rect& rect) {
  const Size card = getRootNode()->contentSize();
  const Size screen = screenSize();
  const float x = std::min(std::max(rect.x + (rect.width - card.width) / 2, 0.f), screen.width - card.width);
  const float above = rect.y + rect.height;
  getRootNode()->setPosition({x, above + card.height > screen.height ? rect.y - card.height : above});
}

Weak<PetInfoLayer> showPetInfo(PetInfoLayer::Params params, const Rect& tapped) {
  Weak<PetInfoLayer> card = pushAlert<PetInfoLayer>(std::move(params));
  card->setItemCellRect(tapped);
  return card;
}

}  // namespace lumora
