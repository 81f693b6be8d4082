/*
 * Builds five lab panels: a curve with draggable handles, a weighted draw, a gold shower, an area
 * picker and a pair of remote pictures. In the curve lab the four handle nodes hold the state:
 * touches move them, and updateCurve() reads them back to redo the text and the dots. The draw and
 * shower labs keep their input in edit boxes and read it afresh at each click. Nodes kept in
 * members are tested before later use, as they may be gone by then.
 */
#include "app/views/test/layers/labs/LabPanels.h"

#include <cmath>

#include <fmt/format.h>

#include "app/uikit/NetImage.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/utils/WeightedChoice.h"
#include "app/views/public/GoldDropAnimateNode.h"
#include "base/Bounded.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/widget/EditBox.h"

namespace lumora {
namespace {

constexpr Color kDotColor{0, 0, 255};
constexpr Size kDotSize{4, 4};
/// Above the handles, below the touch layer.
constexpr int kDotsZ = 1;
constexpr int kTouchZ = 20;
constexpr float kInfoMargin = 8;
constexpr double kDotStep = TestBezierLayer::kTravelTime / TestBezierLayer::kDots;

constexpr Size kEditboxSize{90, 36};
constexpr size_t kWeightLength = 5;
constexpr float kChooseSize = 40;

// row names the layout's node, text is what the box holds at first, and param is the key under
// which playOnClicked() passes the typed text on.
struct Field {
  const char* row;
  const char* text;
  const char* param;
};
// Matched to boxes_ by position: init() and playOnClicked() loop over boxes_, so the table needs
// an entry for each box.
constexpr Field kGoldFields[] = {{"rowCount", "50", "count"},
                                 {"rowMinTime", "1.5", "minTotalTime"},
                                 {"rowMaxTime", "2.5", "maxTotalTime"},
                                 {"rowDamping", "0.2", "shuaijian"}};
constexpr float kPlayY = 150;

constexpr Size kPictureSize{100, 100};
constexpr Vec2 kPictureWithDefault{300, 100};
constexpr Vec2 kPictureWithout{500, 100};

/// Puts a bare field in the place of a layout's node.
EditBox* placeEditbox(Node& place, const std::string& text, size_t maxLength = 0) {
  std::unique_ptr<EditBox> box = testui::newEditbox(kEditboxSize);
  box->setText(text);
  if (maxLength > 0) box->setMaxLength(maxLength);
  EditBox* added = replaceNode(place, std::move(box));
  added->setAnchorPoint({0, 0.5f});
  return added;
}

}  // namespace

// Curve lab.

void TestBezierLayer::init() {
  TestLayerBase::init();
  Node* layout = addChild(getCcsViewByName("ccs/app/test/layer_test_bezier"));
  Node& sheet = view(*layout, "pnlBezier");
  handles_[kStart] = &view(sheet, "handleStart");
  handles_[kEnd] = &view(sheet, "handleEnd");
  handles_[kFirst] = &view(sheet, "handleP1");
  handles_[kSecond] = &view(sheet, "handleP2");
  info_ = &view<Label>(sheet, "labInfo");
  // The figures of a far-flung curve are long: they shrink rather than run off the screen.
  info_->setFitWidth(contentSize().width - 2 * kInfoMargin);
  Node& dots = view(sheet, "nodeDots");
  dots.setZOrder(kDotsZ);
  for (int dot = 1; dot <= kDots; ++dot) {
    auto made = create<ColorLayer>(kDotColor, kDotSize);
    made->setAnchorPoint(kAnchorCenter);
    made->setName(fmt::format("dot{}", dot));
    dots_.push_back(dots.addChild(std::move(made)));
  }

  auto touches = create<Node>();
  touches->setContentSize(contentSize());
  touches->setName("nodeTouch");
  Node* layer = addChild(std::move(touches), kTouchZ);
  layer->addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                           .moved =
                               [this](const Touch& touch) {
                                 if (held_) held_->setPosition(held_->position() + touch.delta());
                               },
                           .ended =
                               [this](const Touch&) {
                                 // The curve is redone only on release; during a drag the dots
                                 // keep running along the old one.
                                 held_ = nullptr;
                                 updateCurve();
                               },
                           .swallows = true});
  updateCurve();
}

bool TestBezierLayer::touchBegan(const Touch& touch) {
  // The control points lie on top, so they are tried first.
  for (const Handle handle : {kSecond, kFirst, kEnd, kStart}) {
    Node* node = handles_[handle].get();
    if (!node || !node->containsWorldPoint(touch.location)) continue;
    held_ = node;
    return true;
  }
  return false;
}

Vec2 TestBezierLayer::getPoint(Handle handle) const {
  const Node* node = handles_[handle].get();
  return node ? node->position() : Vec2{};
}

std::string TestBezierLayer::describe(Vec2 start, Vec2 first, Vec2 second, Vec2 end) {
  const Vec2 offsets[] = {{0, 0}, first - start, second - start, end - start};
  // Everything is measured from start. With start (100, 100), p1 (150, 200) and end (300, 200), p1
  // lies at distance (50, 100) and ratio (50 / 200, 100 / 100) = (0.25, 1.00). The ratios need an
  // end that differs from start in both x and y.
  const float dx = offsets[3].x;
  const float dy = offsets[3].y;
  const auto ratio = [dx, dy](Vec2 offset) { return Vec2{offset.x / dx, offset.y / dy}; };
  const Vec2 ratios[] = {ratio(offsets[0]), ratio(offsets[1]), ratio(offsets[2]), ratio(offsets[3])};
  return fmt::format(
      "起始点固定为(0, 0)。整体等比缩放、等量偏移，形状一样。\n"
      "相对距离：start:({:.1f}, {:.1f}); p1:({:.1f}, {:.1f}); p2:({:.1f}, {:.1f}); end:({:.1f}, {:.1f})\n"
      "相对比例：start:({:.2f}, {:.2f}); p1:({:.2f}, {:.2f}); p2:({:.2f}, {:.2f}); end:({:.2f}, {:.2f})",
      offsets[0].x, offsets[0].y, offsets[1].x, offsets[1].y, offsets[2].x, offsets[2].y, offsets[3].x, offsets[3].y,
      ratios[0].x, ratios[0].y, ratios[1].x, ratios[1].y, ratios[2].x, ratios[2].y, ratios[3].x, ratios[3].y);
}

void TestBezierLayer::updateCurve() {
  const Vec2 start = getPoint(kStart);
  const Vec2 first = getPoint(kFirst);
  const Vec2 second = getPoint(kSecond);
  const Vec2 end = getPoint(kEnd);
  if (info_) info_->setText(describe(start, first, second, end));
  for (size_t index = 0; index < dots_.size(); ++index) {
    Node* dot = dots_[index].get();
    if (!dot) continue;
    // The loop from the last update never ends by itself, so it is stopped first, or two loops
    // would move the same dot.
    dot->stopAllActions();
    dot->setPosition(start);
    // Each dot waits its turn in every round, so the train leaves 0.1 s apart and spreads out round by round.
    const double wait = static_cast<double>(index + 1) * kDotStep;
    // place() comes first because bezierTo() leaves the dot at the end point. The wait is part of
    // every round: with waits of 0.1 s and 0.2 s, the first two dots leave 0.1 s apart in round
    // one and 0.3 s apart in round three.
    dot->runAction(act::forever(
        act::sequence(act::place(start), act::delay(wait), act::bezierTo(kTravelTime, first, second, end))));
  }
}

// Weighted-draw lab.

int64_t TestQuanzhongLayer::readWeight(const std::string& text) {
  const std::optional<double> number = parseNumber(text);
  // Five characters spell "1e300" as well as "99999": a weight beyond kLargestWeight is no weight, so that the five
  // always add up without overflowing.
  if (!number || !(std::abs(*number) <= static_cast<double>(kLargestWeight))) return 0;
  return wholeOf<int64_t>(*number);
}

TestQuanzhongLayer::Tally TestQuanzhongLayer::tally(std::span<const int64_t> weights, int draws) {
  Tally counts{};
  // Goes into the first draw as 0; the total each draw returns is then handed to the next.
  int64_t total = 0;
  for (int draw = 0; draw < draws; ++draw) {
    const WeightedDraw<size_t> drawn = RandomWithWeight(weights, total);
    total = drawn.total;
    // A total of 0 or less leaves nothing to weigh: the first category takes the draw.
    const size_t index = drawn.choice.value_or(0);
    // An index past the categories is dropped, so that nothing is written outside the array.
    if (index < counts.size()) ++counts[index];
  }
  return counts;
}

void TestQuanzhongLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  Node* layout = addChild(getCcsViewByName("ccs/app/test/layer_test_quanzhong"), 1);
  // The weights add up to 100, so each reads as a percentage: 100 draws should give about 10, 80
  // and 10. Every category needs a text here, as a missing one would be a null pointer, from which
  // no std::string can be made.
  static constexpr const char* kWeights[kCategories] = {"10", "80", "10", "0", "0"};
  for (size_t category = 0; category < kCategories; ++category) {
    Node& row = view(*layout, fmt::format("row{}", category + 1));
    boxes_[category] = placeEditbox(view(row, "inputBox"), kWeights[category], kWeightLength);
    counts_[category] = &view<Label>(row, "labCount");
  }
  const struct {
    const char* name;
    const char* title;
    int draws;
  } buttons[] = {{"btnOnce", "选择一次", 1}, {"btnHundred", "选择100次", 100}, {"btnThousand", "选择1000次", 1000}};
  for (const auto& button : buttons) {
    ZyButton* made = replaceNode(view(*layout, button.name), newButton(button.title, kChooseSize));
    made->setAnchorPoint(kAnchorCenter);
    made->onButtonClicked([this, draws = button.draws] { chooseOnClicked(draws); });
  }
}

// Each click starts a new tally, so the labels show the last batch and not a running sum. A box
// that is gone weighs 0.
void TestQuanzhongLayer::chooseOnClicked(int draws) {
  std::array<int64_t, kCategories> weights{};
  for (size_t category = 0; category < kCategories; ++category) {
    weights[category] = boxes_[category] ? readWeight(boxes_[category]->text()) : 0;
  }
  const Tally counts = tally(weights, draws);
  for (size_t category = 0; category < kCategories; ++category) {
    if (counts_[category]) counts_[category]->setText(fmt::format("x {}次", counts[category]));
  }
}

// Gold-shower lab.

void TestGoldDropAnimateNode::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  Node* layout = addChild(getCcsViewByName("ccs/app/test/layer_test_golddrop"), 1);
  for (size_t field = 0; field < boxes_.size(); ++field) {
    boxes_[field] = placeEditbox(view(view(*layout, kGoldFields[field].row), "inputBox"), kGoldFields[field].text);
  }
  std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewYellowButton, "播  放");
  if (!made) return;
  ZyButton* play = replaceNode(view(*layout, "btnPlay"), std::move(made));
  play->setAnchorPoint(kAnchorCenter);
  // Overrides the spot the layout gave: centred across the panel, 150 below its middle.
  play->setPosition({contentSize().width / 2, contentSize().height / 2 - kPlayY});
  play->onButtonClicked([this] { playOnClicked(); });
}

void TestGoldDropAnimateNode::playOnClicked() {
  Json values = Json::Object{};
  for (size_t field = 0; field < boxes_.size(); ++field) {
    // The values go on as typed text, and turning them into parameters is left to readParams(). A
    // box that is gone gives an empty text.
    values.set(kGoldFields[field].param, boxes_[field] ? boxes_[field]->text() : std::string());
  }
  // The callback takes the node it is given off its parent. Each click adds a shower of its own
  // without removing an earlier one, so several can be on show together.
  auto shower = create<GoldDropAnimateNode>(
      GoldDropAnimateNode::readParams(contentSize(), values, [](Node& node) { node.removeFromParent(); }));
  shower->setName("goldDrop");
  addChild(std::move(shower), kTouchZ);
}

// Area picker host.

void TestAddressLayer::init() {
  TestLayerBase::init();
  auto area = create<AreaSelectNode>();
  area->setTarget(Weak<AreaSelectDelegate>(this, *this));
  // Placed and named before the move, as area is empty once addChild() has taken it.
  testui::placeAt(area.get(), {0.5f, 0}, {contentSize().width / 2, 0});
  area->setName("AreaSelectNode");
  area_ = addChild(std::move(area), 1);
}

// A close click in the picker closes the whole panel, not the picker alone.
void TestAddressLayer::closeOnClicked(Node& /*sender*/) { close(); }

// Remote pictures.

std::string TestNetImageLayer::pictureUrl() { return runtime().settings.text("testNetImageUrl"); }

void TestNetImageLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  const std::string url = pictureUrl();
  // Both pictures get the same address and size and differ only in the second argument, so that
  // the effect of the default sprite can be compared side by side.
  auto withDefault = create<NetImage>(url, kDefaultSprite, kPictureSize);
  withDefault->setName("imgWithDefault");
  testui::placeAt(addChild(std::move(withDefault), 1), kAnchorCenter, kPictureWithDefault);
  auto without = create<NetImage>(url, "", kPictureSize);
  without->setName("imgWithout");
  testui::placeAt(addChild(std::move(without), 1), kAnchorCenter, kPictureWithout);
}

}  // namespace lumora
