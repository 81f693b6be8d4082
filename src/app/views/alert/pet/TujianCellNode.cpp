/*
 * Draws three neighbouring entries of the handbook as buttons. The buttons are built once in init,
 * and resetData refills them whenever the table gives the row other entries, so it must set
 * everything that differs between entries.
 */
#include "app/views/alert/pet/TujianCellNode.h"

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/utils/ResourceNames.h"
#include "app/views/alert/pet/PetKind.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kPressedScale = 0.98f;
constexpr Color kDarkCard{77, 77, 77};
constexpr Color kDarkIcon{26, 26, 26};

}  // namespace

void TujianCellNode::init() {
  // The pitch is 186 + 4 = 190, which puts the button centres at 95, 285 and 475 in a row 570
  // wide. Half a gap is thus left at either end.
  constexpr float kPitch = kCellSize.width + kGap;
  setContentSize({kPitch * kCellCount, kCellSize.height});
  for (size_t place = 0; place < kCellCount; ++place) {
    auto button =
        ButtonHelper::createScaleButton(getCcsViewByName("ccs/app/alert/node_pet_cell"), kPressedScale, kCellSize);
    button->setPosition({(static_cast<float>(place) + 0.5f) * kPitch, kCellSize.height / 2});
    // first_ is read at the time of the click, so a reused row reports the entry it shows now.
    button->onButtonClicked([this, place] { cellOnClicked_(first_ + place); });
    slots_[place] = addChild(std::move(button));
  }
}

void TujianCellNode::resetData(std::span<const PetKind> entries, size_t first) {
  first_ = first;
  for (size_t place = 0; place < kCellCount; ++place) {
    Node& slot = *slots_[place];
    const size_t index = first + place;
    slot.setName(fmt::format("entry{}", index + 1));
    slot.setVisible(index < entries.size());
    // The check guards the index: with 7 entries and first at 6, only place 0 is filled and the
    // other two stay hidden.
    if (slot.isVisible()) showEntry(slot, entries[index]);
  }
}

void TujianCellNode::showEntry(const Node& slot, const PetKind& kind) const {
  const bool reached = kind.level() <= topLevel_;
  Sprite& icon = view<Sprite>(slot, "imgSprite");
  icon.setImage("#" + getPetIcon(kind.type(), kind.picId));
  // White is set explicitly, because a reused slot may still have the dark colour of an unreached
  // kind.
  icon.setColor(reached ? kWhite : kDarkIcon);
  view(slot, "pnlMain").setColor(reached ? kWhite : kDarkCard);
  view<Label>(slot, "labLevel").setText(std::to_string(kind.level()));
  view<Label>(slot, "labName").setText(reached ? kind.species->name : "？？？");
}

}  // namespace lumora
