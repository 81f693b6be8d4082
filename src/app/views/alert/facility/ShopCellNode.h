// One row of the egg store: an egg, and the ways in which it can be had.
#pragma once

#include <cstdint>

#include "app/uikit/ViewBase.h"

namespace lumora {

class ImgValueNode;
class ShopCellNode;
struct EggRow;

class ShopCellDelegate {
 public:
  virtual void buyByGoldOnClicked(int level) = 0;
  virtual void buyByDiamondOnClicked(int level, ShopCellNode& cell) = 0;
  virtual void vedioOnClicked(int level, ShopCellNode& cell) = 0;
  /// Answers whether the free egg went onto a seat.
  virtual bool getOnClicked(int level) = 0;

 protected:
  ~ShopCellDelegate() = default;
};

class ShopCellNode : public NodeBase, public HasTarget<ShopCellDelegate> {
 public:
  /// An egg is sold for gold once the top pet is this many levels above it.
  static constexpr int kGoldLevelGap = 5;

  explicit ShopCellNode(int topLevel) : topLevel_(topLevel) {}

  /// The table reuses its rows.
  void resetData(const EggRow& egg);
  void reloadView();

 protected:
  void init() override;

 private:
  int levelsBelowTop() const { return topLevel_ - eggLevel_; }
  void initButtons();
  void spriteOnCLicked() const;
  void reloadGoldButton(bool alone);
  /// These two answer whether their button shows.
  bool reloadDiamondButton();
  bool reloadVideoButton();
  void showHatchTime(bool greyed);

  int topLevel_;
  int eggLevel_ = 0;
  /// Whether this row has reported its offer of a video.
  bool adShowed_ = false;
  Weak<ImgValueNode> goldPrice_;
  Weak<ImgValueNode> diamondPrice_;
};

}  // namespace lumora
