// The cells in which reward dialogs show what was gained. Both are drawn round their origin, about 200 points square.
#pragma once

#include <optional>
#include <string>

#include "app/configs/Item.h"
#include "app/uikit/ViewBase.h"

namespace lumora {

/// Yuan for red diamonds, else a number.
std::string itemCountText(const Item& item);

/// A currency: its picture above its amount.
class GotItemNode : public NodeBase {
 public:
  explicit GotItemNode(const Item& item, std::optional<Color> color = std::nullopt) : item_(item), color_(color) {}

  /// Pops "x2" up beside the amount.
  void setRwRate(int rate);

 protected:
  void init() override;

 private:
  void initPicture();

  Item item_;
  std::optional<Color> color_;
};

/// Free eggs: their level, and a mark when there are four.
class GotEggNode : public NodeBase {
 public:
  explicit GotEggNode(const Item& item) : item_(item) {}

 protected:
  void init() override;

 private:
  Item item_;
};

}  // namespace lumora
