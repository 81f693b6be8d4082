#include "drive/driver/Monkey.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/guide/MainGuideLayer.h"
#include "drive/driver/Driver.h"
#include "drive/driver/Targets.h"

namespace lumora::drive {
namespace {

enum Move { kTap, kDrag, kBack, kWait };
constexpr double kMoveWeights[] = {64, 22, 4, 10};

// Blind taps mostly miss, so the rest aim at something that is small enough to be a button or a pet.
constexpr double kBlindShare = 0.12;
constexpr float kLargestAimedSide = 420;
// Chance alone would take thousands of moves over the tutorial's drags.
constexpr double kObedientShare = 0.12;
constexpr size_t kDraggedSeats = 12;
constexpr double kLongestPause = 0.3;
constexpr double kLongestWait = 3;
constexpr double kInterruptionShare = 0.004;
constexpr double kAbsences[] = {2, 90, 1200, 4 * 3600, 26 * 3600};
constexpr std::string_view kExitQuestion = "确认退出游戏吗";
/// After a switch the server panel asks for a restart at once: until then the game keeps the old server's addresses
/// with the new one's account, and logs nobody in.
constexpr std::string_view kRestartRequest = "请立即重启游戏";
constexpr std::string_view kTypings[] = {"LUMORA8888", "张三", "110101199003074477", "13800138000", "<div %s{}", " "};

/// So many moves in one place, or without a sight of the farm, mean that there is no way out.
constexpr int kLongestStay = 600;
constexpr int kLongestOuting = 2500;
constexpr std::string_view kFarm = "HomeScene";
constexpr std::string_view kTutorial = "tutorial";
/// The developer's panels whose buttons end the game on purpose: a developer starts it again.
constexpr std::string_view kQuittingPanels[] = {"TestChangeServerLayer", "TestDeleteFileLayer"};

/// Null in the launcher and during a change of scene.
ControllerBase* controllerOf(Driver& driver) {
  return app && !driver.engine().stage().isSwitching() ? app->getController() : nullptr;
}

/// The one drawn on top, which is not always the last opened: an ad's dialog stays above those opened after it.
AlertLayerBase* topDialog(Driver& driver) {
  const ControllerBase* controller = controllerOf(driver);
  if (!controller) return nullptr;
  AlertLayerBase* top = nullptr;
  for (const Weak<AlertLayerBase>& dialog : controller->getAlertRootLayer().getAlertArr()) {
    if (dialog && (!top || dialog->zOrder() >= top->zOrder())) top = dialog.get();
  }
  return top;
}

bool showsText(Driver& driver, std::string_view text) {
  Node* dialog = topDialog(driver);
  return std::ranges::any_of(visibleNodes(dialog ? *dialog : driver.root()), [&](const Node* node) {
    return node->plainText().value_or("").find(text) != std::string::npos;
  });
}

bool isAskingToExit(Driver& driver) { return showsText(driver, kExitQuestion); }

std::string nameOf(const Node& node) { return node.name().empty() ? node.className() : node.name(); }

std::string placeOf(Driver& driver) {
  if (const AlertLayerBase* dialog = topDialog(driver)) return dialog->className();
  const ControllerBase* controller = controllerOf(driver);
  return controller && controller->getGuideRootLayer().isGuideShowing() ? std::string(kTutorial)
                                                                        : nameOf(driver.root());
}

/// The farm's buttons have no listeners of their own.
bool looksTouchable(const Node& node) {
  return node.hasTouchListeners() || node.name().starts_with("btn") || node.name() == "imgDoor";
}

std::vector<const Node*> aimsIn(Node& top, const Rect& screen) {
  std::vector<const Node*> aims;
  for (const Node* node : visibleNodes(top)) {
    if (!looksTouchable(*node)) continue;
    const Rect box = node->worldBox();
    if (box.height < kLargestAimedSide && screen.contains(box.center())) aims.push_back(node);
  }
  return aims;
}

}  // namespace

Monkey::Monkey(Driver& driver, Luck luck) : driver_(driver) {
  if (luck == Luck::kBad) saboteur_.emplace(driver);
}

void Monkey::play(int moves) {
  for (const int last = moves_ + moves; moves_ < last;) {
    ++moves_;
    // Played on, the switched game would stay on the login screen.
    if (showsText(driver_, kRestartRequest)) driver_.restart();
    if (saboteur_) {
      saboteur_->rearm();
      if (driver_.random().unit() < kInterruptionShare) interrupt();
    }
    makeMove();
    if (driver_.hasQuit()) {
      if (std::ranges::find(kQuittingPanels, place_) == std::end(kQuittingPanels)) {
        throw DriveError(fmt::format("the game quit from {} at move {}", place_, moves_));
      }
      driver_.restart();
    }
    notePlace();
  }
}

void Monkey::makeMove() {
  Random& random = driver_.random();
  const size_t move = isAskingToExit(driver_) ? size_t{kBack} : *random.weightedIndex(kMoveWeights);
  if (move == kTap && !followTutorial()) {
    if (const Vec2 point = pickPoint(); !isSpared(point)) driver_.tap(point);
  }
  if (move == kDrag) drag();
  if (move == kBack) driver_.back();
  if (!driver_.hasQuit() && driver_.engine().input().focus()) driver_.type(kTypings[random.index(std::size(kTypings))]);
  driver_.wait(random.real(0, move == kWait ? kLongestWait : kLongestPause));
}

bool Monkey::followTutorial() {
  if (place_ != kTutorial || driver_.random().unit() >= kObedientShare) return false;
  const auto* step = dynamic_cast<MainGuideLayer*>(driver_.find("MainGuideLayer"));
  if (!step || !step->targets().node) return false;
  const auto& [node, destination] = step->targets();
  const Vec2 point = node->worldBox().center();
  destination ? driver_.drag(point, destination->worldBox().center()) : driver_.tap(point);
  return true;
}

void Monkey::drag() {
  Random& random = driver_.random();
  // Half of the drags on the farm go from seat to seat, so that some of them merge.
  const auto pickEnd = [&, isSeatToSeat = place_ == kFarm && random.index(2) == 0] {
    const Node* seat = isSeatToSeat ? driver_.find(fmt::format("seat{}", 1 + random.index(kDraggedSeats))) : nullptr;
    return seat ? seat->worldBox().center() : pickPoint();
  };
  const Vec2 from = pickEnd();
  const Vec2 to = pickEnd();
  if (!isSpared(from) && !isSpared(to)) driver_.drag(from, to);
}

void Monkey::interrupt() {
  Random& random = driver_.random();
  const double seconds = kAbsences[random.index(std::size(kAbsences))];
  random.index(2) == 0 ? driver_.away(seconds) : driver_.restart(seconds);
}

Vec2 Monkey::pickPoint() {
  Random& random = driver_.random();
  const Rect screen({}, driver_.engine().stage().size());
  Node* dialog = topDialog(driver_);
  auto aims = aimsIn(dialog ? *dialog : driver_.root(), screen);
  std::erase_if(aims, [&](const Node* node) { return isSpared(node->worldBox().center()); });
  if (aims.empty() || random.unit() < kBlindShare) return screen.size().at(Vec2{random.unit(), random.unit()});

  // Of two, the one that it has touched less: that leads past the close buttons and into the corners of the game.
  const auto touches = [&](const Node* node) -> int& { return touches_[place_ + "/" + nameOf(*node)]; };
  const Node* first = aims[random.index(aims.size())];
  const Node* second = aims[random.index(aims.size())];
  const Node* aim = touches(second) < touches(first) ? second : first;
  ++touches(aim);
  return aim->worldBox().center();
}

bool Monkey::isSpared(Vec2 point) {
  if (spared_.empty() || driver_.hasQuit()) return false;
  Node* dialog = topDialog(driver_);
  return std::ranges::any_of(visibleNodes(dialog ? *dialog : driver_.root()), [&](const Node* node) {
    return node->worldBox().contains(point) &&
           std::ranges::any_of(spared_, [&](const std::string& prefix) { return node->name().starts_with(prefix); });
  });
}

void Monkey::notePlace() {
  // The exit question opens on a frozen farm too, and so proves nothing.
  if (std::string place = placeOf(driver_); place != place_ && !isAskingToExit(driver_)) {
    ++visits_[place];
    place_ = std::move(place);
    arrivedAt_ = moves_;
  }
  if (place_ == kFarm) lastOnFarmAt_ = moves_;
  if (moves_ - arrivedAt_ > kLongestStay || moves_ - lastOnFarmAt_ > kLongestOuting) {
    throw DriveError(fmt::format("no way out of {} at move {}", place_, moves_));
  }
}

}  // namespace lumora::drive
