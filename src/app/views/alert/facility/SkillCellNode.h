// One row of a staff member's list of skills.
#pragma once

#include "app/models/pet/farm/Skills.h"
#include "app/uikit/ViewBase.h"
#include "engine/text/TextStyle.h"

namespace lumora {

class SkillCellDelegate {
 public:
  /// A skill's use or its rest has run out.
  virtual void didSkillEnd() = 0;
  /// The two buttons of the start-all row. `change` is negative.
  virtual void didDiamondOnClicked(int64_t change) = 0;
  virtual void didVedioOnClicked() = 0;

 protected:
  ~SkillCellDelegate() = default;
};

/// An ordinary row only shows its skill's state. The row of SkillId::kActivateAll has the buttons that start them.
class SkillCellNode : public NodeBase, public HasTarget<SkillCellDelegate> {
 public:
  SkillCellNode(SkillKind sfFlag, const SkillRow& config) : sfFlag_(sfFlag), skillConfig_(config) {}

  void refreshView();

 protected:
  void init() override;

 private:
  bool startsAll() const;
  void initButtons();
  void reloadStartAll();
  void reloadSkill();
  void updateRemainTime(const Node& group, int64_t endTime);

  SkillKind sfFlag_;
  const SkillRow& skillConfig_;
  /// As the layout has it.
  TextStyle costLook_;
};

}  // namespace lumora
