// The frames drawn in a second, for developers.
#pragma once

#include <fmt/format.h>

#include "engine/text/Label.h"

namespace lumora {

// Counts its updates and sums their time; once a second or more has gathered, it shows the average
// and starts again from zero, so 60 frames in 1.2 s read as 50.0 fps.
class FrameRateLabel : public Label {
 public:
  FrameRateLabel() : Label({}, {.size = 22, .outline = TextOutline{kBlack, 2}}) {
    setAnchorPoint({});
    setUpdating(true);
  }

 private:
  void update(double dt) override {
    ++frames_;
    seconds_ += dt;
    if (seconds_ < 1) return;
    setText(fmt::format("{:.1f} fps", std::exchange(frames_, 0) / std::exchange(seconds_, 0)));
  }

  int frames_ = 0;
  double seconds_ = 0;
};

}  // namespace lumora
