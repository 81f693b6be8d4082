// Panels that try single pieces of the game's toolkit: a cubic curve with draggable control points, a tally of the
// weighted draw, the gold shower, the area picker and remote pictures.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "app/views/public/AreaSelectNode.h"
#include "app/views/test/TestLayerBase.h"

namespace lumora {

class NetImage;

/// Drag the four handles; twenty dots run the curve from the start through the two control points to the end.
class TestBezierLayer : public TestLayerBase {
 public:
  static constexpr int kDots = 20;
  static constexpr double kTravelTime = 2;

  enum Handle : size_t { kStart, kEnd, kFirst, kSecond, kHandles };

  using TestLayerBase::TestLayerBase;

  /// The point that a handle stands for: the bottom-left corner of its square.
  Vec2 getPoint(Handle handle) const;
  /// The information text for these points: offsets from the start, then the same divided by the end's offset.
  static std::string describe(Vec2 start, Vec2 first, Vec2 second, Vec2 end);
  /// Puts the dots back on the start and sends them off again along the current curve.
  void updateCurve();

 protected:
  void init() override;

 private:
  bool touchBegan(const Touch& touch);

  std::array<Weak<Node>, kHandles> handles_;
  std::vector<Weak<Node>> dots_;
  Weak<Label> info_;
  Weak<Node> held_;
};

/// Draws from five weights once, a hundred or a thousand times and counts where each draw fell.
class TestQuanzhongLayer : public TestLayerBase {
 public:
  static constexpr size_t kCategories = 5;
  using Tally = std::array<int, kCategories>;

  using TestLayerBase::TestLayerBase;

  /// The largest weight a box may give, either way.
  static constexpr int64_t kLargestWeight = int64_t{1} << 52;

  /// A box's weight: its whole number, 0 for a text that is not a number or lies beyond kLargestWeight.
  static int64_t readWeight(const std::string& text);
  /// `draws` weighted draws; the first works out the total, the others reuse it.
  static Tally tally(std::span<const int64_t> weights, int draws);

  void chooseOnClicked(int draws);

 protected:
  void init() override;

 private:
  std::array<Weak<EditBox>, kCategories> boxes_;
  std::array<Weak<Label>, kCategories> counts_;
};

/// Four figures of the gold shower and a button that starts one with them, over the panel.
class TestGoldDropAnimateNode : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  void playOnClicked();

 protected:
  void init() override;

 private:
  std::array<Weak<EditBox>, 4> boxes_;
};

/// Holds the area picker at the bottom of the screen; when the picker is done the panel closes.
class TestAddressLayer : public TestLayerBase, public AreaSelectDelegate {
 public:
  using TestLayerBase::TestLayerBase;

  void closeOnClicked(Node& sender) override;
  AreaSelectNode* getAreaNode() const { return area_.get(); }

 protected:
  void init() override;

 private:
  Weak<AreaSelectNode> area_;
};

/// One remote picture twice: with a stand-in picture while it loads, and without.
class TestNetImageLayer : public TestLayerBase {
 public:
  static constexpr std::string_view kDefaultSprite = "#btn_label_a1_juhuang.png";

  using TestLayerBase::TestLayerBase;

  /// The setting "testNetImageUrl".
  static std::string pictureUrl();

 protected:
  void init() override;
};

}  // namespace lumora
