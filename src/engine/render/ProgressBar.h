// A sprite that shows only a share of its picture.
#pragma once

#include "engine/render/Sprite.h"

namespace lumora {

/// How the shown part grows. The two radial kinds start at twelve o'clock.
enum class ProgressFill { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom, kClockwise, kCounterClockwise };

/// A bar may be a nine-patch: it is stretched to the content size first and then cut.
class ProgressBar : public Sprite {
 public:
  explicit ProgressBar(std::string_view source = {}, ProgressFill fill = ProgressFill::kLeftToRight)
      : Sprite(source), fill_(fill) {}

  void setFill(ProgressFill fill) { fill_ = fill; }
  /// Kept within 0 to 100; it starts at 0.
  void setPercent(double percent);
  double percent() const { return percent_; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Rect shownPart(float share) const;
  void drawSector(Renderer& renderer, const DrawState& state, float fromDegrees, float toDegrees) const;

  ProgressFill fill_;
  double percent_ = 0;
};

}  // namespace lumora
