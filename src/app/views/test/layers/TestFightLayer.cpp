/*
 * Pits two typed teams against each other many times and counts the wins of each. okOnClicked
 * parses the texts and resets the counters, then startFight plays one battle per step and
 * schedules itself until the count is reached or fighting_ is cleared. Within a battle, fight
 * pairs the first living fighter of each team and circleFight lets the two strike in turn until
 * one falls. The teams are reused, so resetData restores every fighter before each battle.
 */
#include "app/views/test/layers/TestFightLayer.h"

#include <charconv>

#include "app/configs/Tables.h"
#include "app/configs/rows/PetRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/BattleRules.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "base/Runtime.h"
#include "engine/action/Action.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr float kTeamInputWidth = 340;
constexpr float kCountInputWidth = 270;
constexpr int kLowestElement = 1;
constexpr int kHighestElement = 3;

/// Reads the text as data: braces, commas, blanks and whole numbers, and nothing else.
class TeamReader {
 public:
  explicit TeamReader(std::string_view text) : text_(text) {}

  // Reads the whole text or nothing: "{{10, 2}, {5}}" gives the lists 10, 2 and 5, and "{}" gives
  // no pairs. A comma must be followed by another pair, so "{{5},}" is refused, as is anything but
  // blanks after the last brace.
  std::optional<std::vector<std::vector<int64_t>>> read() {
    std::vector<std::vector<int64_t>> pairs;
    if (!take('{')) return std::nullopt;
    if (take('}')) return atEnd() ? std::optional(pairs) : std::nullopt;
    do {
      auto pair = readPair();
      if (!pair) return std::nullopt;
      pairs.push_back(std::move(*pair));
    } while (take(','));
    if (!take('}') || !atEnd()) return std::nullopt;
    return pairs;
  }

 private:
  std::optional<std::vector<int64_t>> readPair() {
    if (!take('{')) return std::nullopt;
    std::vector<int64_t> numbers;
    do {
      const auto number = readNumber();
      if (!number) return std::nullopt;
      numbers.push_back(*number);
    } while (take(','));
    // The loop has read at least one number by now, so each list holds one or two, and parseTeam
    // may use the first without asking.
    if (!take('}') || numbers.size() > 2) return std::nullopt;
    return numbers;
  }

  std::optional<int64_t> readNumber() {
    skipBlanks();
    int64_t value = 0;
    const char* begin = text_.data() + at_;
    const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value);
    // A number too large for 64 bits is refused here too. A minus sign is read, and parseTeam
    // turns the negative value down.
    if (error != std::errc() || end == begin) return std::nullopt;
    at_ += static_cast<size_t>(end - begin);
    return value;
  }

  // Steps past the character only if it is the wanted one; otherwise at most blanks are skipped,
  // so the caller can go on to try another.
  bool take(char wanted) {
    skipBlanks();
    if (at_ >= text_.size() || text_[at_] != wanted) return false;
    ++at_;
    return true;
  }

  bool atEnd() {
    skipBlanks();
    return at_ == text_.size();
  }

  void skipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }

  std::string_view text_;
  size_t at_ = 0;
};

std::string trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(" \t") - begin + 1));
}

}  // namespace

// A single bad fighter refuses the whole team. "{}" is a valid team with nobody in it.
std::optional<TestFightLayer::Team> TestFightLayer::parseTeam(std::string_view text, int team) {
  const auto pairs = TeamReader(text).read();
  if (!pairs) return std::nullopt;
  Team fighters;
  for (const std::vector<int64_t>& pair : *pairs) {
    // The element may be left out: {5} means the same as {5, 1}.
    const int64_t element = pair.size() > 1 ? pair[1] : kLowestElement;
    if (element < kLowestElement || element > kHighestElement) return std::nullopt;
    // The range is checked before the casts to int, so a huge number cannot wrap round to a level
    // that exists.
    if (pair[0] <= 0 || pair[0] > kTopPetLevel || !gTables->pets().find(static_cast<int>(pair[0]))) return std::nullopt;
    fighters.push_back({.level = static_cast<int>(pair[0]), .element = static_cast<PetElement>(element), .team = team});
  }
  return fighters;
}

std::optional<int64_t> TestFightLayer::parseCount(std::string_view text) {
  const std::string count = trimmed(text);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
  // The number has to reach the end of the text, so "12a" and "1.5" are refused rather than read
  // as 12 and 1.
  if (count.empty() || error != std::errc() || end != count.data() + count.size()) return std::nullopt;
  if (value < 0 || value > kMaxCount) return std::nullopt;
  return value;
}

// Gives the fighter a fresh pet with full blood, since a battle takes the blood off the fighter
// itself. The level must be in the pet table; parseTeam has checked that.
void TestFightLayer::resetData(Fighter& fighter) {
  const PetRow& row = gTables->pets().at(fighter.level);
  fighter.pet = PetData{.type = row.type,
                        .level = fighter.level,
                        .picId = picIdOfLevel(fighter.level).value_or(kFirstBeastPicId),
                        .blood = row.blood,
                        .property = fighter.element};
}

TestFightLayer::Fighter* TestFightLayer::getFighter(Team& team) {
  for (Fighter& fighter : team) {
    if (fighter.pet.blood > 0) return &fighter;
  }
  return nullptr;
}

// Each round leaves at least one fighter dead, and the survivor meets the next opponent with the
// blood it has left. The result is true when team 1 still has somebody standing. Team 1 therefore
// loses if it is empty, even against an empty team 2.
bool TestFightLayer::fight(Team& team1, Team& team2) {
  for (;;) {
    Fighter* mine = getFighter(team1);
    Fighter* theirs = getFighter(team2);
    if (!mine || !theirs) return mine != nullptr;
    const double mySpeed = gTables->pets().at(mine->level).speed;
    const double theirSpeed = gTables->pets().at(theirs->level).speed;
    // The faster pet strikes first. Equal speeds are decided by a draw, made anew for each
    // pairing.
    const bool mineFirst = mySpeed != theirSpeed ? mySpeed > theirSpeed : runtime().random.between(1, 2) == 1;
    if (mineFirst) {
      circleFight(*mine, *theirs);
    } else {
      circleFight(*theirs, *mine);
    }
  }
}

void TestFightLayer::circleFight(Fighter& first, Fighter& second) {
  BattleRules& rules = gMgr->getPetManager().battle();
  Fighter* striker = &first;
  Fighter* target = &second;
  while (striker->pet.blood > 0 && target->pet.blood > 0) {
    // The side is that of the fighter being hit, and team 1 stands for the player.
    const FightSide side = target->team == 1 ? FightSide::kPlayer : FightSide::kRival;
    const AttackResult hit = rules.getAttackResult(FightMode::kPlunder, striker->pet, target->pet, side);
    if (hit.value > 0) target->pet.blood -= hit.value;
    // Swaps only the two pointers, so the roles change while the fighters stay in their teams.
    std::swap(striker, target);
  }
}

void TestFightLayer::init() {
  TestLayerBase::init();
  Node* layout = addChild(getCcsViewByName("ccs/app/test/layer_test_fight"), 1);
  // Clears the holder's own children and puts the input in their place, anchored at its left
  // middle.
  const auto replaceWith = [&](std::string_view holder, std::unique_ptr<testui::TestInputNode> input) {
    Node& place = view(*layout, holder);
    place.removeAllChildren();
    input->setAnchorPoint({0, 0.5});
    return place.addChild(std::move(input));
  };
  team1Input_ = replaceWith("nodeTeam1", newInput("战队1：", kTeamInputWidth, {.text = std::string(kDefaultTeam)}));
  team2Input_ = replaceWith("nodeTeam2", newInput("战队2：", kTeamInputWidth, {.text = std::string(kDefaultTeam)}));
  countInput_ =
      replaceWith("nodeTotal", newInput("模拟次数：", kCountInputWidth, {.text = std::string(kDefaultCount)}));
  labTeam1Win_ = &view<Label>(*layout, "labTeam1Win");
  labTeam2Win_ = &view<Label>(*layout, "labTeam2Win");
  labProgress_ = &view<Label>(*layout, "labProgress");
  labTeam1Win_->setText("0");
  labTeam2Win_->setText("0");
  labProgress_->setText("0/" + countInput_->text());
  btnOk_ = setClickHandler(*layout, "btnOk", [this] { okOnClicked(); });
}

void TestFightLayer::setButtonTitle(std::string_view title) {
  if (btnOk_) btnOk_->title().setText(std::string(title));
}

void TestFightLayer::okOnClicked() {
  // A click during a run ends it. The step already scheduled finds fighting_ cleared and stops,
  // and the next click starts again from 0, not from where the run was left.
  if (fighting_) {
    fighting_ = false;
    setButtonTitle("开始对战");
    return;
  }
  const std::optional<int64_t> count = parseCount(countInput_ ? countInput_->text() : "");
  if (!count) return showToast("模拟次数需要是0到1000000的整数");
  // Both texts are parsed into locals first, so a mistake in either leaves the stored teams as
  // they were.
  auto team1 = parseTeam(team1Input_ ? team1Input_->text() : "", 1);
  auto team2 = parseTeam(team2Input_ ? team2Input_->text() : "", 2);
  if (!team1 || !team2) return showToast("战队格式不正确，需要是{{等级, 属性}, ...}");
  team1_ = std::move(*team1);
  team2_ = std::move(*team2);
  fightCount_ = 0;
  maxCount_ = *count;
  winCount1_ = 0;
  winCount2_ = 0;
  fighting_ = true;
  setButtonTitle("暂 停");
  startFight();
}

void TestFightLayer::startFight() {
  // Drops a step still pending from a run that was stopped and started again at once; otherwise
  // two chains of steps would share the counters.
  stopAction(pendingStep_);
  // Asked before the battle, so a count of 0 ends the run without one.
  if (fightCount_ >= maxCount_ || !fighting_) {
    fighting_ = false;
    setButtonTitle("开始对战");
    return;
  }
  ++fightCount_;
  if (labProgress_) labProgress_->setText(std::to_string(fightCount_) + "/" + std::to_string(maxCount_));
  for (Fighter& fighter : team1_) resetData(fighter);
  for (Fighter& fighter : team2_) resetData(fighter);
  // Each battle has a log of its own, as a real fight does: a million of them would otherwise hold a gigabyte.
  gMgr->getPetManager().battle().setFightLogs();
  if (fight(team1_, team2_)) {
    ++winCount1_;
  } else {
    ++winCount2_;
  }
  if (labTeam1Win_) labTeam1Win_->setText(std::to_string(winCount1_));
  if (labTeam2Win_) labTeam2Win_->setText(std::to_string(winCount2_));
  // Comes back through a delayed action instead of a loop, so the screen can be drawn and the
  // button pressed between battles.
  pendingStep_ = performWithDelay([this] { startFight(); }, kStepSeconds);
}

}  // namespace lumora
