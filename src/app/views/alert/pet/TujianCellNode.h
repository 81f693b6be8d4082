// One row of the handbook.
#pragma once

#include <array>
#include <span>

#include "app/uikit/ViewBase.h"
#include "app/views/alert/pet/PetKind.h"

namespace lumora {

class TujianCellNode : public NodeBase {
 public:
  static constexpr size_t kCellCount = 3;
  static constexpr Size kCellSize{186, 230};
  static constexpr float kGap = 4;

  /// `cellOnClicked` is told the entry's place in the whole list.
  TujianCellNode(int topLevel, std::function<void(size_t index)> cellOnClicked)
      : topLevel_(topLevel), cellOnClicked_(std::move(cellOnClicked)) {}

  /// Shows the entries from `first` on, as many as there are and fit.
  void resetData(std::span<const PetKind> entries, size_t first);

 protected:
  void init() override;

 private:
  void showEntry(const Node& slot, const PetKind& kind) const;

  int topLevel_;
  std::function<void(size_t)> cellOnClicked_;
  size_t first_ = 0;
  std::array<Weak<Node>, kCellCount> slots_;
};

}  // namespace lumora
