/*
 * Plays a merge as a timed sequence and pays out its reward on the way. The parents shake and rush
 * to the origin by actions of their own, while init waits for kMeetSeconds, so that wait must
 * equal their running time. Then showNewPet shows the result, claims the diamonds and starts the
 * burst. The node works on its own copies of the records, so the seats may change meanwhile.
 */
#include "app/views/home/seats/MergePetNode.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/reddiamond/RedDiamondRewards.h"
#include "app/uikit/NodeEx.h"
#include "app/views/home/seats/SeatPictures.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kParentDistance = 93;
constexpr int kShakeSteps = 10;
constexpr double kShakeStepSeconds = 0.01;
constexpr double kRushSeconds = 0.1;
// One parent's whole way: 2 * 10 * 0.01 for the shake plus 0.1 for the rush, 0.3 seconds. The
// factor two counts the move out and the move back.
constexpr double kMeetSeconds = 2 * kShakeSteps * kShakeStepSeconds + kRushSeconds;
constexpr double kBurstSeconds = 1;
constexpr int kRewardDepth = 100;

// Each offset is undone by the move after it, so the picture ends where it began and the shake
// leaves no drift.
ActionPtr shake() {
  std::vector<ActionPtr> steps;
  for (int step = 0; step < kShakeSteps; ++step) {
    const Vec2 offset{runtime().random.between(-10, 9), runtime().random.between(-10, 9)};
    steps.push_back(act::moveBy(kShakeStepSeconds, offset));
    steps.push_back(act::moveBy(kShakeStepSeconds, -offset));
  }
  return act::sequence(std::move(steps));
}

std::unique_ptr<Node> createRewardMark(int64_t redDiamonds) {
  auto mark = create<Node>();
  Sprite* icon = mark->add<Sprite>("#public_hongzuan_small_2.png");
  icon->setAnchorPoint({1, 0.5});
  icon->setPosition({-4, 0});
  icon->setScale(0.58f);

  Label* amount = mark->add<Label>(fmt::format("+{}", redDiamonds), TextStyle{.size = 30});
  amount->setBold(true);
  amount->setTextColor(Color::rgb(0xFF0000));
  amount->setOutline(TextOutline{Color::rgb(0xFFF8E4), 3});
  amount->setAnchorPoint({0, 0.5});
  amount->setPosition({4, -6});

  // The mark lasts 0.8 seconds, less than kBurstSeconds, so it is gone before its parent removes
  // itself.
  mark->runAction(act::sequence(act::moveBy(0.5, {0, 40}), act::fadeOut(0.3), act::removeSelf()));
  return mark;
}

}  // namespace

void playComposeEffect(Node& parent, Vec2 position) {
  Node* burst = addAndPlayCsbNodeAnim(parent, position, "ccs/app/vfxs/node_pet_compose").node;
  burst->add<ParticleSystem>("particle/particle_pet_compose.plist");
}

void MergePetNode::init() {
  playEffect("merge_pet");
  addParent(params_.srcData, -kParentDistance);
  addParent(params_.desData, kParentDistance);
  runAction(act::sequence(act::delay(kMeetSeconds), act::call([this] { showNewPet(); }), act::delay(kBurstSeconds),
                          act::removeSelf()));
}

void MergePetNode::addParent(const PetData& pet, float x) {
  Sprite* picture = addChild(createSeatPicture(pet));
  picture->setPositionX(x);
  // Only the left picture, at -93, is flipped, so that the two mirror each other.
  picture->setFlippedX(x < 0);
  picture->runAction(act::sequence(shake(), act::moveTo(kRushSeconds, {}), act::hide()));
}

void MergePetNode::showNewPet() {
  // With a callback the new pet is drawn elsewhere, and a picture here would show it twice.
  if (params_.callback) {
    params_.callback();
  } else {
    addChild(createSeatPicture(params_.newData))->setScale(1.1f);
  }
  claimRedDiamonds();
  playComposeEffect(*this, {});
}

void MergePetNode::claimRedDiamonds() {
  RedDiamondRewards& rewards = gMgr->getPetManager().rewards();
  // A level without a reward counts as zero, and then neither a request nor a mark follows. A box
  // is excluded whatever its level.
  const int64_t amount = rewards.getMergeRDReward(params_.newData.level).value_or(0);
  if (params_.newData.isBox() || amount <= 0) return;
  rewards.requestRecvMergePetReward(params_.newData.level, amount);
  addChild(createRewardMark(amount), kRewardDepth);
}

}  // namespace lumora
