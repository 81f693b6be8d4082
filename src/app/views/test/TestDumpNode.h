// A card table's AI parameters written out as indented text, under the labels a developer reads them by.
#pragma once

#include <string>

#include "app/uikit/ViewBase.h"
#include "base/Json.h"

namespace lumora {

class ScrollView;

/// Made from {size, data}; the text is fixed when the node is made. Other fields, such as a title, are ignored.
class TestDumpNode : public NodeBase {
 public:
  explicit TestDumpNode(const Json& params);

  /// The parameters of `value` as lines "label = value", one tab further in for each level, in byte order after an
  /// empty first line. Only keys that have a label are written; a value that is not a table is written alone.
  static std::string dump(const Json& value, int depth = 0);
  const std::string& text() const { return text_; }

 protected:
  void init() override;

 private:
  /// A thin red bar at the right edge that shows where the view stands in a long dump.
  void addScrollBar(ScrollView& scroll, float contentHeight);

  Size size_;
  std::string text_;
};

}  // namespace lumora
