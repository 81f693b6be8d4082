#include "drive/driver/Monkey.h"

#include <algorithm>

#include <fmt/format.h>

#include "drive/driver/Driver.h"
#include "drive/driver/Targets.h"

namespace lumora::drive {
namespace {

enum Move { kTap, kDrag, kBack, kWait };
constexpr double kMoveWeights[] = {62, 18, 5, 15};

// Blind taps mostly miss, so the rest aim at something that is small enough to be a button or a pet.
constexpr double kBlindShare = 0.2;
constexpr float kLargestAimedSide = 420;
constexpr double kLongestPause = 0.3;
constexpr double kLongestWait = 3;
constexpr std::string_view kExitQuestion = "确认退出游戏吗";

bool isAskingToExit(Node& root) {
  return std::ranges::any_of(visibleNodes(root), [](const Node* node) {
    return node->plainText().value_or("").find(kExitQuestion) != std::string::npos;
  });
}

Vec2 pickPoint(Driver& driver) {
  Random& random = driver.random();
  const Rect screen({}, driver.engine().stage().size());
  std::vector<Vec2> aims;
  for (const Node* node : visibleNodes(driver.root())) {
    const Rect box = node->worldBox();
    if (node->hasTouchListeners() && std::max(box.width, box.height) < kLargestAimedSide &&
        screen.contains(box.center())) {
      aims.push_back(box.center());
    }
  }
  if (aims.empty() || random.unit() < kBlindShare) return screen.size().at(Vec2{random.unit(), random.unit()});
  // Later nodes lie on top, where an open dialog's buttons are.
  return aims[std::max(random.index(aims.size()), random.index(aims.size()))];
}

void makeMove(Driver& driver) {
  Random& random = driver.random();
  const size_t move = isAskingToExit(driver.root()) ? size_t{kBack} : *random.weightedIndex(kMoveWeights);
  if (move == kTap) driver.tap(pickPoint(driver));
  if (move == kDrag) {
    const Vec2 from = pickPoint(driver);
    driver.drag(from, pickPoint(driver));
  }
  if (move == kBack) driver.back();
  driver.wait(random.real(0, move == kWait ? kLongestWait : kLongestPause));
}

}  // namespace

void runMonkey(Driver& driver, int actions) {
  for (int done = 1; done <= actions; ++done) {
    makeMove(driver);
    if (driver.hasQuit()) throw DriveError(fmt::format("the game quit at the monkey's move {}", done));
  }
}

}  // namespace lumora::drive
