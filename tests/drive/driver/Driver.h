// Plays the real game without a window, on a virtual clock, against the stand-in servers. See docs/driver.md.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "base/Settings.h"
#include "base/Startup.h"
#include "devserver/StandIn.h"
#include "drive/driver/ClockFile.h"
#include "drive/driver/DriveError.h"
#include "engine/Engine.h"
#include "support/SmallDisk.h"
#include "support/TempDirectory.h"

namespace lumora {
class Game;
}

namespace lumora::drive {

/// Targets are as in Targets.h; those of touches may be points too. Whatever cannot be done throws a DriveError.
class Driver {
 public:
  static constexpr double kDefaultPatience = 30;

  struct Options {
    /// Without one, a temporary directory.
    std::optional<std::filesystem::path> dataDirectory;
    Settings settings = Settings::load();
    uint64_t seed = 1;
    std::optional<double> date;
    /// Starts as a returning player whose pet save holds the keys of this object.
    std::optional<Json> farm;
    std::optional<PixelSize> size;
    bool debug = false;
    /// Shows this layout, with its timeline looping, in place of the game.
    std::string layout;
    /// Runs once, when the stand-in is up and the game has not started.
    std::function<void(devserver::StandIn&)> prepareServer;
  };

  /// Starts the game and runs its first frame.
  explicit Driver(Options options);
  ~Driver();

  /// One line of a script. Never throws: the answer has "ok", and "error" when that is false.
  Json execute(std::string_view line);

  /// In game time, which stands still while a reply is on its way.
  void wait(double seconds);
  void frame();
  /// Runs after every frame, also those that commands run: for drawing each as a window would.
  void afterEachFrame(std::function<void()> hook) { afterEachFrame_ = std::move(hook); }
  /// Runs frames until the condition holds; `what` names it in the failure.
  void waitFor(std::string_view what, const std::function<bool()>& condition, double patience = kDefaultPatience);
  /// Also waits for a change of scene to end, as touches are not heard during one.
  void until(std::string_view target, double patience = kDefaultPatience);
  void gone(std::string_view target, double patience = kDefaultPatience);

  /// A touch waits, as a player's finger does, until no dialog that a touch has opened or closed holds touches back.
  void tap(std::string_view target) {
    waitForHeldTouches();
    tap(pointOf(target));
  }
  void tap(Vec2 point);
  /// The second tap a frame after the first, whatever the first opened.
  void doubleTap(std::string_view target) {
    waitForHeldTouches();
    doubleTap(pointOf(target));
  }
  void doubleTap(Vec2 point);
  void drag(std::string_view from, std::string_view to) {
    waitForHeldTouches();
    drag(pointOf(from), pointOf(to));
  }
  void drag(Vec2 from, Vec2 to);
  /// One touch put down and held, for a long press or a drag that pauses on its way. Only one can be held, and a tap
  /// or a drag waits for its release.
  void press(std::string_view target) {
    waitForHeldTouches();
    press(pointOf(target));
  }
  void press(Vec2 point);
  /// Moves the held touch there in a few frames.
  void move(std::string_view target) { move(pointOf(target)); }
  void move(Vec2 point);
  void release();
  bool isHolding() const { return held_.has_value(); }
  void type(std::string_view text);
  void back();
  /// That long in the background, without frames.
  void away(double seconds);

  /// Null when the target does not show.
  Node* find(std::string_view target);
  bool shows(std::string_view target) { return find(target) != nullptr; }
  template <class T = Node>
  T& node(std::string_view target) {
    T* found = dynamic_cast<T*>(find(target));
    if (!found) throw DriveError("nothing shows as " + std::string(target));
    return *found;
  }
  std::string text(std::string_view target);
  /// The scene on the screen.
  Node& root();

  /// The pet save's table.
  Json save();
  void shot(const std::filesystem::path& file);
  /// Draws a frame for its figures. `updateMs` is the mean since the last time asked.
  Json stats();

  /// Ends the game in the orderly way. The stand-in and the clock stay.
  void quit();
  /// Quits, and after that many seconds starts again on the same data directory.
  void restart(double secondsLater = 0);
  /// Also true when the player has quit.
  bool hasQuit() const;
  /// From now on the data directory may grow by that many bytes, and a write beyond fails as on a full disk. With
  /// nothing, the room has no end again.
  void limitDisk(std::optional<uintmax_t> growth);

  /// What the error hook was told and what was found missing, over all runs.
  std::vector<std::string> errors() const;
  std::vector<std::string> missing() const;
  /// For a test that has provoked them.
  void clearErrors();

  Game& game();
  Engine& engine();
  devserver::StandIn& server();
  VirtualClock& clock() { return clock_; }
  const std::filesystem::path& dataDirectory() const { return dataDirectory_; }
  /// The driver's own, so that a monkey does not use up the game's luck.
  Random& random() { return random_; }

 private:
  void start();
  Vec2 pointOf(std::string_view target);
  /// A touch that is held takes the one finger that the input knows.
  void requireFreeFinger() const;
  void waitForHeldTouches();
  void touch(Vec2 point);
  void slide(Vec2 from, Vec2 to);

  Options options_;
  std::optional<TempDirectory> temporary_;
  std::filesystem::path dataDirectory_;
  /// Taken before anything is read from the folder, as the game takes it.
  FolderLock lock_;
  VirtualClock clock_;
  ClockFile clockFile_;
  Random random_;
  std::unique_ptr<devserver::StandIn> server_;
  std::unique_ptr<Game> game_;
  std::optional<SmallDisk> disk_;

  std::vector<std::string> earlierErrors_;
  std::vector<std::string> earlierMissing_;
  std::optional<Vec2> held_;
  double updateSeconds_ = 0;
  int updates_ = 0;
  std::function<void()> afterEachFrame_;
};

}  // namespace lumora::drive
