// Shows a styled text (see LabelParser.h) as a block of wrapped and aligned lines.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/uikit/richlabel/LabelParser.h"
#include "app/uikit/richlabel/RichElements.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace lumora {

/// Anchored at its top left corner. Three lines always exist, so a one-line text is two line spaces taller than its
/// characters: the heights of dialogs and bubbles count on that.
class RichLabel : public Node {
 public:
  struct Params {
    float fontSize = 24;
    Color fontColor = kWhite;
    /// 0: no wrapping.
    float maxWidth = 0;
    float lineSpace = 0;
    float charSpace = 0;
    std::optional<TextShadow> shadow;
    TextAlign align = TextAlign::kLeft;
    /// Of a node inside its line.
    TextVAlign valign = TextVAlign::kCenter;
    RichLabelType type = RichLabelType::DEFAULT_TYPE_DIV;
    /// For text whose tag says nothing else.
    bool bold = false;
    std::optional<TextOutline> outline;
    /// One a character: a text that needs more is cut off there.
    size_t maxNodes = RichElementBuilder::kMaxNodes;
  };
  using Line = std::vector<Node*>;

  explicit RichLabel(Params params) : params_(params) {}

  /// Never throws. Setting the same text again costs nothing.
  void setString(std::string_view text);
  std::string getString() const { return text_.value_or(""); }
  std::optional<std::string> plainText() const override;

  /// Builds the text again in these defaults.
  void setDefaultStyle(float fontSize, Color fontColor, std::optional<TextShadow> shadow);
  /// Takes effect with the next text.
  void setDefaultLabelType(RichLabelType type) { params_.type = type; }
  RichLabelType getDefaultLabelType() const { return params_.type; }
  void setMaxWidth(float maxWidth);

  Size getSize() const { return contentSize(); }
  float getHeight() const { return contentSize().height; }

  /// The typewriter: reveals a node every 0.05 s, then calls back.
  void setShowString(std::string_view text, std::function<void(bool skipped)> callback);
  /// Shows everything at once and calls back, also when the reveal had ended.
  void skipAction();

  /// Fades the nodes in, so many a second; `onNode` hears of each as it begins. Ignored while one fade-in runs.
  void playAnimation(double speed = 15, const std::function<void(Node&, size_t line, size_t place)>& onNode = {});
  bool isAnimationPlaying() const { return fadesRunning_ > 0; }
  void stopAnimation();

  /// The nodes, in order and by line. Indexes count from 0; what does not exist is null, empty or 0.
  const Line& elements() const { return nodes_; }
  const std::vector<Line>& lines() const { return lines_; }
  Node* getElementWithIndex(size_t index) const { return index < nodes_.size() ? nodes_[index] : nullptr; }
  Node* getElementWithRowCol(size_t line, size_t place) const;
  Line getElementsWithLetter(std::string_view letter) const;
  /// The nodes of one element of the mark-up.
  Line getElementsWithGroup(size_t element) const { return element < groups_.size() ? groups_[element] : Line(); }
  float getLineHeight(size_t line) const;
  size_t getLinesCount() const;

  /// Outlines the label and, above level 1, each node.
  void debugDraw(int level = 2);

 protected:
  void init() override;

 private:
  void build();
  void breakLines();
  void layout();
  bool startsNewRow(const Node& node) const;
  float lineWidth(const Line& line) const;
  void placeLine(const Line& line, Vec2 topLeft, float height) const;
  void reveal(size_t count);

  Params params_;
  std::optional<std::string> text_;
  Weak<Node> container_;
  /// All of these are children of the container, and are replaced together.
  Line nodes_;
  std::vector<Line> groups_;
  std::vector<Line> lines_;
  std::function<void(bool)> revealed_;
  Weak<Action> nextReveal_;
  int fadesRunning_ = 0;
};

using UiRichLabel = RichLabel;

}  // namespace lumora
