/*
 * Keeps one flat list of nodes and two groupings of it, by element and by line; the container owns
 * the nodes, and the lists only point at them. A new text or style runs build, which replaces the
 * nodes and ends in layout; a new width runs layout alone. Layout breaks the lines, measures the
 * block and then places each node. The reveal works on visibility and the fade-in on opacity, so
 * neither needs a new layout. The container is made in init, which must have run before a text is
 * set.
 */
#include "app/uikit/richlabel/RichLabel.h"

#include <algorithm>

#include "app/uikit/richlabel/RichElements.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

constexpr size_t kLeastLines = 3;
constexpr double kRevealInterval = 0.05;
constexpr double kFadeInSeconds = 0.2;
constexpr std::string_view kDebugNodeName = "richlabel.debug.drawnodes";

// The part of the spare width that goes before a line: with 40 to spare, a centred line starts at
// 20.
float shareOf(TextAlign align) { return align == TextAlign::kLeft ? 0 : align == TextAlign::kCenter ? 0.5f : 1; }
float shareOf(TextVAlign align) { return align == TextVAlign::kBottom ? 0 : align == TextVAlign::kCenter ? 0.5f : 1; }

float widthOf(const Node& node) { return node.boundingBox().width; }

// An empty line is 0 high. The bounding box takes in the scale, which is how a flattened line
// break adds nothing.
float heightOf(const RichLabel::Line& line) {
  float height = 0;
  for (const Node* node : line) height = std::max(height, node->boundingBox().height);
  return height;
}

}  // namespace

void RichLabel::init() {
  setAnchorPoint({0, 1});
  container_ = add<Node>();
}

void RichLabel::setString(std::string_view text) {
  // Before the first call there is no text at all, which differs even from an empty one, so the
  // first text is always built.
  if (text_ == text) return;
  text_ = text;
  build();
}

std::optional<std::string> RichLabel::plainText() const {
  std::string plain;
  for (const Node* node : nodes_) plain += node->plainText().value_or("");
  return plain;
}

void RichLabel::setDefaultStyle(float fontSize, Color fontColor, std::optional<TextShadow> shadow) {
  if (params_.fontSize == fontSize && params_.fontColor == fontColor && params_.shadow == shadow) return;
  params_.fontSize = fontSize;
  params_.fontColor = fontColor;
  params_.shadow = shadow;
  // Without a text there is nothing to rebuild; the new defaults wait for the first one.
  if (text_) build();
}

void RichLabel::setMaxWidth(float maxWidth) {
  params_.maxWidth = maxWidth;
  if (text_) layout();
}

void RichLabel::build() {
  container_->removeAllChildren();
  nodes_.clear();
  groups_.clear();
  // The actions that would count the fades down went with the old nodes. Left as it was, the count
  // would make playAnimation ignore later calls.
  fadesRunning_ = 0;

  RichElementBuilder builder({.size = params_.fontSize,
                              .color = params_.fontColor,
                              .bold = params_.bold,
                              .outline = params_.outline,
                              .shadow = params_.shadow},
                             params_.maxNodes);
  for (const RichElement& element : parseRichText(*text_, params_.type)) {
    // An element that yields no nodes still gets its empty group, so group indexes match the order
    // of the parsed elements.
    Line& group = groups_.emplace_back();
    for (auto& node : builder.build(element)) group.push_back(container_->addChild(std::move(node)));
    nodes_.insert(nodes_.end(), group.begin(), group.end());
  }
  layout();
}

// Fills lines greedily. With a maximum of 100, nodes 30 wide and a space of 2, the third node
// needs 60 + 30 + 4 = 94 and fits; the fourth needs 90 + 30 + 6 = 126 and wraps.
void RichLabel::breakLines() {
  lines_.assign(1, {});
  float width = 0;
  const auto startLine = [&] {
    // Beyond the lines that always exist, an empty one is no line.
    if (lines_.size() <= kLeastLines || !lines_.back().empty()) lines_.emplace_back();
    width = 0;
  };

  for (Node* node : nodes_) {
    const float gaps = static_cast<float>(lines_.back().size()) * params_.charSpace;
    const bool wraps = params_.maxWidth > 0 && width + widthOf(*node) + gaps > params_.maxWidth;
    // A node wider than the maximum wraps even from an empty line. Among the first three lines
    // that leaves the empty one above it; further down the empty line is used.
    if (wraps) startLine();
    lines_.back().push_back(node);
    width += widthOf(*node);
    // A line break that has itself wrapped already began a new line, so it does not begin a
    // second. Only a node that is exactly a line break counts here.
    if (!wraps && node->plainText() == "\n") startLine();
  }
  // A final line break opens a line that nothing follows into; it is dropped before the list is
  // padded to three.
  if (lines_.back().empty()) lines_.pop_back();
  lines_.resize(std::max(lines_.size(), kLeastLines));
}

void RichLabel::layout() {
  breakLines();
  // Each line adds its height and one space, so starting one space below zero leaves only the
  // spaces between. Heights of 30, 0 and 0 with a space of 4 give -4 + 34 + 4 + 4 = 38.
  Size size(0, -params_.lineSpace);
  for (const Line& line : lines_) {
    size = {std::max(size.width, lineWidth(line)), size.height + heightOf(line) + params_.lineSpace};
  }
  setContentSize(size);

  // The y axis points up: lines are placed from the full height downwards.
  float top = size.height;
  for (const Line& line : lines_) {
    const float height = heightOf(line);
    placeLine(line, {shareOf(params_.align) * (size.width - lineWidth(line)), top}, height);
    top -= height + params_.lineSpace;
  }
}

// Among whole pieces, one that holds a line break sends the next back to the left, lower down within the same line.
bool RichLabel::startsNewRow(const Node& node) const {
  return params_.type == RichLabelType::DEFAULT_TYPE_DIV1 &&
         node.plainText().value_or("").find('\n') != std::string::npos;
}

// The width of the widest row. Each node brings a space behind it and the last one is taken off:
// three nodes of 30 with a space of 2 give 96 - 2 = 94. An empty line gives minus one space, which
// the maximum in layout absorbs.
float RichLabel::lineWidth(const Line& line) const {
  float widest = 0;
  float row = 0;
  for (const Node* node : line) {
    row += widthOf(*node) + params_.charSpace;
    widest = std::max(widest, row);
    if (startsNewRow(*node)) row = 0;
  }
  return widest - params_.charSpace;
}

void RichLabel::placeLine(const Line& line, Vec2 topLeft, float height) const {
  const float share = shareOf(params_.valign);
  float x = 0;
  float row = 0;
  for (Node* node : line) {
    node->setAnchorPoint({0.5, share});
    // The same share sets the anchor and the height, so nodes lower than the line meet its bottom,
    // middle or top. With the top at 100 and a height of 40, centred nodes sit at 80. Each further
    // row moves a node down by its own height.
    node->setPosition(topLeft + Vec2(x + widthOf(*node) / 2, (share - 1) * height - row * node->contentSize().height));
    x += widthOf(*node) + params_.charSpace;
    if (!startsNewRow(*node)) continue;
    x = 0;
    ++row;
  }
}

void RichLabel::setShowString(std::string_view text, std::function<void(bool)> callback) {
  revealed_ = std::move(callback);
  setString(text);
  setVisible(true);
  // Runs even when the text was unchanged and nothing was rebuilt, so the same text can be
  // revealed again.
  reveal(1);
}

void RichLabel::reveal(size_t count) {
  // Ends a reveal still under way; otherwise two chains of steps would run over the same nodes.
  stopAction(nextReveal_);
  for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->setVisible(i < count);
  // Five nodes take four delays, so the callback comes after 0.2 s. With one node or none it runs
  // at once, inside setShowString.
  if (count < nodes_.size()) {
    // The callback below is called through a copy, so it may start another reveal, which replaces
    // the stored one, while it is still running.
    nextReveal_ = performWithDelay([this, count] { reveal(count + 1); }, kRevealInterval);
  } else if (const auto callback = revealed_) {
    callback(false);
  }
}

void RichLabel::skipAction() {
  stopAction(nextReveal_);
  for (Node* node : nodes_) node->setVisible(true);
  if (const auto callback = revealed_) callback(true);
}

void RichLabel::playAnimation(double speed, const std::function<void(Node&, size_t, size_t)>& onNode) {
  if (isAnimationPlaying()) return;
  for (size_t line = 0; line < lines_.size(); ++line) {
    for (size_t place = 0; place < lines_[line].size(); ++place) {
      Node* node = lines_[line][place];
      // Copies the caller's function and the indexes, since this runs after playAnimation has
      // returned.
      const auto announce = [=] {
        if (onNode) onNode(*node, line, place);
      };
      node->setOpacity(0);
      // The count gives each node its turn as well: at a speed of 15 the first waits 1/15 s and
      // the thirtieth 2 s. It is back at 0 when the last fade ends.
      node->runAction(act::sequence(act::delay(++fadesRunning_ / speed), act::call(announce),
                                    act::fadeIn(kFadeInSeconds), act::call([this] { --fadesRunning_; })));
    }
  }
}

void RichLabel::stopAnimation() {
  // Stopped actions no longer count themselves down, so the count is cleared by hand, and nodes
  // caught half faded are made opaque again.
  fadesRunning_ = 0;
  for (Node* node : nodes_) {
    node->stopAllActions();
    node->setOpacity(255);
  }
}

Node* RichLabel::getElementWithRowCol(size_t line, size_t place) const {
  return line < lines_.size() && place < lines_[line].size() ? lines_[line][place] : nullptr;
}

RichLabel::Line RichLabel::getElementsWithLetter(std::string_view letter) const {
  Line found;
  // Compares the whole text of a node, so a longer piece that merely contains the letter is not
  // found.
  std::ranges::copy_if(nodes_, std::back_inserter(found), [letter](Node* node) { return node->plainText() == letter; });
  return found;
}

float RichLabel::getLineHeight(size_t line) const { return line < lines_.size() ? heightOf(lines_[line]) : 0; }

// Up to three lines, the empty ones are left out, so a one-line text counts as 1. Beyond that the
// full number is given.
size_t RichLabel::getLinesCount() const {
  if (lines_.size() > kLeastLines) return lines_.size();
  return std::ranges::count_if(lines_, [](const Line& line) { return !line.empty(); });
}

void RichLabel::debugDraw(int level) {
  // The marks hang on the label and not on the container, so a rebuild leaves them; the next call
  // replaces them.
  if (Node* earlier = findDescendant(kDebugNodeName)) earlier->removeFromParent();
  Node* marks = add<Node>();
  marks->setName(std::string(kDebugNodeName));
  const auto mark = [marks](Rect box, Vec2 point, Color color) {
    marks->add<ColorLayer>(color.withAlpha(60), box.size())->setPosition(box.origin());
    marks->add<ColorLayer>(color, Size(4, 4))->setPosition(point - Vec2(2, 2));
  };
  mark({{}, contentSize()}, {}, Color::rgb(0xFF0000));
  if (level <= 1) return;
  for (const Node* node : nodes_) mark(node->boundingBox(), node->position(), Color::rgb(0x0000FF));
}

}  // namespace lumora
