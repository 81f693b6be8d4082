// A player who buys eggs and merges pets, by real touches.
#pragma once

namespace lumora::drive {

class Driver;

/// Plays on the farm, past the tutorial, until a pet of that level is got. Leaves no dialog open.
void growTo(Driver& driver, int level);

}  // namespace lumora::drive
