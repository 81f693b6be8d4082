// A shower of gold coins over an area: each coin falls from above the top edge to a floor near the bottom, bounces a
// few times lower and lower, and fades. When the last coin has gone the node hands itself to its callback, which
// usually removes it.
#pragma once

#include <functional>

#include "app/uikit/ViewBase.h"
#include "base/Json.h"

namespace lumora {

class GoldDropAnimateNode : public NodeBase {
 public:
  /// The most coins one shower drops, whatever is asked: a typed count of millions would stop the game.
  static constexpr int kMaxCount = 1000;
  /// Rates from 1 on would bounce for ever.
  static constexpr double kMaxDamping = 0.9;

  struct Params {
    Size size;
    int count = 0;
    /// Seconds from the top to the floor, chosen for each coin between these two.
    double minTotalTime = 0;
    double maxTotalTime = 0;
    /// How much of its height a coin keeps at each bounce: 0.2 bounces to a fifth.
    double shuaijian = 0;
    std::function<void(Node& node)> callback;
  };

  /// From "count", "minTotalTime", "maxTotalTime" and "shuaijian", each a number or the text of one; what cannot be
  /// read is 0. A count is cut to whole coins between 0 and kMaxCount, times below 0 are 0, the shorter time comes
  /// first, and the rate lies between 0 and kMaxDamping.
  static Params readParams(Size size, const Json& values, std::function<void(Node&)> callback);

  explicit GoldDropAnimateNode(Params params);

  const Params& getParams() const { return params_; }
  /// The coins still falling or bouncing.
  int coinsLeft() const { return coinsLeft_; }

  /// The heights of the bounces after a fall from `height`, each `damping` of the one before, down to a point.
  static std::vector<float> bounceHeights(float height, double damping);

 protected:
  void init() override;

 private:
  void dropCoin();
  void coinLanded();

  Params params_;
  int coinsLeft_ = 0;
};

}  // namespace lumora
