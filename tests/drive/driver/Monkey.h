// A player who taps, drags, backs out and waits at random.
#pragma once

namespace lumora::drive {

class Driver;

/// Never confirms the exit. Throws a DriveError when the game quits all the same.
void runMonkey(Driver& driver, int actions);

}  // namespace lumora::drive
