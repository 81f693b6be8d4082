/*
 * Plays a duel between two pets, each node holding the other as attacker_. fight() starts an
 * attack clip; its "hit" event calls startHurt() on the opponent, which takes the damage from its
 * own pet, and the clip's end calls attackDidEnd(), which lets the opponent strike back or die.
 * Both nodes therefore need resetData() and then setAttacker() before the first fight(). The blood
 * in the pet records carries the state of the duel from blow to blow.
 */
#include "app/views/public/PetFightNode.h"

#include <fmt/format.h>

#include "app/configs/OnlineParams.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/AudioManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/ResourceNames.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/layout/Timeline.h"
#include "engine/render/ProgressBar.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kSpineScale = 0.9f;
constexpr float kWeakBlowScale = 0.8f;
constexpr float kLabelRise = 80;
constexpr std::string_view kHitEffect = "ccs/app/vfxs/node_fight_hit";

std::string petSound(int picId, std::string_view kind, int number) {
  return fmt::format("pet_sound/{:03}_{}{}.{}", picId, kind, number, kAudioFileSuffix());
}

// The pet's own configuration comes first, then the table row for its level, and 1 if neither
// exists.
int attackCount(const PetData& pet) {
  if (pet.config && pet.config->action) return *pet.config->action;
  const PetRow* row = gMgr->getPetManager().tables().getPetConfig(pet.level);
  return row ? row->action : 1;
}

/// Adds the number and the element rule's tag, and gives the hidden background of a critical blow, if any.
Weak<Node> addDamage(Node& label, const AttackResult& result) {
  // A multiple of exactly 1 is neither halved nor doubled and gets no tag.
  const bool halved = result.multiple < 1;
  const bool doubled = result.multiple > 1;
  auto* number = label.add<BitmapLabel>(fmt::format("-{:.0f}", result.value),
                                        halved ? "fonts/font_num_fight_white.fnt" : "fonts/font_num_fight_yellow.fnt");
  const float scale = doubled ? 1 : kWeakBlowScale;
  number->setScale(scale);
  if (halved || doubled) {
    auto* tag = label.add<Sprite>(halved ? "#fight_word_jb.png" : "#fight_word_red_sb.png");
    tag->setAnchorPoint({0, 0.5});
    // The bounding box includes the scale, so it is read after setScale(). Half of it puts the tag
    // at the number's right edge.
    tag->setPositionX(number->boundingBox().width / 2);
  }
  if (!result.crit) return nullptr;
  Sprite* background = label.addChild(create<Sprite>("#fight_red_num_bg.png"), -1);
  background->setScale(scale);
  background->setVisible(false);
  return background;
}

}  // namespace

void PetFightNode::init() {
  const bool mine = look_.owner == FightSide::kPlayer;
  addChild(getCcsViewByName(mine ? "ccs/app/pet/node_fight_pet" : "ccs/app/pet/node_fight_pet_2"));
  setVisible(false);
}

void PetFightNode::setAttacker(PetFightNode& other) {
  attacker_ = &other;
  // Taken once: if the other node later gets a new pet, setAttacker() has to be called again.
  attackerData_ = other.getPetData();
}

void PetFightNode::resetData(PetPtr pet) {
  petData_ = std::move(pet);
  // Done before the check for a record, so a node without a pet keeps no old skeleton.
  if (petSpine_) petSpine_->removeFromParent();
  setVisible(petData_ != nullptr);
  if (!petData_) return;

  const bool mine = look_.owner == FightSide::kPlayer;
  setOpacity(255);
  actCount_ = attackCount(*petData_);
  updateBlood();
  view(*this, "labLose").removeAllChildren();
  view<Label>(*this, "labLevel").setText(shownLevel(*petData_));
  // The player's pet always shows its info; a rival's depends on the online parameter.
  setPetInfoVisible(mine || gParamsManager->getBoolValueWithVersionCode(kConfigShowFightPetInfo));
  createSpine();
  showProperty();
  // showProperty() makes the element visible, so hiding a rival's has to come after it. start()
  // reveals it later.
  view(*this, "imgProperty").setVisible(mine);
  // Clips are numbered from 1; a pet with 2 attacks preloads four sounds.
  for (int number = 1; number <= actCount_; ++number) {
    for (const char* kind : {"attack", "hurt"}) gAudioMgr->preloadEffect(petSound(petData_->picId, kind, number));
  }
}

void PetFightNode::createSpine() {
  Node& place = view(*this, "imgSprite");
  petSpine_ = place.add<Skeleton>(getSpineFile(petData_->type, petData_->picId));
  petSpine_->setScale(kSpineScale);
  petSpine_->setPositionX(place.contentSize().width / 2);
  // The speed may have been set before this skeleton existed.
  petSpine_->setTimeScale(speed_);
  petSpine_->setCompleteCallback([this](std::string_view clip) {
    // Ends of other clips, such as "hurt" or the looping "idle", must not pass the turn on.
    if (clip.starts_with("attack")) attackDidEnd();
  });
  petSpine_->setEventCallback([this](std::string_view event) {
    // The opponent is the one being struck, and it works out its own loss.
    if (event == "hit") attacker_->startHurt();
  });
  playClip("idle", true);
}

void PetFightNode::playClip(std::string_view clip, bool loop) {
  if (!petSpine_) return;
  // Clears queued clips and the pose of an interrupted one, so neither shows through the new clip.
  petSpine_->clearTracks();
  petSpine_->setToSetupPose();
  petSpine_->play(clip, loop);
}

void PetFightNode::setPetInfoVisible(bool visible) {
  view(*this, "nodeShow").setVisible(visible);
  view(*this, "pnlMask").setVisible(!visible);
}

void PetFightNode::setSpeed(int speed) {
  speed_ = speed;
  if (petSpine_) petSpine_->setTimeScale(speed);
}

void PetFightNode::showProperty() {
  if (petData_) showElement(look_.shownImage(*petData_));
}

void PetFightNode::changeProperty() {
  if (petData_) showElement(look_.changedImage(*petData_));
}

void PetFightNode::showElement(const std::string& image) {
  Sprite& element = view<Sprite>(*this, "imgProperty");
  element.setImage(image);
  element.setVisible(true);
}

void PetFightNode::start() {
  showProperty();
  setPetInfoVisible(true);
}

void PetFightNode::onGuessWin() {
  view(*this, "animGuessWin").setVisible(true);
  // Winning again replaces the earlier burst instead of adding a second.
  if (animBaoqi_) animBaoqi_->removeFromParent();
  animBaoqi_ = addAndPlayCsbNodeAnim(*this, {0, 20}, "ccs/app/vfxs/node_baoqi").node;
  animBaoqi_->setZOrder(-1);
  playEffect("baoqi");
}

void PetFightNode::fight() {
  const int number = runtime().random.between(1, actCount_);
  // Kept in the record because the opponent's startHurt() reads it to pick the hurt sound that
  // matches this attack.
  petData_->attackIndex = number;
  playClip(fmt::format("attack{}", number));
  // The striking pet is drawn above the one it hits, and the order swaps with each turn.
  setZOrder(2);
  attacker_->setZOrder(1);
  gAudioMgr->playEffect(petSound(petData_->picId, "attack", number));
}

void PetFightNode::attackDidEnd() {
  // A beaten opponent dies; otherwise it strikes back, provided this pet still lives. If this pet
  // alone has no blood left, no further turn starts from here.
  if (attackerData_->blood <= 0) {
    attacker_->die();
  } else if (petData_->blood > 0) {
    attacker_->fight();
  }
  playClip("idle", true);
}

void PetFightNode::startHurt() {
  // A clip that fires "hit" again after the deciding blow changes nothing more.
  if (attackerData_->blood <= 0 || petData_->blood <= 0) return;
  const AttackResult result =
      gMgr->getPetManager().battle().getAttackResult(look_.fightMode, *attackerData_, *petData_, look_.owner);
  gAudioMgr->playEffect(petSound(attackerData_->picId, "hurt", attackerData_->attackIndex.value_or(1)));
  if (result.value > 0) {
    // Lowered before the bars are redrawn. A blow without damage skips this part but still plays
    // the hurt clip and shows a label.
    petData_->blood -= result.value;
    petNode_->updateBlood();
    updateBlood();
    playTimeline(view(*this, "animHit"), kHitEffect)->setTimeScale(speed_);
  }
  playClip("hurt");
  // A pet without blood gets no idle clip queued after the hurt one.
  if (petData_->blood > 0) petSpine_->queue("idle", true);
  createLoseLabel(result);
}

// Needs a record: unlike the card's method of this name, it does not check for one.
void PetFightNode::updateBlood() { view<ProgressBar>(*this, "barBlood").setPercent(bloodPercent(*petData_)); }

void PetFightNode::createLoseLabel(const AttackResult& result) {
  Node* label = view(*this, "labLose").add<Node>();
  Weak<Node> background;
  // A dodge and a blow without damage show the same word.
  if (result.dodge || result.value <= 0) {
    label->add<Sprite>("#fight_word_sb.png");
  } else {
    background = addDamage(*label, result);
  }
  const auto showBackground = [background] {
    // Empty unless the blow was critical, and then the background appears once the number has
    // risen.
    if (background) background->setVisible(true);
  };
  // Each time is divided by the speed, which must be above 0: the label lasts 1 second at speed 1
  // and half a second at speed 2. It removes itself at the end.
  label->runAction(act::sequence(act::moveBy(0.2 / speed_, {0, kLabelRise}, Ease::kQuadOut), act::call(showBackground),
                                 act::delay(0.5 / speed_), act::fadeOut(0.3 / speed_), act::removeSelf()));
}

void PetFightNode::die() {
  view(*this, "imgProperty").setVisible(false);
  // What follows a death is up to the target's change(); without a target nothing more happens
  // here.
  if (getTarget()) getTarget()->change();
}

void PetFightNode::fightEnd() {
  view(*this, "animGuessWin").setVisible(false);
  view(*this, "imgProperty").setVisible(false);
  if (animBaoqi_) animBaoqi_->removeFromParent();
  const bool lives = petData_->blood > 0;
  // The survivor loops "idle", while the beaten pet plays "dead" once.
  playClip(lives ? "idle" : "dead", lives);
}

void PetFightNode::stopFight() { playClip("idle", true); }

}  // namespace lumora
