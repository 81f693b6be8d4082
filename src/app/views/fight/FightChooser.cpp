/*
 * Runs the choice of pets on screen: a countdown, the drag or tap of a card, and the walk to the
 * duel spot. A drop and an unasked choice both end in sendOut, which tells the rounds first, then
 * moves the fighter and calls arrived_. The touch handlers share selection_, which releaseCard
 * empties. For the player, closeChoice comes before sendOut, so that no countdown or drag is left
 * to choose a second time.
 */
#include "app/views/fight/FightChooser.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/ViewEffects.h"
#include "app/views/alert/pet/PetInfoLayer.h"
#include "engine/action/Actions.h"
#include "engine/text/BitmapLabel.h"

namespace lumora {
namespace {

using enum FightSide;

constexpr double kEntrySeconds = 0.1;
// Compared with the distance from where the touch began; a finger that strays up to this far still
// counts as a tap.
constexpr float kDragThreshold = 5;
/// A pet that is dropped no higher than this on the screen goes back to its card.
constexpr float kDropLine = 200;
constexpr int kHandDepth = 10;

}  // namespace

void FightChooser::init() {
  labStart_ = &view<BitmapLabel>(arena_.layout(), "labStart");
  labNotice_ = &view(arena_.layout(), "labNotice");
  addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                    .moved = [this](const Touch& touch) { onTouchMove(touch); },
                    .ended = [this](const Touch& touch) { onTouchEnded(touch, false); },
                    .cancelled = [this](const Touch& touch) { onTouchEnded(touch, true); }});
}

void FightChooser::openChoice() {
  arena_.rounds().openChoice();
  // The exchange clears the flag, so the hint comes with the first opening and not with later
  // ones.
  if (std::exchange(guideOutFlag_, false)) showHint();
  startFightTime();
}

// Runs again through a delayed action on labStart_ until no time remains. Stopping that label's
// actions, as closeChoice does, is what ends the countdown.
void FightChooser::startFightTime() {
  if (isGuided()) return;
  const int remain = arena_.rounds().startTimeRemain();
  if (remain <= 0) return autoPrepare(kPlayer);
  labNotice_->setVisible(true);
  labStart_->setText(std::to_string(remain));
  const auto tick = [this] {
    arena_.rounds().countDown();
    startFightTime();
  };
  // One second at any game speed: unlike the entry delays, this one is not scaled.
  labStart_->performWithDelay(tick, 1);
}

void FightChooser::showHint() {
  if (!arena_.cards(kPlayer).empty()) pointAt(*arena_.cards(kPlayer).front());
}

void FightChooser::pointAt(const PetCardNode& card) {
  if (handGuide_) handGuide_->removeFromParent();
  const Vec2 from = arena_.centreOf(card);
  // The target is turned into the coordinates of pnlMain, the hand's parent.
  const Vec2 to = arena_.pnlMain().toLocal(view(view(arena_.pnlMain(), "mePoint"), "image").toWorld({}));
  auto* hand = arena_.pnlMain().addChild(createHandAnim(), kHandDepth);
  hand->runGuideAction(from, to);
  handGuide_ = hand;
}

void FightChooser::closeChoice() {
  arena_.rounds().closeChoice();
  labStart_->stopAllActions();
  labStart_->setText("");
  labNotice_->setVisible(false);
  if (handGuide_) handGuide_->removeFromParent();
  // A card still held by the finger is let go here, and the later end of that touch finds an empty
  // selection and does nothing.
  if (selection_.isDragging) releaseCard();
}

void FightChooser::autoPrepare(FightSide side, double delay) {
  const std::optional<size_t> place = arena_.rounds().getFightObject(side);
  if (!place) return;
  if (side == kPlayer) closeChoice();
  PetFightNode& fighter = arena_.fighter(side);
  // An entry still waiting or under way is dropped, and with it its call of arrived_.
  fighter.stopAllActions();
  fighter.setPetNode(*arena_.cards(side)[*place]);
  const auto enter = [this, &fighter, side, place] {
    fighter.resetData(fighter.getPetNode()->getPetData());
    fighter.setPosition(arena_.entrance(side));
    sendOut(side, *place, arena_.scaled(kEntrySeconds));
  };
  fighter.performWithDelay(enter, arena_.scaled(delay));
}

void FightChooser::sendOut(FightSide side, size_t place, double seconds) {
  arena_.rounds().prepare(side, place);
  arena_.showFightStates();
  arena_.fighter(side).runAction(act::sequence(act::moveTo(seconds, arena_.duelSpot(side)), act::call(arrived_)));
}

// Rival cards are picked up too, because a tap on one shows its pet; onTouchMove keeps them from
// being dragged.
bool FightChooser::onTouchBegan(const Touch& touch) {
  releaseCard();
  if (arena_.rounds().isOver() || (talking_ && talking_())) return false;
  for (FightSide side : {kPlayer, kRival}) {
    const auto& cards = arena_.cards(side);
    for (size_t place = 0; place < cards.size(); ++place) {
      if (!cards[place]->containsWorldPoint(touch.location)) continue;
      selection_ = {cards[place], place};
      return true;
    }
  }
  return false;
}

void FightChooser::onTouchMove(const Touch& touch) {
  PetCardNode* card = selection_.card.get();
  if (!card) return;
  PetFightNode& fighter = arena_.fighter(kPlayer);
  if (!selection_.isDragging && distance(touch.location, touch.start) > kDragThreshold) {
    // Set for whichever card was touched, even one that may not move, so that the end of a long
    // swipe is not taken for a tap. The card's own mark, set below, is what makes the fighter
    // follow the finger.
    selection_.isDragging = true;
    if (card->getOwner() == kPlayer && arena_.rounds().isChoiceOpen() && card->getFightState() == FightState::kReady) {
      card->setDragging(true);
      fighter.resetData(card->getPetData());
      fighter.setPetNode(*card);
    }
  }
  if (card->getDragging()) fighter.setPosition(arena_.pnlMain().toLocal(touch.location));
}

// A card is only ever marked while the choice is open: closing it lets go of the card.
void FightChooser::onTouchEnded(const Touch& touch, bool cancelled) {
  // Copied before releaseCard empties the member, since the place is still needed for sendOut.
  const Selection selection = selection_;
  if (!releaseCard()) {
    if (selection.card && !selection.isDragging && !cancelled && !isGuided()) showPetInfo(*selection.card);
  } else if (cancelled || touch.location.y <= kDropLine) {
    // A drop at a height of exactly 200 still comes here and empties the fighter; one at 201 goes
    // out.
    arena_.fighter(kPlayer).resetData(nullptr);
  } else {
    closeChoice();
    if (isGuided()) {
      for (const auto& card : arena_.cards(kPlayer)) card->setPropertyLightState(false);
    }
    sendOut(kPlayer, selection.place, kEntrySeconds);
  }
}

// Empties selection_ whatever the answer. The card is held weakly, so one that has gone counts as
// not dragged.
bool FightChooser::releaseCard() {
  const Weak<PetCardNode> card = std::exchange(selection_, {}).card;
  if (!card || !card->getDragging()) return false;
  card->setDragging(false);
  return true;
}

void FightChooser::showPetInfo(const PetCardNode& card) {
  lumora::showPetInfo({.petData = card.getPetData(), .mine = card.getOwner() == kPlayer, .fighting = true},
                      card.worldBox());
}

}  // namespace lumora
