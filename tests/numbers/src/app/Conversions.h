// What the check must refuse in a header of the game's, which the build reaches through its include folder ("src/.").
#pragma once

#include <cmath>
#include <cstdint>

#include "base/Bounded.h"

namespace lumora {

struct Reading {
  double count = 0;

  int64_t cast() const { return static_cast<int64_t>(count); }  // refused
  int implicitly() const { return count; }                      // refused
  long rounded() const { return std::lround(count); }           // refused
  int64_t whole() const { return wholeOf<int64_t>(count); }
};

}  // namespace lumora
