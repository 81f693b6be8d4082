/*
 * Animates the two farm workers: the base class builds the rig and the aura and sets the pace, and
 * the subclasses choose the clip. A change of work comes in from outside or when a busy clip
 * completes, and the subclass then looks at the farm's state again. switchClip makes the change,
 * and does nothing if the clip is already playing. StaffNode::init must run first, because
 * skeleton() dereferences what it creates.
 */
#include "app/views/home/hunt/StaffNodes.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/NodeEx.h"
#include "app/views/home/seats/MergePetNode.h"
#include "base/Runtime.h"
#include "engine/anim/Skeleton.h"
#include "engine/layout/Timeline.h"

namespace lumora {
namespace {

constexpr float kRigScale = 0.6f;
constexpr double kHurriedTimeScale = 2;

constexpr std::string_view kIdle = "idle";
constexpr std::string_view kEmptyTable = "weishitan";
constexpr std::string_view kFeeding = "weishi";
constexpr std::string_view kAbacus = "dasuanpan";
constexpr std::array kGestures{"mohuzi", "zhayan", "zhuantou"};

bool isActive(SkillId skill) { return gMgr->getPetManager().skills().getSkillState(skill) == SkillState::kActive; }

}  // namespace

void StaffNode::init() {
  skeleton_ = add<Skeleton>(fmt::format("spines/{}.json", rig_));
  skeleton_->setScale(kRigScale);
  skeleton_->setPositionX(contentSize().center().x);
}

void StaffNode::refreshSkillEffect(bool effecting) {
  if (effecting && !aura_) {
    const Vec2 foot{contentSize().center().x + auraOffset_, 0};
    aura_ = addAndPlayCsbNodeAnim(*this, foot, "ccs/app/vfxs/node_skill_effecting", 0, true).node;
    aura_->setZOrder(-1);
  }
  if (!effecting && aura_) aura_->removeFromParent();
  // The pace follows isHurried and not the argument. A rival's worker is left out, since the
  // skills asked about are the player's.
  if (owner_ == FarmOwner::kPlayer) skeleton_->setTimeScale(isHurried() ? kHurriedTimeScale : 1);
}

void StaffNode::onInviteSuccess() {
  if (std::exchange(invited_, true)) return;
  playComposeEffect(*this, contentSize().center());
  refreshClip();
}

void StaffNode::switchClip(std::string_view clip, bool loop) {
  if (skeleton_->currentClip() == clip) return;
  skeleton_->clearTracks();
  skeleton_->setToSetupPose();
  skeleton_->play(clip, loop);
}

// The base keeps the rig's name as a view, so the text must outlive the node, as a literal does.
HomeFeederNode::HomeFeederNode(FarmOwner owner, bool hired, std::function<bool()> isNeedFeed)
    : StaffNode(owner, {155, 187}, "spine_siyangyuan", 0), hired_(hired), isNeedFeed_(std::move(isNeedFeed)) {}

void HomeFeederNode::init() {
  StaffNode::init();
  skeleton().play(kEmptyTable, true);
  skeleton().setCompleteCallback([this](std::string_view clip) {
    // Asked again at the end of the feeding clip, so a meal that ends midway does not cut it
    // short.
    if (clip == kFeeding) checkIsNeedFeed();
  });
  checkIsNeedFeed();
}

void HomeFeederNode::checkIsNeedFeed() {
  if (hired_) switchClip(isNeedFeed_() ? kFeeding : kIdle);
}

void HomeFeederNode::refreshClip() {
  // Must be set before the check, which does nothing for a feeder who is not hired.
  hired_ = true;
  checkIsNeedFeed();
}

bool HomeFeederNode::isHurried() const { return isActive(SkillId::kFeed) || isActive(SkillId::kBonusFeed); }

HomeStockmanNode::HomeStockmanNode(FarmOwner owner)
    : StaffNode(owner, {100, 149}, "spine_cangguanyuan", -10), alwaysBusy_(owner == FarmOwner::kRival) {}

void HomeStockmanNode::init() {
  StaffNode::init();
  skeleton().play(kIdle, true);
  skeleton().setCompleteCallback([this](std::string_view clip) {
    if (clip == kAbacus) didStorageChange();
  });
  skeleton().setVisible(false);
  if (alwaysBusy_ || gMgr->getPetManager().staff().getStockmanData().level > 0) refreshClip();
}

void HomeStockmanNode::didStorageChange() {
  if (alwaysBusy_ || gMgr->getPetManager().wallet().getStorage() > 0) return switchClip(kAbacus);
  // When the store empties, the abacus gives way to one random gesture and then idle. Later calls
  // return here, so they do not cut the gesture short.
  if (skeleton().currentClip() != kAbacus) return;
  switchClip(runtime().random.pick(kGestures), false);
  skeleton().queue(kIdle, true);
}

void HomeStockmanNode::refreshClip() {
  skeleton().setVisible(true);
  didStorageChange();
}

bool HomeStockmanNode::isHurried() const { return isActive(SkillId::kCollectTime); }

}  // namespace lumora
