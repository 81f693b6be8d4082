/*
 * Draws a row of count_ stars, coloured up to the number of skill points and grey beyond it. Each
 * star has a picture and a glow in the same place. The event of an added point redraws the row and
 * lets the glow of that star flash.
 */
#include "app/views/alert/facility/SkillPowerNode.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Skills.h"
#include "app/utils/MsgManager.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr float kStarPitch = 32.2f;
constexpr float kStarScale = 0.68f;

}  // namespace

void SkillPowerNode::init() {
  for (int index = 0; index < count_; ++index) {
    // The reference is used within this pass only, because the next emplace_back may move the
    // stars.
    const Star& star =
        stars_.emplace_back(Star{add<Sprite>("#public_eff_star.png"), add<Sprite>("#vfx_get_pets_sg01.png")});
    const Vec2 position{static_cast<float>(index) * kStarPitch, 0};
    star.picture->setPosition(position);
    star.picture->setScale(kStarScale);
    star.glow->setPosition(position);
    // A scale of 0 hides the glow until its point is added, and the flash ends at 0 again.
    star.glow->setScale(0);
  }
  reloadView();
}

void SkillPowerNode::onEnterTransitionFinish() {
  regMsg(
      this, [this](const SkillPointAdded& added) { handleAddSkillPoint(added); }, EVENT_ADD_SKILL_POINT);
}

void SkillPowerNode::reloadView() {
  int pointsLeft = gMgr->getPetManager().skills().getSkillPoint();
  // The counter drops with each star: with 2 points it reads 2, 1, 0, -1, so the first two stars
  // are coloured and the rest grey.
  for (const Star& star : stars_) star.picture->setGray(pointsLeft-- <= 0);
}

void SkillPowerNode::handleAddSkillPoint(const SkillPointAdded& added) {
  reloadView();
  // The number counts from 1 and becomes an index below. One outside the row flashes nothing,
  // though the stars have been redrawn by then.
  if (added.data < 1 || added.data > count_) return;
  Node& glow = *stars_[static_cast<size_t>(added.data - 1)].glow;
  glow.runAction(act::sequence(act::scaleTo(0.5, 1.f), act::scaleTo(0.2, 0.f)));
}

}  // namespace lumora
