// Makes a label count down to a moment of the server's clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lumora {

class Label;
class Node;

struct CountdownOptions {
  /// Round the getRemainTime() text: "该活动在" and "后结束".
  std::string prefix;
  std::string suffix;
  /// Called after the label has been emptied; at once when the end has passed already.
  std::function<void()> onEnd;
};

/// Rewrites the label every second. It is the label's only action, so a new countdown replaces a running one.
void startCountdown(Label& label, int64_t endTime, CountdownOptions options = {});
/// Empties the label and calls nothing.
void stopCountdown(Label& label);

/// The same for any other kind of text: `show` is given each text, and an empty one at the end.
void startCountdown(Node& host, int64_t endTime, std::function<void(const std::string&)> show,
                    CountdownOptions options);

}  // namespace lumora
