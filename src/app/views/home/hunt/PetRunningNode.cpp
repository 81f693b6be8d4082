/*
 * Walks a pet from point to point with timed actions that call back. goAhead starts a leg, arrive
 * ends it, and startWorking reads the action of the point reached: walk on, or begin a chore whose
 * end leads back to goAhead. The delegate hands out places in the feeding queue, so a pet may
 * stand idle until the delegate calls goAhead again. The delegate must be set before the node
 * enters the scene, because onEnter already starts the work.
 */
#include "app/views/home/hunt/PetRunningNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/rows/FarmRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/farm/Staff.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/ResourceNames.h"
#include "app/utils/ZyTime.h"
#include "app/views/home/hunt/WorkBar.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

/// The landmarks of the path. The way in joins the waiting zone; every lap after that runs from the climb to the
/// trough.
enum Point {
  // Ids start at 1 and rise in walking order, which the range checks rely on. The waiting zone
  // runs from 32 to 43, so it has 12 slots.
  kWayInStart = 1,
  kWayInEnd = 4,
  kClimb = 6,
  kCaveMouth = 15,
  kCaveExit = 21,
  kStorehouse = 30,
  kWaitingZone = 32,
  kJunction = 39,
  kTrough = 43,
};

constexpr float kSkeletonScale = 0.48f;
/// On the back, clear of the face.
constexpr Vec2 kBoxPosition{68, 116};
/// At the trough the caption and its bar go over the head, where the next in the queue cannot hide them.
constexpr float kMealStatusLift = 156;
/// How close to the screen's side a pet may be drawn, with room for its poses; the trough and the far bend of the
/// path lie nearer than that.
constexpr float kSideMargin = 12;
constexpr double kMinChoreSeconds = 0.2;
constexpr double kMillisecondsPerSecond = 1000;

PetManager& pets() { return gMgr->getPetManager(); }
const PointRow& pointAt(int id) { return pets().tables().getPointConfigs().at(static_cast<size_t>(id - 1)); }
Vec2 placeOf(int id) { return {pointAt(id).x, pointAt(id).y}; }
double now() { return static_cast<double>(ZyTime::GetCurrentTime()); }
double mealSeconds(double seconds) { return std::max(Production::kMinEatSeconds, seconds); }

// The image number is one more than the count of limits passed: level 20 gives 1, level 21 gives 2
// and level 100 gives 5.
std::string boxImage(int level) {
  constexpr std::array kLastLevels{20, 50, 80, 99};
  return fmt::format("#home_box_{}.png",
                     1 + std::ranges::count_if(kLastLevels, [=](int last) { return level > last; }));
}

}  // namespace

PetRunningNode::PetRunningNode(PetPtr pet, FarmOwner owner, double feedSpeed)
    : petData_(std::move(pet)),
      owner_(owner),
      feedSpeed_(feedSpeed),
      row_(*pets().tables().getPetConfig(std::clamp(petData_->level, 1, kTopPetLevel))),
      curAction_(petData_->action),
      curPosId_(std::clamp<int>(petData_->posId, kWayInStart, kTrough)) {}

// Rates are multiplied by this and durations divided by it. On a rival's farm it is 1, so the
// player's skills change nothing there.
double PetRunningNode::factor(std::same_as<SkillId> auto... skills) const {
  return owner_ == FarmOwner::kPlayer ? pets().skills().factor(skills...) : 1;
}

bool PetRunningNode::hasFeeder() const { return pets().staff().getFeederData().level > 0; }

void PetRunningNode::init() {
  addChild(getCcsViewByName("ccs/app/pet/node_running_pet"));
  labAction_ = &view<Label>(*this, "labAction");
  body_ = &view(*this, "imgSprite");

  skeleton_ = body_->add<Skeleton>("spines/" + getSpineName(petData_->type, petData_->picId) + ".json");
  skeleton_->setScale(kSkeletonScale);
  skeleton_->setPositionX(body_->contentSize().center().x);
  skeleton_->setTimeScale(row_.cbspeed * factor(SkillId::kWalk));
  skeleton_->play("walk", true);

  box_ = skeleton_->add<Sprite>(boxImage(petData_->level));
  box_->setName("imgBox");
  box_->setPosition(kBoxPosition);
  box_->setScaleX(-1);
  box_->setVisible(curPosId_ > kCaveExit && curPosId_ <= kStorehouse);

  petData_->curFood = 0;
  setPosition(placeOf(curPosId_));
  takePose(pointAt(curPosId_));
  view(*this, "nodeSprite").setPositionX(sideShift(pointAt(curPosId_)));
  // A return inside the cave, points 15 to 21, starts again from 15 with the body hidden, and
  // startWorking then follows that point's action.
  if (curPosId_ >= kCaveMouth && curPosId_ <= kCaveExit) {
    curPosId_ = kCaveMouth;
    body_->setVisible(false);
  }
}

// Point 43 gives 1, 42 gives 2 and 32 gives 12.
int PetRunningNode::calWaitIndex() const { return curPosId_ >= kWaitingZone ? kTrough + 1 - curPosId_ : 0; }

void PetRunningNode::setWaitIndex(int index) { petData_->waitIndex = waitIndex_ = index; }

void PetRunningNode::startWorking() {
  const PathAction action = pointAt(curPosId_).a;
  petData_->action = curAction_ = static_cast<PetAction>(action);
  switch (action) {
    case PathAction::kWalk:
      // In the zone it moves up while its place is ahead of its slot: place 2 on slot 4 walks on,
      // place 4 on slot 4 stands. A pet that has not queued has place 0 and passes through.
      return calWaitIndex() == 0 || waitIndex_ < calWaitIndex() ? goAhead() : switchAction("idle");
    case PathAction::kEat: {
      const double speed = owner_ == FarmOwner::kPlayer ? pets().staff().getEffectiveFeedSpeed() : feedSpeed_;
      petData_->foodEndTime = now() + mealSeconds(row_.food / speed);
      return foodIn();
    }
    case PathAction::kDig:
      return work();
    case PathAction::kEmerge:
      body_->setVisible(true);
      box_->setVisible(true);
      return goAhead();
    case PathAction::kStore:
      return putIn();
  }
}

// Point 43 leads back to 6, and 4 jumps to 39. The call can clear needFeed_, so it belongs to an
// actual step and is no mere query.
int PetRunningNode::nextPosId() {
  if (curPosId_ == kTrough) return kClimb;
  if (curPosId_ != kWayInEnd) return curPosId_ + 1;
  // It has eaten at home, so the first lap goes past the queue.
  if (owner_ == FarmOwner::kPlayer && hasFeeder()) needFeed_ = false;
  return kJunction;
}

void PetRunningNode::goAhead() {
  // The queue may call this for a pet that is still on a leg; without the guard it would skip a
  // point.
  if (std::exchange(moving_, true)) return;
  switchAction("walk");

  const int from = curPosId_;
  // Past the cave the point counts 100 times as much as the level: level 7 at point 25 gets 2507.
  // On the climb the order is negative, from -6 down to -15.
  if (from >= kCaveExit && from <= kStorehouse) setZOrder(from * 100 + petData_->level);
  if (from >= kClimb && from <= kCaveMouth) setZOrder(-from);
  // The target is recorded before the move, so calWaitIndex reports the new slot at once and a
  // later visit resumes there.
  petData_->posId = curPosId_ = nextPosId();
  curAction_ = PetAction::kWalk;

  const double haste = factor(SkillId::kWalk);
  const double seconds = distance(placeOf(from), placeOf(curPosId_)) / (row_.wspeed * haste);
  skeleton_->setTimeScale(row_.cbspeed * haste);
  turnTowards(pointAt(from), pointAt(curPosId_), seconds);
  Node& picture = view(*this, "nodeSprite");
  picture.stopAllActions();
  picture.runAction(act::moveTo(seconds, {sideShift(pointAt(curPosId_)), 0}));
  stopAllActions();
  runAction(act::sequence(act::moveTo(seconds, placeOf(curPosId_)), act::call([this] { arrive(); })));
}

void PetRunningNode::running() {
  labAction_->setText("");
  goAhead();
}

void PetRunningNode::turnTowards(const PointRow& from, const PointRow& to, double seconds) {
  // It turns round only on arrival: a scale that passed through 0 would squash it flat.
  const float size = std::abs(to.s);
  body_->runAction(
      act::parallel(act::scaleTo(seconds, Vec2(std::copysign(size, from.s), size)), act::rotateTo(seconds, to.r)));
}

float PetRunningNode::sideShift(const PointRow& point) {
  // Only the picture moves: the pet keeps its point, which the path's timing is made of.
  const Rect pose = skeleton_->bounds();
  const float size = std::abs(point.s) * kSkeletonScale;
  const float back = point.s < 0 ? -pose.right() * size : pose.x * size;
  const float front = point.s < 0 ? -pose.x * size : pose.right() * size;
  const Vec2 place = placeOf(point.id);
  const auto world = [&](float x) { return parent() ? parent()->toWorld({x, place.y}).x : x; };
  const float left = world(place.x + back);
  const float right = world(place.x + front);
  const float width = screenSize().width;
  // A picture too wide for both margins stays unshifted. Otherwise, on a width of 640, a right
  // edge at 650 gives -22 and a left edge at 5 gives 7.
  if (right - left > width - 2 * kSideMargin) return 0;
  if (right > width - kSideMargin) return width - kSideMargin - right;
  if (left < kSideMargin) return kSideMargin - left;
  return 0;
}

void PetRunningNode::takePose(const PointRow& point) {
  body_->stopAllActions();
  body_->setScale({point.s, std::abs(point.s)});
  body_->setRotation(point.r);
}

void PetRunningNode::arrive() {
  // Must come before startWorking, or goAhead would return at once.
  moving_ = false;
  takePose(pointAt(curPosId_));
  if (const int slot = calWaitIndex(); slot > 0 && needFeed_) {
    // This joins the queue or sorts it again. Slot 3 with place 3 stops here, slot 5 with place 3
    // goes on, and place 1 is let through as far as the trough.
    const int place = getTarget()->getWaitIndex(*this);
    if (slot <= place && place > 1) return switchAction("idle");
  }
  startWorking();
}

void PetRunningNode::foodIn(bool byHand) {
  // A pet that needs no meal walks past and is marked hungry for the next lap.
  if (!std::exchange(needFeed_, true)) return goAhead();

  getTarget()->getWaitIndex(*this);
  labAction_->setText("喂食中");
  view(*this, "nodeStatus").setPositionY(kMealStatusLift);
  curAction_ = PetAction::kEat;
  getTarget()->didFeedingStart(*this);
  switchAction("idle");

  if (byHand) {
    feedState_ = FeedState::kFedByHand;
    petData_->foodEndTime = now() + mealSeconds(row_.food / pets().staff().getCurFeedSpeed());
  } else if (owner_ == FarmOwner::kPlayer && !hasFeeder()) {
    // No timer starts in this branch: the pet stays until foodIn(true), which gets past the first
    // line because needFeed_ is now true.
    getTarget()->waitForFeed();
    labAction_->setText("等待喂食");
    feedState_ = FeedState::kWaitingForHand;
    petData_->curFood = 0;
    return;
  }

  progressAction(mealSeconds(petData_->foodEndTime - now()), false, [this] {
    // It leaves the queue before it walks on, so those behind can move up.
    getTarget()->didFeedingEnd(*this);
    feedState_ = FeedState::kNone;
  });
}

void PetRunningNode::reFoodIn() {
  const Staff& staff = pets().staff();
  if (const double left = petData_->foodEndTime - now(); left > 0) {
    const double speed = staff.getCurFeedSpeed();
    // The time left scales by old speed over new: 10 seconds at speed 1 become 5 at speed 2. With
    // no earlier speed held, the ratio is 1.
    petData_->foodEndTime = now() + left * staff.getPrepFeedSpeed().value_or(speed) / speed;
  }
  foodIn();
}

void PetRunningNode::work() {
  const double seconds = row_.dTime / kMillisecondsPerSecond / factor(SkillId::kDig, SkillId::kBonusDig);
  petData_->digEndTime = runtime().clock.now() + seconds;
  body_->setVisible(false);
  // The hidden pet jumps to the exit, where startWorking reads the action of point 21 once the
  // time is up. The record's posId is left as it was.
  curPosId_ = kCaveExit;
  setPosition(placeOf(kCaveExit));
  stopAllActions();
  performWithDelay([this] { startWorking(); }, std::max(kMinChoreSeconds, seconds));
}

void PetRunningNode::putIn() {
  const double seconds = row_.uTime / kMillisecondsPerSecond / factor(SkillId::kStore, SkillId::kBonusStore);
  petData_->putEndTime = now() + seconds;
  labAction_->setText("入库中");
  view(*this, "nodeStatus").setPositionY(0);
  switchAction("idle");
  progressAction(std::max(kMinChoreSeconds, seconds), true, [this] {
    box_->setVisible(false);
    getTarget()->putIn(row_.bring * factor(SkillId::kLoad, SkillId::kBonusLoad));
  });
}

void PetRunningNode::switchAction(std::string_view clip) {
  if (skeleton_->currentClip() == clip) return;
  skeleton_->clearTracks();
  skeleton_->setToSetupPose();
  skeleton_->play(clip, true);
}

void PetRunningNode::progressAction(double seconds, bool emptying, std::function<void()> done) {
  runWorkBar(view(*this, "imgProgBg"), seconds, emptying);
  stopAllActions();
  const auto finish = [this, done = std::move(done)] {
    // This comes first because it updates the queue or the box before running starts the next leg.
    done();
    running();
  };
  performWithDelay(finish, seconds);
}

}  // namespace lumora
