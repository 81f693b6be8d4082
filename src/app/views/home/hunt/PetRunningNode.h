// A working pet on the farm's path: it queues, eats, digs in the cave and carries its find to the storehouse.
#pragma once

#include <functional>

#include "app/configs/SkillId.h"
#include "app/models/pet/PetData.h"
#include "app/uikit/ViewBase.h"
#include "app/views/home/FarmOwner.h"

namespace lumora {

class Label;
class PetRunningNode;
class Skeleton;
struct PetRow;
struct PointRow;

class PetRunningDelegate {
 public:
  /// The runner's place in the feeding queue, which it joins if it is not in it.
  virtual int getWaitIndex(PetRunningNode& runner) = 0;
  virtual void didFeedingStart(PetRunningNode& runner) = 0;
  /// There is no feeder, so the player must feed it.
  virtual void waitForFeed() = 0;
  virtual void didFeedingEnd(PetRunningNode& runner) = 0;
  virtual void putIn(double amount) = 0;

 protected:
  ~PetRunningDelegate() = default;
};

/// It starts on the point that its record names, and writes its progress into that record, so that the next visit
/// resumes it. Its origin is at its feet.
class PetRunningNode : public NodeBase, public HasTarget<PetRunningDelegate> {
 public:
  enum class FeedState { kNone, kWaitingForHand, kFedByHand };

  /// `feedSpeed` is that of a rival's feeder.
  explicit PetRunningNode(PetPtr pet, FarmOwner owner = FarmOwner::kPlayer, double feedSpeed = 1);

  const PetPtr& getPetData() const { return petData_; }
  PetAction getCurAction() const { return curAction_; }
  FeedState getFeedState() const { return feedState_; }
  /// The point that it stands on or is heading for.
  int getCurPosId() const { return curPosId_; }
  bool isNeedFeed() const { return needFeed_; }

  /// Its point's place in the waiting zone, from 1 at the trough; 0 outside the zone.
  int calWaitIndex() const;
  int getWaitIndex() const { return waitIndex_; }
  void setWaitIndex(int index);

  /// Walks to the next point, unless it is walking already.
  void goAhead();
  /// The same, after a chore: its caption goes.
  void running();
  void foodIn(bool byHand = false);
  /// Times the rest of the meal anew, after the feeder's level-up.
  void reFoodIn();

 protected:
  void init() override;
  void onEnter() override { startWorking(); }

 private:
  void startWorking();
  int nextPosId();
  void turnTowards(const PointRow& from, const PointRow& to, double seconds);
  void arrive();
  void work();
  void putIn();

  void takePose(const PointRow& point);
  /// How far its picture moves sideways at the point so that all of it shows on the screen.
  float sideShift(const PointRow& point);
  void switchAction(std::string_view clip);
  /// Fills the bar, or empties it, in that time; then calls back and walks on.
  void progressAction(double seconds, bool emptying, std::function<void()> done);
  /// What the player's active skills multiply a rate by.
  double factor(std::same_as<SkillId> auto... skills) const;
  bool hasFeeder() const;

  PetPtr petData_;
  FarmOwner owner_;
  double feedSpeed_;
  /// As of its setting out.
  const PetRow& row_;

  Weak<Node> body_;
  Weak<Skeleton> skeleton_;
  Weak<Node> box_;
  Weak<Label> labAction_;

  PetAction curAction_;
  int curPosId_;
  int waitIndex_ = 0;
  FeedState feedState_ = FeedState::kNone;
  bool needFeed_ = true;
  bool moving_ = false;
};

}  // namespace lumora
