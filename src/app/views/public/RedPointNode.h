// The red badge on an entry that has something new, with or without a count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/uikit/ViewBase.h"
#include "engine/text/TextStyle.h"

namespace lumora {

class Label;
class Sprite;

/// Hidden until show().
class RedPointNode : public NodeBase {
 public:
  /// With a content, 0 included, it counts; without one it is a plain dot. `align` is the side at the node's origin.
  explicit RedPointNode(std::optional<int64_t> content = std::nullopt, TextAlign align = TextAlign::kCenter)
      : firstContent_(content), align_(align) {}

  /// A plain dot ignores these. Counts above 99 read "99+".
  void setContent(int64_t count);
  void setContent(std::string text);

  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  /// Shows the count, or hides the badge when that is 0 or less.
  void showCount(int64_t count);

 protected:
  void init() override;

 private:
  std::optional<int64_t> firstContent_;
  TextAlign align_;
  Weak<Sprite> contentBg_;
  Weak<Label> contentLabel_;
};

}  // namespace lumora
