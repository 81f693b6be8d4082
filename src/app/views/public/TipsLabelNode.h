// The launcher's line of tips, which picks another of its list at random every five seconds.
#pragma once

#include <string>
#include <vector>

#include "base/Runtime.h"
#include "launch/views/public/TipsLabelNode.h"

namespace lumora {

class TipsLabelNode : public launch::TipsLabelNode {
 public:
  explicit TipsLabelNode(std::vector<std::string> tips) : tips_(std::move(tips)) {
    if (tips_.empty()) return;
    showRandomTip();
    schedule([this] { showRandomTip(); }, kSecondsPerTip);
  }

 private:
  static constexpr double kSecondsPerTip = 5;

  void showRandomTip() { showTip(runtime().random.pick(tips_)); }

  std::vector<std::string> tips_;
};

}  // namespace lumora
