// A node that shows a text in the game's typeface.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace lumora {

/// Anchored at its centre. Its content size follows every change of text or style at once.
class Label : public Node {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {});

  /// While set, every label made from then on draws in the system's font, whatever its style asks: the switch of the
  /// game's own face. Labels made before keep theirs.
  static void setSystemFontForNewLabels(bool system);
  static bool systemFontForNewLabels();

  void setText(std::string text);
  const std::string& text() const { return text_; }
  std::optional<std::string> plainText() const override { return text_; }

  void setStyle(const TextStyle& style);
  const TextStyle& style() const { return style_; }
  /// Colours the letters only; setColor() tints outline and shadow too.
  void setTextColor(Color color) { style_.color = color; }
  void setOutline(std::optional<TextOutline> outline) { style_.outline = outline; }
  void setShadow(std::optional<TextShadow> shadow) { style_.shadow = shadow; }
  void setGlow(std::optional<TextGlow> glow) { style_.glow = glow; }
  void setItalics(bool italics) { style_.italics = italics; }
  void setUnderline(bool underline) { style_.underline = underline; }
  void setStrikethrough(bool strikethrough) { style_.strikethrough = strikethrough; }
  void setFontSize(float size) { restyle(&TextStyle::size, size); }
  void setBold(bool bold) { restyle(&TextStyle::bold, bold); }
  void setSystemFont(bool system) { restyle(&TextStyle::systemFont, system); }
  void setAlign(TextAlign align) { restyle(&TextStyle::align, align); }
  void setVAlign(TextVAlign valign) { restyle(&TextStyle::valign, valign); }
  void setLineHeight(float height) { restyle(&TextStyle::lineHeight, height); }
  void setLetterSpacing(float spacing) { restyle(&TextStyle::letterSpacing, spacing); }
  void setDimensions(Size dimensions) { restyle(&TextStyle::dimensions, dimensions); }
  void setFitWidth(float width) { restyle(&TextStyle::fitWidth, width); }

  int lineCount() const { return layout_.lineCount; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  template <class T>
  void restyle(T TextStyle::*member, T value) {
    if (std::exchange(style_.*member, value) != value) layOut();
  }
  void layOut();

  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  /// Made while the game's face was off: a new style keeps it in the system's font.
  bool madeInSystemFont_ = false;
};

}  // namespace lumora
