/*
 * Turns a numbered run of sheet frames into one sequence that alternates picture changes with
 * waits.
 */
#include "engine/action/FrameAnimation.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace lumora {

ActionPtr FrameAnimation::playOn(Sprite& sprite) const {
  std::vector<ActionPtr> steps;
  for (int step = 0; step < count; ++step) {
    // With first 1, count 3, digits 2 and reversed set, the numbers run 03, 02, 01.
    const std::string frame = fmt::format("#{}{:0{}}.png", name, first + (reversed ? count - 1 - step : step), digits);
    steps.push_back(act::call(sprite.whileAlive([&sprite, frame] { sprite.setImage(frame); })));
    steps.push_back(act::delay(frameSeconds));
  }
  return act::sequence(std::move(steps));
}

}  // namespace lumora
