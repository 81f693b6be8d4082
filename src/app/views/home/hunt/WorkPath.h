// The hunters of one farm, the player's or a rival's, with the queue in which they wait for the feeder.
#pragma once

#include <functional>
#include <vector>

#include "app/views/home/hunt/PetRunningNode.h"

namespace lumora {

class HomeFeederNode;

/// The queue is sorted by place on the path, not by arrival, so that no two runners can wait for each other.
class WorkPath final : public Owner, public PetRunningDelegate {
 public:
  using Runners = std::vector<Weak<PetRunningNode>>;

  /// Only the player's own farm listens.
  struct Listeners {
    std::function<void()> waitForFeed;
    std::function<void(double amount)> putIn;
  };

  /// `layout` is the farm's; the runners go into its "pnlWork".
  WorkPath(const Node& layout, FarmOwner owner, Listeners listeners = {});

  /// Stands the feeder behind "btnFeeder", unless he is there.
  HomeFeederNode& addFeeder(bool hired = true);
  /// Replaces the runners by those of the pets that are at work. `feedSpeed` is that of a rival's feeder.
  void recoverData(const PetList& pets, double feedSpeed = 1);
  PetRunningNode& newRunningPet(PetPtr pet);
  /// The runners behind it move up.
  void removeRunningPet(const PetPtr& pet);

  /// In the order of their setting out.
  const Runners& runners() const { return runningNodeArr_; }
  int runnerCount() const { return static_cast<int>(runningNodeArr_.size()); }
  const Runners& getWaitQueue() const { return waitQueue_; }
  /// The one at the trough, or null.
  PetRunningNode* getFeedingNode() const { return feedingNode_.get(); }
  bool isWarehousing() const;

  int getWaitIndex(PetRunningNode& runner) override;
  void didFeedingStart(PetRunningNode& runner) override;
  void waitForFeed() override;
  void didFeedingEnd(PetRunningNode& runner) override;
  void putIn(double amount) override;

 private:
  void resetWaitIndex();
  void delWaitQueue(PetRunningNode& runner);

  Weak<Node> pnlWork_;
  Weak<Node> btnFeeder_;
  FarmOwner owner_;
  Listeners listeners_;
  double feedSpeed_ = 1;
  Weak<HomeFeederNode> feeder_;
  Runners runningNodeArr_;
  Runners waitQueue_;
  Weak<PetRunningNode> feedingNode_;
};

}  // namespace lumora
