// The advertising bench over each network's test placements, and the bench of four fixed requests.
#pragma once

#include <vector>

#include "app/views/test/middle/TestMiddleAdLayer.h"

namespace lumora {

/// Sixteen test placements of one network, the last four under a partner's tag.
class TestGdtAdLayer : public TestMiddleAdLayer {
 public:
  using TestMiddleAdLayer::TestMiddleAdLayer;
  static std::vector<Json> table();

 protected:
  void init() override;
};

/// Six test placements of the handset maker Pemo's network.
class TestPemoAdLayer : public TestMiddleAdLayer {
 public:
  using TestMiddleAdLayer::TestMiddleAdLayer;
  static std::vector<Json> table();

 protected:
  void init() override;
};

/// Five test placements of the handset maker Lomb's network; its splash is driven as a native template.
class TestLombAdLayer : public TestMiddleAdLayer {
 public:
  using TestMiddleAdLayer::TestMiddleAdLayer;
  static std::vector<Json> table();

 protected:
  void init() override;
};

/// Four fixed video and splash requests in place of the bench's controls; the results still come back as toasts.
class TestNormalAdLayer : public TestMiddleAdLayer {
 public:
  using TestMiddleAdLayer::TestMiddleAdLayer;
  static constexpr int kButtonCount = 4;

  /// The request of the i-th button, from 1.
  static AdRequest request(int index);
  void requestAd(int index);

 protected:
  void init() override;
};

}  // namespace lumora
