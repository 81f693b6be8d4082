#include "drive/driver/Driver.h"

#include <chrono>

#include <fmt/format.h>

#include "app/Game.h"
#include "devserver/BuiltIn.h"
#include "drive/driver/Commands.h"
#include "drive/driver/Farm.h"
#include "drive/driver/LayoutPreview.h"
#include "drive/driver/Targets.h"

namespace lumora::drive {
namespace {

constexpr int kDragFrames = 8;

int64_t framesIn(double seconds) {
  // The slack comes off before rounding up, so that a quotient a hair above a whole number does
  // not cost an extra frame. Time worth 2.5 frames runs 3, and zero seconds run none.
  return static_cast<int64_t>(std::ceil(seconds / Engine::kFrameSeconds - kTimeSlack));
}

size_t countNodes(const Node& node) {
  size_t count = 1;
  for (const auto& child : node.children()) count += countNodes(*child);
  return count;
}

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

// The order of the members in the class matters here: temporary_ must exist before dataDirectory_
// can fill it, and lock_ must be taken before clockFile_ reads the folder. Inverting the seed
// keeps random_ from starting on the same one as the game.
Driver::Driver(Options options)
    : options_(std::move(options)),
      dataDirectory_(options_.dataDirectory ? *options_.dataDirectory : temporary_.emplace().path()),
      lock_(dataDirectory_),
      clockFile_(clock_, dataDirectory_, options_.date),
      random_(~options_.seed) {
  if (options_.layout.empty())
    server_ = devserver::startBuiltIn(clock_, options_.settings, dataDirectory_, options_.seed);
  start();
}

// Members go in reverse order: the game before its server, then clockFile_, which writes the time
// while the lock and a temporary directory still exist. Defined here because the header only
// declares Game.
Driver::~Driver() = default;

void Driver::start() {
  game_ = std::make_unique<Game>(clock_,
                                 Runtime::Options{.settings = options_.settings,
                                                  .writablePath = dataDirectory_,
                                                  .seed = options_.seed,
                                                  .isRelease = !options_.debug},
                                 Engine::Options{.size = options_.size});
  if (server_) {
    server_->forgetHeldReplies();
    engine().http().setHeldReplies([this] { return server_->heldReplies(); });
  }
  if (const auto farm = std::exchange(options_.farm, {})) plantFarm(*farm, server());
  if (const auto prepare = std::exchange(options_.prepareServer, {})) prepare(server());
  if (options_.layout.empty()) {
    game_->start();
  } else {
    engine().stage().replaceScene(previewLayout(options_.layout));
  }
  frame();
}

void Driver::quit() {
  if (!game_) return;
  engine().shutDown();
  // The finger does not stay on a game that has gone.
  held_.reset();
  // Read after the shutdown, so that its errors count, and before the reset that destroys them.
  // errors() already includes the earlier runs, hence the assignment: 2 kept and 1 new give 3,
  // where appending would give 5.
  earlierErrors_ = errors();
  earlierMissing_ = missing();
  game_.reset();
}

void Driver::restart(double secondsLater) {
  quit();
  clock_.advance(secondsLater);
  // The real game never starts twice on one seed either.
  ++options_.seed;
  start();
}

void Driver::limitDisk(std::optional<uintmax_t> growth) {
  disk_.reset();
  // The limit is a total, not an allowance: with 1000 bytes used and a growth of 200 it is 1200.
  if (growth) disk_.emplace(dataDirectory_, SmallDisk::used(dataDirectory_) + *growth);
}

bool Driver::hasQuit() const { return !game_ || game_->engine().isQuitting(); }

Json Driver::execute(std::string_view line) {
  try {
    Json answer = runCommand(*this, line);
    // Set after the command has run, since stats replaces the whole answer and would drop it.
    answer.set("ok", true);
    return answer;
  } catch (const std::exception& error) {
    return Json::Object{{"ok", false}, {"error", error.what()}};
  }
}

void Driver::frame() {
  if (hasQuit()) return;
  // Replies are awaited before the clock moves and outside the measured span, so a slow one costs
  // neither game time nor updateMs.
  engine().http().waitForReplies();
  clock_.advance(Engine::kFrameSeconds);
  const auto start = std::chrono::steady_clock::now();
  engine().step(Engine::kFrameSeconds);
  updateSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ++updates_;
  if (afterEachFrame_) afterEachFrame_();
}

void Driver::wait(double seconds) {
  for (int64_t left = framesIn(seconds); left > 0 && !hasQuit(); --left) frame();
}

void Driver::waitFor(std::string_view what, const std::function<bool()>& condition, double patience) {
  // The condition is tested before the first frame, so one that holds already takes no time, and
  // again after the last: 3 frames of patience give 4 tests. It also comes before the check for a
  // quit, so a quit that fulfils it counts as success.
  for (int64_t left = framesIn(patience); !condition(); --left) {
    if (hasQuit()) throw DriveError(fmt::format("the game quit while waiting for {}", what));
    if (left <= 0) throw DriveError(fmt::format("waited {} s in vain for {}", patience, what));
    frame();
  }
}

void Driver::until(std::string_view target, double patience) {
  waitFor(
      target, [&] { return shows(target) && !engine().stage().isSwitching(); }, patience);
}

// find() gives null after a quit, so the target then counts as gone too.
void Driver::gone(std::string_view target, double patience) {
  waitFor(
      fmt::format("{} to go", target), [&] { return !shows(target); }, patience);
}

Vec2 Driver::pointOf(std::string_view target) {
  const auto given = parsePoint(target);
  const Vec2 point = given ? *given : node(target).worldBox().center();
  if (!Rect({}, engine().stage().size()).contains(point)) throw DriveError(fmt::format("{} is off the screen", target));
  return point;
}

void Driver::requireFreeFinger() const {
  if (held_) throw DriveError("a touch is held: release it first");
}

void Driver::waitForHeldTouches() {
  // A dialog that a held touch has opened or closed holds touches back until that touch is released.
  requireFreeFinger();
  // The quit is tested first, as engine() throws once the Game object is destroyed.
  waitFor("touches to be heard again", [&] { return hasQuit() || !engine().input().holdsTouches(); });
}

void Driver::tap(Vec2 point) {
  requireFreeFinger();
  waitForHeldTouches();
  touch(point);
}

void Driver::doubleTap(Vec2 point) {
  tap(point);
  touch(point);
}

void Driver::touch(Vec2 point) {
  runtime().errors.guard([&] { engine().input().touchBegan(point); });
  frame();
  runtime().errors.guard([&] { engine().input().touchEnded(point); });
  frame();
}

void Driver::drag(Vec2 from, Vec2 to) {
  requireFreeFinger();
  waitForHeldTouches();
  Input& input = engine().input();
  runtime().errors.guard([&] { input.touchBegan(from); });
  slide(from, to);
  frame();
  runtime().errors.guard([&] { input.touchEnded(to); });
  frame();
}

void Driver::slide(Vec2 from, Vec2 to) {
  Input& input = engine().input();
  // A frame comes before each move, so the game sees the finger down first. From 0 to 80 the moves
  // go to 10, 20 and so on, and the eighth ends on the target.
  for (int step = 1; step <= kDragFrames; ++step) {
    frame();
    runtime().errors.guard([&] { input.touchMoved(lerp(from, to, static_cast<float>(step) / kDragFrames)); });
  }
}

void Driver::press(Vec2 point) {
  requireFreeFinger();
  waitForHeldTouches();
  runtime().errors.guard([&] { engine().input().touchBegan(point); });
  held_ = point;
  frame();
}

void Driver::move(Vec2 point) {
  if (!held_) throw DriveError("no touch is held");
  slide(*held_, point);
  held_ = point;
  frame();
}

void Driver::release() {
  if (!held_) throw DriveError("no touch is held");
  // Cleared before the event and the frame, so the finger counts as free even if the frame throws.
  const Vec2 point = *std::exchange(held_, std::nullopt);
  runtime().errors.guard([&] { engine().input().touchEnded(point); });
  frame();
}

void Driver::type(std::string_view text) {
  TextReceiver* receiver = engine().input().focus();
  if (!receiver) throw DriveError("nothing has the keyboard");
  runtime().errors.guard([&] { receiver->insertText(text); });
  frame();
}

void Driver::back() {
  runtime().errors.guard([&] { engine().input().pressBackKey(); });
  frame();
}

void Driver::away(double seconds) {
  engine().setInBackground(true);
  // Open requests finish before the clock jumps, so their replies belong to the time before the
  // absence.
  engine().http().waitUntilIdle();
  clock_.advance(seconds);
  engine().setActive(true);
  frame();
}

Node* Driver::find(std::string_view target) {
  Scene* scene = hasQuit() ? nullptr : engine().stage().visibleScene();
  return scene ? findTarget(*scene, target) : nullptr;
}

std::string Driver::text(std::string_view target) {
  auto text = shownText(node(target));
  if (!text) throw DriveError(fmt::format("{} has no text", target));
  return std::move(*text);
}

Node& Driver::root() {
  Scene* scene = engine().stage().visibleScene();
  if (!scene) throw DriveError("no scene is running");
  return *scene;
}

Json Driver::save() {
  if (!game_) throw DriveError("the game has quit");
  return readFarm();
}

void Driver::shot(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!engine().screenshot().savePng(file)) throw DriveError("cannot write " + file.string());
}

Json Driver::stats() {
  const Renderer& renderer = engine().draw();
  // Reading the sums also resets them, so the next mean covers later frames only. 3 frames in
  // 0.006 s give 2 ms; with no frame the divisor is 1 and the result 0.
  const double updateMs = 1000 * std::exchange(updateSeconds_, 0) / std::max(std::exchange(updates_, 0), 1);
  return Json::Object{{"errors", errors().size()},   {"missing", missing().size()},
                      {"nodes", countNodes(root())}, {"drawCalls", renderer.drawCalls()},
                      {"updateMs", updateMs},        {"textureBytes", renderer.textureBytes()}};
}

std::vector<std::string> Driver::errors() const {
  return game_ ? joined(earlierErrors_, game_->runtime().errors.errors()) : earlierErrors_;
}

std::vector<std::string> Driver::missing() const {
  return game_ ? joined(earlierMissing_, game_->runtime().errors.missing()) : earlierMissing_;
}

void Driver::clearErrors() {
  earlierErrors_.clear();
  earlierMissing_.clear();
  if (game_) game_->runtime().errors.clear();
}

// Still gives the game after the player has quit in it, when hasQuit() is true but the object
// remains; it throws once quit() has destroyed that.
Game& Driver::game() {
  if (!game_) throw DriveError("the game has quit");
  return *game_;
}

Engine& Driver::engine() { return game().engine(); }

devserver::StandIn& Driver::server() {
  if (!server_) throw DriveError("the built-in stand-in is not running");
  return *server_;
}

}  // namespace lumora::drive
