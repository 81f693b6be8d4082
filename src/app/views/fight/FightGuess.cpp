/*
 * Plays the guessing game with two animated tokens and then calls done_. The end of a clip on the
 * rival's token drives it: after the opening comes either the rival's change of element or the
 * result, and the change leads back to the same decision. decided_ tells whether ends of clips
 * still count, and the delayed steps run on this node, so that stop can drop them.
 */
#include "app/views/fight/FightGuess.h"

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "engine/action/Actions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"

namespace lumora {
namespace {

using enum FightSide;

constexpr const char* kTokenRig = "spines/spine_caiquan.json";
constexpr Vec2 kParticleTargetOffset{60.5, 52};
constexpr int kParticleDepth = 10;

}  // namespace

void FightGuess::init() {
  himToken_ = add<Skeleton>(kTokenRig);
  meToken_ = add<Skeleton>(kTokenRig);
  // The rival's token has to be the one listened to, because the change clip plays on it alone.
  himToken_->setCompleteCallback([this](std::string_view) { onCaiquanActEnd(); });
  setSpeed(arena_.speed());
  // Leaves the node hidden, and deaf to ends of clips, until start.
  stop();
}

void FightGuess::setSpeed(int speed) {
  for (FightSide side : kFightSides) token(side).setTimeScale(speed);
}

void FightGuess::start() {
  decided_ = false;
  setVisible(true);
  for (FightSide side : kFightSides) playCaiquanAction(side, Phase::kOpening);
  playEffect("caiquan_1");
}

void FightGuess::stop() {
  decided_ = true;
  stopAllActions();
  setVisible(false);
}

void FightGuess::playCaiquanAction(FightSide side, Phase phase) {
  // The change clip starts from the pet's own element, even though showChange has already marked
  // the pet as changed.
  const bool trial = phase != Phase::kChange && ElementLook{side, arena_.mode()}.showsTrialElement(pet(side));
  const int element = static_cast<int>(trial ? pet(side).property2 : pet(side).property);
  token(side).setToSetupPose();
  token(side).clearTracks();
  // After the side's number, a trial element of value 2 that has won gives "2_2_3". An element of
  // 0 uses the clip of 1.
  token(side).play(
      fmt::format("{}{}_{}_{}", static_cast<int>(side), trial ? 2 : 1, std::max(1, element), static_cast<int>(phase)));
}

void FightGuess::onCaiquanActEnd() {
  if (decided_) return;
  const ElementLook look{kRival, arena_.mode()};
  // Asked again when the change clip ends, so setting `changed` must make the look show the trial
  // element, or the change would repeat.
  const bool changeIsDue = look.hasTrialElement(pet(kRival)) && !look.showsTrialElement(pet(kRival));
  changeIsDue ? showChange() : showResult();
}

void FightGuess::showChange() {
  pet(kRival).changed = true;
  const auto changeImages = [this] {
    arena_.fighter(kRival).changeProperty();
    arena_.fighter(kRival).getPetNode()->changeProperty();
  };
  performWithDelay(changeImages, arena_.scaled(0.7));
  playCaiquanAction(kRival, Phase::kChange);
  playEffect("caiquan_2");

  Node& stage = arena_.pnlMain();
  const auto originOf = [&](const char* name) { return stage.toLocal(view(arena_.layout(), name).toWorld({})); };
  Node* spell = stage.addChild(create<ParticleSystem>("particle/particle_zhiyin01.plist"), kParticleDepth);
  spell->setPosition(originOf("nodeBuffs"));
  spell->runAction(act::sequence(act::moveTo(arena_.scaled(0.45), originOf("imgHimAct") + kParticleTargetOffset),
                                 act::delay(0.2), act::removeSelf()));
}

void FightGuess::showResult() {
  // Set before the result clips start, since their end would otherwise call for the result again.
  decided_ = true;
  const PetElement his = BattleRules::fightingElement(arena_.mode(), pet(kRival));
  const PetElement mine = BattleRules::fightingElement(arena_.mode(), pet(kPlayer));
  // In a draw this names the player, so the draw has to be tested before the winner below.
  const FightSide winner = beats(his, mine) ? kRival : kPlayer;
  for (FightSide side : kFightSides) {
    const Phase phase = his == mine ? Phase::kDrawn : side == winner ? Phase::kWon : Phase::kLost;
    playCaiquanAction(side, phase);
    token(side).setZOrder(phase == Phase::kWon ? 1 : 0);
    if (side == kPlayer) playEffect(fmt::format("caiquan_{}", static_cast<int>(phase)));
  }
  if (his == mine) {
    performWithDelay(done_, arena_.scaled(0.8));
  } else {
    // At normal speed done_ comes after 1.8 s, against 0.8 s for a draw, to leave time for the
    // winner's show.
    runAction(act::sequence(act::delay(arena_.scaled(0.8)),
                            act::call([this, winner] { arena_.fighter(winner).onGuessWin(); }),
                            act::delay(arena_.scaled(1)), act::call(done_)));
  }
}

}  // namespace lumora
