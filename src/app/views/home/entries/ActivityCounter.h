// The entry of a timed red-diamond activity, which shines while a claim is ready and leaves when the activity ends.
#pragma once

#include <optional>

namespace lumora {

class Node;
struct TimedActivity;

/// Does nothing for a counter that is up, or for an activity that is over. `activity` is the model's own record, which
/// the counter goes on reading.
void showActivityCounter(Node& counter, const std::optional<TimedActivity>& activity);

}  // namespace lumora
