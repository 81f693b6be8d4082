// Makes a share of the game's calls to the stand-in fail, each in a random way.
#pragma once

#include <set>
#include <string>

namespace lumora::drive {

class Driver;

/// The fate of each method's next call is drawn ahead, so that it does not depend on which call arrives first.
class Saboteur {
 public:
  explicit Saboteur(Driver& driver);

  /// Draws anew for the methods that have been called since. It takes the stand-in's record of the calls.
  void rearm();
  int faultsMet() const { return faultsMet_; }

 private:
  void draw(const std::string& method);

  Driver& driver_;
  std::set<std::string> armed_;
  int faultsMet_ = 0;
};

}  // namespace lumora::drive
