// The player's skill points as a row of stars. No screen shows it at present.
#pragma once

#include <vector>

#include "app/uikit/ViewBase.h"
#include "common/EventBus.h"

namespace lumora {

struct SkillPointAdded {
  /// Of the star, from 1.
  int data = 0;
};
inline constexpr Event<SkillPointAdded> EVENT_ADD_SKILL_POINT{"event_add_skill_point"};

class SkillPowerNode : public NodeBase {
 public:
  explicit SkillPowerNode(int count) : count_(count) {}

  void reloadView();

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  struct Star {
    Weak<Node> picture;
    Weak<Node> glow;
  };

  void handleAddSkillPoint(const SkillPointAdded& added);

  int count_;
  std::vector<Star> stars_;
};

}  // namespace lumora
