/*
 * Splits a text into trimmed lines and stacks them as labels in a growing column.
 */
#include "app/views/public/TextColumn.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"

namespace lumora {

std::optional<std::string> LineFeeder::next() {
  const size_t end = rest_.find('\n');
  if (end == std::string::npos) {
    // The remainder is handed out at most once, and only under kLastLine; under kDropped it stays
    // in rest_.
    if (tail_ == Tail::kDropped || tailTaken_ || rest_.empty()) return std::nullopt;
    tailTaken_ = true;
    std::string line(trim(rest_));
    rest_.clear();
    return line;
  }
  std::string line(trim(std::string_view(rest_).substr(0, end)));
  rest_.erase(0, end + 1);
  return line;
}

// Agrees with next(): true exactly when next() would return null.
bool LineFeeder::done() const {
  if (rest_.find('\n') != std::string::npos) return false;
  return tail_ == Tail::kDropped || tailTaken_ || rest_.empty();
}

void TextColumn::pushLine(std::unique_ptr<Label> label) {
  // An empty line gets a fixed height, so that it still shows as a gap.
  const float height = label->text().empty() ? kEmptyLineHeight : label->contentSize().height;
  for (const Weak<Label>& earlier : labels_) {
    if (earlier) earlier->setPositionY(earlier->position().y + height);
  }
  label->setAnchorPoint({0, 0});
  label->setPosition({0, 0});
  labels_.push_back(addChild(std::move(label)));
  setContentSize({contentSize().width, contentSize().height + height});
}

void fitColumn(ScrollView& view, TextColumn& column) {
  const float height = std::max(column.contentSize().height, view.contentSize().height);
  const Vec2 offset = view.contentOffset();
  // The inner height plus the offset stays constant. In a view 450 high, an inner height of 500
  // with offset -50 gives 450; grown to 700, the offset becomes -250, which is still the top.
  const float fromTop = offset.y + view.innerSize().height;
  view.setInnerSize({view.contentSize().width, height});
  column.setPosition({column.position().x, height - column.contentSize().height});
  // The reader's place stays where it was while lines are added below.
  view.setContentOffset({offset.x, fromTop - height});
}

}  // namespace lumora
