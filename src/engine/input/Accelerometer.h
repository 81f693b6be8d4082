// The device's motion sensor. A desktop has none, so its readings come only from a test or the driver.
#pragma once

#include <functional>
#include <vector>

#include "base/Owner.h"

namespace lumora {

class Node;

/// Per axis, in units of gravity.
struct Acceleration {
  double x = 0;
  double y = 0;
  double z = 0;
  /// Seconds of the device.
  double timestamp = 0;
};

/// Readings reach the listeners only while the sensor is on. A listener ends with its node.
class Accelerometer {
 public:
  using Listener = std::function<void(const Acceleration& reading)>;

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  /// Replaces that node's earlier listener.
  void addListener(const Node& owner, Listener listener);
  void removeListener(const Node& owner);

  /// One reading, for those that listen now. A listener may turn the sensor off, or add and remove listeners.
  void accelerate(const Acceleration& reading);

 private:
  struct Entry {
    Weak<const Node> owner;
    Listener listener;
  };

  std::vector<Entry> listeners_;
  bool enabled_ = false;
};

}  // namespace lumora
