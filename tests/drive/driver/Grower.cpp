/*
 * Raises a pet to a wanted level with taps and drags alone, the way a player would. Each round of
 * growTo makes one move: it merges two pets of the same level, or else tries a box, or else taps
 * the buy button. The helpers that scroll the yard down also scroll it up again before they end,
 * and dialogs are closed after each move, so the next round starts from the same view.
 */
#include "drive/driver/Grower.h"

#include <fmt/format.h>

#include "app/controllers/HomeController.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/seats/SeatGrid.h"
#include "drive/driver/Driver.h"

namespace lumora::drive {
namespace {

constexpr int kMostMoves = 3000;
constexpr int kMostClosings = 20;
constexpr double kMergeSeconds = 0.4;
constexpr double kDialogSeconds = 0.3;
constexpr double kScrollSeconds = 0.5;
constexpr double kPauseAfterBuying = 1;

// Throws a DriveError when the farm is not on screen; the cast is to a reference, so a controller
// of another type throws as well instead of giving null.
HomeController& homeOf(Driver& driver) {
  if (!driver.shows("HomeFrameLayer")) throw DriveError("the farm does not show");
  return dynamic_cast<HomeController&>(currentController());
}

void closeDialogs(Driver& driver, const HomeController& home) {
  // The check comes before the touch: twenty backs are made, and only a dialog still counted after
  // the twentieth throws.
  for (int tries = 0; home.getAlertCount() > 0; ++tries) {
    if (tries == kMostClosings) {
      throw DriveError(home.getAlertRootLayer().getAlertArr().back()->className() + " does not close");
    }
    driver.back();
    driver.wait(kDialogSeconds);
  }
}

// Only the centre counts, so a seat half cut off by the screen's edge may still be in view.
bool isInView(Driver& driver, const Node& node) {
  return Rect({}, driver.engine().stage().size()).contains(node.worldBox().center());
}

void scroll(Driver& driver, std::string_view button) {
  driver.tap(button);
  driver.wait(kScrollSeconds);
}

/// `from` is the seat further down the yard. The new pet is sent to work.
void merge(Driver& driver, const HomeController& home, const PetNormalNode& from, const PetNormalNode& to) {
  // Asked once and kept, because the scrolling itself changes the answer, and the way back up must
  // match the way down.
  const bool isFarDown = !isInView(driver, from);
  if (isFarDown) scroll(driver, "btnDown");
  for (const PetNormalNode* one : {&from, &to}) {
    if (one->getPetData()->isWorking()) driver.tap(one->name() + "/btnAct");
  }
  driver.drag(from.name(), to.name());
  driver.wait(kMergeSeconds);
  closeDialogs(driver, home);
  if (isFarDown) scroll(driver, "btnUp");
  // Asked anew, since the yard may have scrolled back by now. A seat out of view is left alone, as
  // a drag needs both ends on the screen.
  if (isInView(driver, to)) driver.drag(to.name(), "pnlStart");
}

bool mergeAnyPair(Driver& driver, HomeController& home) {
  const SeatGrid::Seats seats = home.farm().seats().holding(&PetData::isPet);
  for (const PetNormalNode* from : seats) {
    for (const PetNormalNode* to : seats) {
      // The higher seat id is always `from`, so a pet never pairs with itself and a pair comes up
      // in one order only: level 3 on seats 2 and 7 merges from 7 to 2.
      if (from->getSeatId() <= to->getSeatId() || from->getPetData()->level != to->getPetData()->level) continue;
      merge(driver, home, *from, *to);
      // Stops after one merge, because the list of seats was taken before it and no longer fits
      // the farm.
      return true;
    }
  }
  return false;
}

/// Boxes fall on free seats, and would in time leave too few for the eggs.
bool openAnyBox(Driver& driver, HomeController& home) {
  const SeatGrid::Seats boxes = home.farm().seats().holding(&PetData::isSkyDropBox);
  if (boxes.empty()) return false;
  const bool isFarDown = !isInView(driver, *boxes.front());
  if (isFarDown) scroll(driver, "btnDown");
  driver.tap(boxes.front()->name());
  driver.wait(kDialogSeconds);
  // A box that is still falling takes no tap.
  if (driver.shows("HongzuanDPBoxAlertLayer")) {
    driver.tap("btnVedio");
    driver.until("ADTestAlertLayer/btnClose");
    driver.wait(kDialogSeconds);
    driver.tap("ADTestAlertLayer/btnClose");
    driver.wait(kDialogSeconds);
  }
  closeDialogs(driver, home);
  if (isFarDown) scroll(driver, "btnUp");
  // True even if the box took no tap: the round counts as a move, and the next one can try the box
  // again.
  return true;
}

}  // namespace

void growTo(Driver& driver, int level) {
  HomeController& home = homeOf(driver);
  closeDialogs(driver, home);
  // A level already got ends the loop before any move is made.
  for (int move = 0; !gMgr->getPetManager().roster().isLevelGot(level); ++move) {
    if (move == kMostMoves) throw DriveError(fmt::format("no pet of level {} after {} moves", level, move));
    if (!mergeAnyPair(driver, home) && !openAnyBox(driver, home)) {
      driver.tap("btnBuy");
      driver.wait(kPauseAfterBuying);
    }
    closeDialogs(driver, home);
  }
}

}  // namespace lumora::drive
