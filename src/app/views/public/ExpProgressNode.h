// Two experience bars, a thin and a thick one, and the "30/100" that they can show.
#pragma once

#include <cstdint>

#include "app/uikit/ViewBase.h"

namespace lumora {

class BitmapLabel;
class Sprite;

/// Centred on its origin.
class NumberLabelNode : public NodeBase {
 public:
  void updateProgressLabel(int64_t value, int64_t maximum);

 protected:
  void init() override;

 private:
  Weak<BitmapLabel> label_;
};

/// The thin bar.
class ExpProgressNode : public NodeBase {
 public:
  explicit ExpProgressNode(Size size = {135, 12}, bool showNum = false) : ExpProgressNode("a", size, showNum ? 1 : 0) {}

  void resetExp(int64_t value, int64_t maximum);

 protected:
  /// `art` is the letter in the names of the two frames. A scale of 0 leaves the numbers out.
  ExpProgressNode(std::string_view art, Size size, float numberScale);

  virtual float fillWidth(float share) const;

 private:
  Weak<Sprite> fill_;
  Weak<NumberLabelNode> numbers_;
};

/// The thick bar.
class ExpProgressWithNumNode : public ExpProgressNode {
 public:
  explicit ExpProgressWithNumNode(Size size, bool showNum = true) : ExpProgressNode("b", size, showNum ? 0.8f : 0) {}

 protected:
  float fillWidth(float share) const override { return contentSize().width * share; }
};

}  // namespace lumora
