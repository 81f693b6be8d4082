// Drives a layout's icon-and-value pair, such as a price with its currency, and keeps the two centred.
#pragma once

#include <optional>
#include <string>

#include "app/uikit/ViewBase.h"
#include "engine/text/TextStyle.h"

namespace lumora {

class Label;
class Sprite;

struct ValueLook {
  std::optional<Color> color;
  /// Only for a label that has an outline to begin with.
  std::optional<TextOutline> outline;
};

/// A price that the player cannot pay.
inline constexpr ValueLook kUnaffordableLook{Color{255, 91, 66}, TextOutline{{124, 10, 0}, 2}};

/// The pair is "image" and "label" inside a "nodeRich"; the layout style "price" makes one. The label's look at the
/// start is the default. Draws nothing itself: `price_ = add<ImgValueNode>(view(*this, "btnBuy"))`.
class ImgValueNode : public NodeBase {
 public:
  struct Options {
    bool bold = false;
    std::optional<TextOutline> outline;
    /// Off: the value, then the icon.
    bool iconFirst = true;
  };

  /// `node` is the "nodeRich" or lies above it.
  explicit ImgValueNode(Node& node);
  ImgValueNode(Node& node, const Options& options);

  /// The look lasts until the next call.
  void setValue(std::string text, const ValueLook& look = {});

  Sprite& getImage() const { return *image_; }
  Label& getLabel() const { return *label_; }

 private:
  Weak<Sprite> image_;
  Weak<Label> label_;
  Color defaultColor_;
  std::optional<TextOutline> defaultOutline_;
  bool iconFirst_;
};

}  // namespace lumora
