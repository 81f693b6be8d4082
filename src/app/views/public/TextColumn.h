// A long text laid out as a column of labels, a few lines a frame, so that opening it never stalls a frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/ViewBase.h"

namespace lumora {

class Label;
class ScrollView;

/// Hands out the lines of a text one at a time, without the blanks at their ends.
class LineFeeder {
 public:
  /// What becomes of text after the last line feed.
  enum class Tail { kDropped, kLastLine };

  LineFeeder(std::string text, Tail tail) : rest_(std::move(text)), tail_(tail) {}

  /// Null once no line is left.
  std::optional<std::string> next();
  bool done() const;
  const std::string& rest() const { return rest_; }

 private:
  std::string rest_;
  Tail tail_;
  bool tailTaken_ = false;
};

/// The labels of a text, the first line at the top. A new line enters at the bottom and the earlier ones move up, so
/// the node's origin stays at the bottom of the text and its height is the text's.
class TextColumn : public Node {
 public:
  /// The height of an empty line.
  static constexpr float kEmptyLineHeight = 46;

  /// Adds the label below the others and grows by its height.
  void pushLine(std::unique_ptr<Label> label);
  const std::vector<Weak<Label>>& labels() const { return labels_; }

 private:
  std::vector<Weak<Label>> labels_;
};

/// Keeps a column at the top of its scroll view as it grows.
void fitColumn(ScrollView& view, TextColumn& column);

}  // namespace lumora
