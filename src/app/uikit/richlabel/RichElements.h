// Makes the nodes that show the elements of a styled text.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/uikit/richlabel/LabelParser.h"
#include "engine/text/TextStyle.h"

namespace lumora {

class Node;

/// Serves one text. The mark-up may come from a server: whatever is wrong in it is logged and skipped, and a text that
/// needs more nodes than its label allows is cut off.
class RichElementBuilder {
 public:
  using Nodes = std::vector<std::unique_ptr<Node>>;

  /// More than any screen could show at once.
  static constexpr size_t kMaxNodes = 4000;
  /// For a label in a scroll area, which shows a long text whole: far above the longest letter or notice.
  static constexpr size_t kMaxScrolledNodes = 40'000;

  explicit RichElementBuilder(const TextStyle& defaults, size_t maxNodes = kMaxNodes)
      : defaults_(defaults), nodesLeft_(maxNodes) {}

  Nodes build(const RichElement& element);

 private:
  Nodes buildText(const RichElement& element) const;
  Nodes buildPicture(const RichElement& element);
  bool isUsablePicture(const std::string& source);

  TextStyle defaults_;
  size_t nodesLeft_;
  /// Checking a file means decoding it, so each is checked once.
  std::map<std::string, bool> usablePictures_;
};

}  // namespace lumora
