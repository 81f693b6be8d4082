// "模拟对战": runs many automatic battles between two teams typed as text, one battle a step, and counts the wins.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/models/pet/PetData.h"
#include "app/views/test/TestLayerBase.h"

namespace lumora {

class Button;
class Label;

class TestFightLayer : public TestLayerBase {
 public:
  static constexpr std::string_view kDefaultTeam = "{{30, 2}, {30, 2}}";
  static constexpr std::string_view kDefaultCount = "1000";
  /// More battles than this are refused: at a step of 0.01 s they would take days.
  static constexpr int64_t kMaxCount = 1000000;
  static constexpr double kStepSeconds = 0.01;

  /// One pair {level, element} of a team's text, with the blood that it has left in the present battle.
  struct Fighter {
    int level = 0;
    PetElement element = Trait::kScissors;
    int team = 1;
    PetData pet;
  };
  using Team = std::vector<Fighter>;

  /// "{{30, 2}, {28}}": pairs of whole numbers in braces, the element 1 to 3 and 1 when left out, every level one
  /// that the pet table has. Anything else gives nothing.
  static std::optional<Team> parseTeam(std::string_view text, int team);
  /// A whole number from 0 to kMaxCount, else nothing.
  static std::optional<int64_t> parseCount(std::string_view text);

  /// Back to the level's full blood.
  static void resetData(Fighter& fighter);
  /// The first that still has blood, or null.
  static Fighter* getFighter(Team& team);
  /// One battle between fighters whose blood is set; true when team 1 wins.
  static bool fight(Team& team1, Team& team2);
  /// Strike for strike until one of the two has no blood left.
  static void circleFight(Fighter& first, Fighter& second);

  using TestLayerBase::TestLayerBase;

  void okOnClicked();
  void startFight();
  bool isFighting() const { return fighting_; }
  int64_t getFightCount() const { return fightCount_; }
  int64_t getWinCount1() const { return winCount1_; }
  int64_t getWinCount2() const { return winCount2_; }

 protected:
  void init() override;

 private:
  void setButtonTitle(std::string_view title);

  Weak<testui::TestInputNode> team1Input_;
  Weak<testui::TestInputNode> team2Input_;
  Weak<testui::TestInputNode> countInput_;
  Weak<Label> labTeam1Win_;
  Weak<Label> labTeam2Win_;
  Weak<Label> labProgress_;
  Weak<Button> btnOk_;
  Weak<Action> pendingStep_;

  Team team1_;
  Team team2_;
  int64_t fightCount_ = 0;
  int64_t maxCount_ = 0;
  int64_t winCount1_ = 0;
  int64_t winCount2_ = 0;
  bool fighting_ = false;
};

}  // namespace lumora
