// A node that sets one line of text from the pictures of a bitmap font, for big numbers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace lumora {

/// Anchored at its centre. A character that the font lacks is reported missing and left out.
class BitmapLabel : public Node {
 public:
  /// `font` is a file such as "fonts/damage.fnt".
  explicit BitmapLabel(std::string text, std::string font);

  /// Reads a font file as a label does, with its frames against its picture. Throws a ResourceError.
  static void checkFont(std::string_view font);

  void setText(std::string text);
  const std::string& text() const { return text_; }
  std::optional<std::string> plainText() const override { return text_; }
  void setFont(std::string font);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Letter {
    ImagePtr image;
    Vec2 origin;
  };

  void layOut();

  std::string text_;
  std::string font_;
  std::vector<Letter> letters_;
};

}  // namespace lumora
