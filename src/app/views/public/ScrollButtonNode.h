// A scrolling list of the large dialog buttons, four and a half of them high.
#pragma once

#include <functional>
#include <vector>

#include "app/uikit/ViewBase.h"

namespace lumora {

class ScrollButtonNode : public NodeBase {
 public:
  enum Id { kShare = 1, kDiamond, kVedio, kClose, kResearch, kAddCount, kCountOver, kYfb, kNxtGk, kRefight, kOk = 99 };

  struct Entry {
    Id id = kOk;
    std::function<void(Id)> callback;
  };

  explicit ScrollButtonNode(std::vector<Entry> dataSource) : dataSource_(std::move(dataSource)) {}

 protected:
  void init() override;

 private:
  std::vector<Entry> dataSource_;
};

}  // namespace lumora
