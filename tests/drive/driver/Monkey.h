// A player who taps, drags, types, backs out and waits at random.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "drive/driver/Saboteur.h"

namespace lumora::drive {

class Driver;

/// Never confirms the exit. Throws a DriveError when the game quits all the same, or when a screen cannot be left.
class Monkey {
 public:
  /// With bad luck, calls to the server fail, and now and then the game goes to the background or is restarted.
  enum class Luck { kGood, kBad };

  Monkey(Driver& driver, Luck luck);

  /// Never touches a node whose name starts with one of these, not even by chance.
  void spare(std::vector<std::string> namePrefixes) { spared_ = std::move(namePrefixes); }
  void play(int moves);

  /// How often it came to each place: the top dialog, else the tutorial, else the scene.
  const std::map<std::string, int>& visits() const { return visits_; }
  /// Where it is now, named as in visits().
  const std::string& place() const { return place_; }
  int faultsMet() const { return saboteur_ ? saboteur_->faultsMet() : 0; }

 private:
  void makeMove();
  /// Now and then does what the tutorial's hand shows, and answers whether it did.
  bool followTutorial();
  void drag();
  void interrupt();
  Vec2 pickPoint();
  void notePlace();
  bool isSpared(Vec2 point);

  Driver& driver_;
  std::optional<Saboteur> saboteur_;
  std::map<std::string, int> visits_;
  std::vector<std::string> spared_;
  /// By place and node name.
  std::map<std::string, int> touches_;
  std::string place_;
  int moves_ = 0;
  int arrivedAt_ = 0;
  int lastOnFarmAt_ = 0;
};

}  // namespace lumora::drive
