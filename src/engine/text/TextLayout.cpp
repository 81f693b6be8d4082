#include "engine/text/TextLayout.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/text/Typeface.h"

namespace lumora {
namespace {

constexpr float kDefaultLineHeight = 1.2f;
// The middle of a Chinese character lies this many sizes above the baseline; it is put on the middle of the line.
constexpr float kMiddleAboveBaseline = 0.38f;
// Rounding must not wrap a text that was measured to fit exactly.
constexpr float kWidthTolerance = 0.01f;
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverFirst = U" ，。、！？；：）》」』】〕〉”’…—～％·,.!?;:)]}%";
constexpr std::u32string_view kNeverLast = U"（《「『【〔〈“‘￥¥$([{";

struct Line {
  std::u32string_view text;
  float width = 0;
};

/// With the letter spacing that follows the character.
float advanceOf(char32_t character, const TextStyle& style) {
  return isControlCharacter(character)
             ? 0
             : Typeface::current().advance(character, style.bold, style.systemFont) * style.size + style.letterSpacing;
}

Line measured(std::u32string_view text, const TextStyle& style) {
  Line line{text};
  bool any = false;
  for (const char32_t character : text) {
    line.width += advanceOf(character, style);
    any = any || !isControlCharacter(character);
  }
  // Spacing goes between letters, not after the last.
  if (any) line.width -= style.letterSpacing;
  return line;
}

bool mayBreakBetween(char32_t before, char32_t after) {
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  const bool endsWord = before == U' ' || (before == U'-' && !(after >= U'0' && after <= U'9'));
  return endsWord || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// How many characters of the paragraph go on its first line. Blanks at the end may hang over.
size_t firstLineLength(std::u32string_view paragraph, const TextStyle& style) {
  if (style.dimensions.width <= 0) return paragraph.size();
  size_t lastBreak = 0;
  float width = 0;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
    width += advanceOf(paragraph[i], style);
    const bool overflows =
        width - style.letterSpacing > style.dimensions.width + kWidthTolerance && paragraph[i] != U' ';
    if (overflows && i > 0) return lastBreak > 0 ? lastBreak : i;
  }
  return paragraph.size();
}

std::vector<Line> breakLines(std::u32string_view text, const TextStyle& style) {
  std::vector<Line> lines;
  for (size_t start = 0; !text.empty() && start <= text.size();) {
    std::u32string_view rest = text.substr(start, text.find(U'\n', start) - start);
    start += rest.size() + 1;
    do {
      std::u32string_view line = rest.substr(0, firstLineLength(rest, style));
      rest.remove_prefix(line.size());
      while (!rest.empty() && line.ends_with(U' ')) line.remove_suffix(1);
      lines.push_back(measured(line, style));
    } while (!rest.empty());
  }
  return lines;
}

/// Both kinds of alignment list start, middle and end, in this order.
float fractionOf(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace

TextLayout TextLayout::of(std::string_view text, const TextStyle& style) {
  const std::u32string codePoints = toCodePoints(text);
  const std::vector<Line> lines = breakLines(codePoints, style);
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  const float shrink = style.fitWidth > 0 && widest > style.fitWidth ? style.fitWidth / widest : 1;
  const float lineHeight = style.lineHeight > 0 ? style.lineHeight : style.size * kDefaultLineHeight;
  const float textHeight = lineHeight * static_cast<float>(lines.size());

  TextLayout layout{.size = {style.dimensions.width > 0 ? style.dimensions.width : widest * shrink,
                             style.dimensions.height > 0 ? style.dimensions.height : textHeight},
                    .fontSize = style.size * shrink,
                    .lineCount = static_cast<int>(lines.size())};
  float top = layout.size.height - (layout.size.height - textHeight) * fractionOf(style.valign);
  for (const Line& line : lines) {
    Vec2 pen{(layout.size.width - line.width * shrink) * fractionOf(style.align),
             top - lineHeight / 2 - layout.fontSize * kMiddleAboveBaseline};
    layout.lines.push_back({pen, line.width * shrink});
    for (const char32_t character : line.text) {
      if (character != U' ' && !isControlCharacter(character)) layout.characters.push_back({character, pen});
      pen.x += advanceOf(character, style) * shrink;
    }
    top -= lineHeight;
  }
  return layout;
}

}  // namespace lumora
