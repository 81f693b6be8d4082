// What the dialogs of the feeder and the stockman share: the figure, and the list of skills below the level-up.
#pragma once

#include "app/views/alert/facility/LevelUpAlertLayer.h"
#include "app/views/alert/facility/SkillCellNode.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class GridViewLayer;

class StaffAlertLayer : public LevelUpAlertLayer, public SkillCellDelegate {
 public:
  void didSkillStart() { reloadSkills(); }
  void didSkillEnd() override { reloadSkills(); }
  void didDiamondOnClicked(int64_t change) override;
  void didVedioOnClicked() override;

 protected:
  struct Member {
    AlertId alertId;
    SkillKind kind;
    std::string_view layout;
    std::string_view statName;
    Size cellPadding;
    /// Of the skill effect, from the figure's feet.
    float effectOffsetX = 0;
  };

  StaffAlertLayer(const Member& member, Weak<FarmDelegate> farm)
      : LevelUpAlertLayer(member.alertId, std::move(farm)), member_(member) {}

  void init() override;
  void onEnterTransitionFinish() override;
  void refreshRows();

  virtual int staffLevel() const = 0;
  virtual Skills::Rows skillRows() const = 0;
  virtual bool isSkillEffecting() const = 0;

 private:
  void initSkillList();
  int statIndex() const { return static_cast<int>(member_.kind); }
  /// The ready skills of both members. None, with a toast, when this member has none.
  std::vector<SkillId> skillsToStart(std::string_view payment) const;
  /// A skill shows in its row, in the red point of the first row, in the price and behind the figure.
  void reloadSkills();
  void refreshSkillEffect();

  Member member_;
  Skills::Rows dataSource_;
  Weak<GridViewLayer> gridView_;
  Weak<Node> effectAnim_;
  VideoButton video_;
};

}  // namespace lumora
