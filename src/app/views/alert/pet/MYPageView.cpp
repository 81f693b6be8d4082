/*
 * Turns pages with three recycled views, which hold the previous, current and next page. A swipe
 * or a scroll call ends in step(), which changes the index at once and slides the views;
 * finishStep() then reorders them and refills one. The data source and the first index must be set
 * before reloadView(), which fills all three.
 */
#include "app/views/alert/pet/MYPageView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"

namespace lumora {
namespace {

constexpr std::array kSides{-1, 0, 1};
constexpr float kDragThreshold = 30;
constexpr double kStepSeconds = 0.2;

}  // namespace

void MYPageView::init() {
  setContentSize(pageSize_);
  for (Weak<Node>& page : views_) page = addChild(makePage_(pageSize_));
  returnBack();
  addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                    .moved = [this](const Touch& touch) { touchMoved(touch); },
                    .ended = [this](const Touch& touch) { endDrag(touch); },
                    .cancelled = [this](const Touch&) { returnBack(); },
                    .watchesDescendants = true});
}

void MYPageView::reloadView() {
  for (const int side : kSides) fill(side);
  if (scrollEvent_) scrollEvent_(*this);
}

void MYPageView::fill(int side) {
  const int page = curIndex_ + side;
  viewAt(side).setName(fmt::format("page{}", page));
  // A side beyond either end is still filled, with no page, so that its view does not keep old
  // content.
  source_.resetData(viewAt(side), hasPage(page) ? std::optional(page) : std::nullopt);
}

void MYPageView::returnBack() {
  for (const int side : kSides) viewAt(side).setPosition(restPosition(side));
}

void MYPageView::step(int direction) {
  if (scrolling_) return;
  // At the first or last page there is nowhere to go, so a drag is simply undone.
  if (!hasPage(curIndex_ + direction)) return returnBack();
  curIndex_ += direction;
  if (scrollEvent_) scrollEvent_(*this);

  scrolling_ = true;
  // Each view moves to the place of its neighbour: going forward, the current one slides from 0 to
  // minus one page width.
  for (const int side : kSides) viewAt(side).runAction(act::moveTo(kStepSeconds, restPosition(side - direction)));
  performWithDelay([this, direction] { finishStep(direction); }, kStepSeconds);
}

// The view that has fallen off one end comes back at the other, as the new neighbour.
void MYPageView::finishStep(int direction) {
  for (const int side : kSides) viewAt(side).stopAllActions();
  // Going forward turns {A, B, C} into {B, C, A}, going back into {C, A, B}. After a step from
  // page 3 to 4, only A needs new content, page 5.
  std::rotate(views_.begin(), direction > 0 ? views_.begin() + 1 : views_.end() - 1, views_.end());
  fill(direction);
  returnBack();
  scrolling_ = false;
}

bool MYPageView::touchBegan(const Touch& touch) {
  if (scrolling_ || !isHit(touch.location)) return false;
  drag_ = Drag::kPressed;
  return true;
}

void MYPageView::touchMoved(const Touch& touch) {
  if (drag_ == Drag::kPressed && std::abs(touch.location.x - touch.start.x) > kDragThreshold) {
    drag_ = Drag::kMoving;
    // A swipe that began on a button of the page is no tap on it.
    Stage::current().input().captureTouch(*this);
  }
  if (drag_ != Drag::kMoving) return;
  if (!containsWorldPoint(touch.location)) return endDrag(touch);
  for (const int side : kSides) viewAt(side).setPositionX(viewAt(side).position().x + touch.delta().x);
}

// The exchange makes a second call harmless: a drag that leaves the view ends there, and the later
// release does nothing. A swipe to the right goes back a page.
void MYPageView::endDrag(const Touch& touch) {
  if (std::exchange(drag_, Drag::kEnded) == Drag::kMoving) step(touch.location.x > touch.start.x ? -1 : 1);
}

}  // namespace lumora
