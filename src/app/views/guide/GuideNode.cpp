/*
 * Lays a guide row's text out first, because its height decides the height of the box, then fits
 * the background and a countdown round it.
 */
#include "app/views/guide/GuideNode.h"

#include <fmt/format.h>

#include "app/configs/rows/GuideRows.h"
#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kMargin = 10;
constexpr float kCountdownHeight = 30;
constexpr int kCountdownSeconds = 5;
constexpr Color kTextColor = Color::rgb(0xC76102);

}  // namespace

void GuideNode::setGuideId(int guideId) {
  if (const GuideRow* row = gMgr->getGuideManager().getConfigGuideStepById(guideId)) setGuideData(*row);
}

void GuideNode::setGuideData(const GuideRow& row) {
  // Lets the same box be filled again without the old text and countdown staying underneath.
  removeAllChildren();
  RichLabel* text =
      add<RichLabel>(RichLabel::Params{.fontColor = kTextColor, .maxWidth = row.frameWidth - 2 * kMargin});
  text->setString(row.content.value_or(""));

  // A text 60 high makes a box of 60 + 30 + 20 = 110.
  const Size size{row.frameWidth, text->getHeight() + kCountdownHeight + 2 * kMargin};
  setContentSize(size);
  setAnchorPoint(kAnchorCenter);
  text->setPosition({kMargin, size.height - kMargin});
  addChild(create<Sprite>("#alert_bg_block_scale_1.png", size), -1)->setPosition(size.center());

  Label* countdown = add<Label>();
  countdown->setTextColor(kTextColor);
  countdown->setAnchorPoint({1, 0});
  countdown->setPosition({size.width - kMargin, kMargin});
  auto tick = [countdown, left = kCountdownSeconds]() mutable {
    countdown->setText(fmt::format("{}秒", left));
    if (left-- == 0) countdown->stopAllActions();
  };
  // Called before it is handed over, so the scheduled copy goes on from 4. The label reads 0 after
  // five seconds and stops; the box itself stays.
  tick();
  countdown->schedule(tick, 1);
}

}  // namespace lumora
