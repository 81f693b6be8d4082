// A flip book of numbered sheet frames.
#pragma once

#include <string>

#include "engine/action/Action.h"

namespace lumora {

class Sprite;

/// `{.name = "smoke_", .digits = 2, .first = 1, .count = 3}` is "smoke_01.png" to "smoke_03.png". It holds only names;
/// the pictures are cached with their sheet.
struct FrameAnimation {
  /// One pass, to be run on that sprite.
  ActionPtr playOn(Sprite& sprite) const;

  std::string name;
  int digits = 1;
  int first = 1;
  int count = 1;
  double frameSeconds = 0.1;
  bool reversed = false;
};

}  // namespace lumora
