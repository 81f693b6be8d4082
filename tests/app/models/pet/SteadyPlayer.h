// A simulated player who follows the farm's own advice and uses no videos, skills, battles or diamonds.
#pragma once

#include <map>

#include "base/Clock.h"

namespace lumora {

class PetManager;

/// Stands in for the home screen, coarsely: treasure flows at the model's steady rates, not trip by trip, and each
/// gesture takes a fixed time. No timer runs, so nothing is written to disk.
class SteadyPlayer {
 public:
  /// Starts as the tutorial does, with one pet.
  SteadyPlayer(PetManager& pets, VirtualClock& clock);

  /// Stops early at the highest level.
  void play(double seconds);
  void stayAway(int64_t seconds);

  /// The seconds of play after which each top level was reached.
  const std::map<int, double>& reached() const { return reached_; }

 private:
  /// Each of these gives the seconds that it took, or 0 when there was nothing to do.
  double openEgg();
  double mergePair();
  double followHint();
  double buyEgg();
  double makeRoom();

  void sendBestToWork();
  void pass(double seconds);

  PetManager& pets_;
  VirtualClock& clock_;
  double played_ = 0;
  double nextDrop_ = 0;
  double nextLook_ = 0;
  // As of the last look.
  double productSpeed_ = 0;
  double collectSpeed_ = 0;
  bool stockmanHint_ = false;
  bool feederHint_ = false;
  std::map<int, double> reached_;
};

}  // namespace lumora
