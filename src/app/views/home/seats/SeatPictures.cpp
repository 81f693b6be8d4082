/*
 * Turns a record into the sprite that stands on a seat, and for boxes adds a glow that pulses
 * without end. The glowing version is built on the plain one, so both share the same picture and
 * scale.
 */
#include "app/views/home/seats/SeatPictures.h"

#include <fmt/format.h>

#include "app/models/pet/PetData.h"
#include "app/utils/ResourceNames.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr float kSkyDropBoxScale = 0.8f;
constexpr float kRefineBoxScale = 0.6f;
constexpr int kDimGlow = 100;

}  // namespace

std::unique_ptr<Sprite> createSeatPicture(const PetData& record) {
  if (!record.isBox()) return create<Sprite>("#" + getPetName(record.type, record.picId));
  const bool skyDrop = record.isSkyDropBox();
  // A refine box has one picture for each quality: quality 3 gives "#home_icon_lhbx_3.png".
  auto box = create<Sprite>(skyDrop ? "#home_icon_dpbx.png" : fmt::format("#home_icon_lhbx_{}.png", record.quality));
  box->setScale(skyDrop ? kSkyDropBoxScale : kRefineBoxScale);
  return box;
}

std::unique_ptr<Node> createGlowingBox(const PetData& box) {
  std::unique_ptr<Node> picture = createSeatPicture(box);
  const Vec2 centre = picture->contentSize().center();
  if (box.isSkyDropBox()) {
    Sprite* glow = picture->add<Sprite>("#home_icon_dpbx_light.png");
    glow->setPosition(centre - Vec2(0, 25));
    glow->setScale(0.8f);
    glow->runAction(act::forever(act::sequence(act::fadeIn(0.8), act::fadeTo(0.8, kDimGlow))));
  } else {
    // The z-order of -1 puts this glow behind the box, while the sky drop glow lies over its box.
    // One pulse here takes 0.3 + 0.3 + 0.7 = 1.3 seconds.
    Sprite* glow = picture->addChild(create<Sprite>("#home_icon_lhbx_light.png"), -1);
    glow->setPosition(centre);
    glow->runAction(act::forever(act::sequence(act::fadeIn(0.3), act::delay(0.3), act::fadeTo(0.7, kDimGlow))));
  }
  return picture;
}

}  // namespace lumora
