/*
 * Turns a text into a row of placed pictures ahead of time, so that drawing is a plain replay. The
 * constructor, setText() and setFont() lead to layOut(), which rebuilds letters_ and the content
 * size together. draw() reads letters_ alone and does not go back to the font.
 */
#include "engine/text/BitmapLabel.h"

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/ResourceReader.h"
#include "engine/render/Sheet.h"

namespace lumora {
namespace {

// For a font without a picture of the blank, in line heights.
constexpr float kBlankWidth = 0.3f;

struct BitmapFont {
  explicit BitmapFont(const ResourceReader& file)
      : sheet(file),
        lineHeight(file.number(file["lineHeight"], "lineHeight")),
        spacing(file.numberOr(file["spacing"], "spacing", 0)) {}

  Sheet sheet;
  float lineHeight;
  float spacing;
};

}  // namespace

BitmapLabel::BitmapLabel(std::string text, std::string font) : text_(std::move(text)), font_(std::move(font)) {
  setAnchorPoint(kAnchorCenter);
  layOut();
}

void BitmapLabel::checkFont(std::string_view font) {
  const ResourceReader file(font);
  Sheet::check(file);
  BitmapFont{file};
}

void BitmapLabel::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void BitmapLabel::setFont(std::string font) {
  font_ = std::move(font);
  layOut();
}

void BitmapLabel::layOut() {
  letters_.clear();
  const auto font = ResourceCache::current().load<BitmapFont>("font", font_);
  // A font that fails to load leaves an empty label of no size.
  if (!font) return setContentSize({});
  float x = 0;
  for (const std::string_view character : utf8Characters(text_)) {
    if (const ImagePtr image = font->sheet.frame(character)) {
      // Spacing goes before a letter, so none trails the last. With line height 40, spacing 2 and
      // pictures 20 wide, "A B" in a font without a blank puts A at 0 and B at 20 + 12 + 2 = 34.
      if (!letters_.empty()) x += font->spacing;
      letters_.push_back({image, {x, (font->lineHeight - image->size.height) / 2}});
      x += image->size.width;
    } else if (character == " ") {
      x += font->lineHeight * kBlankWidth;
    } else {
      runtime().errors.reportMissing("character", font_ + ": " + std::string(character));
    }
  }
  setContentSize({x, font->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
  for (const auto& [image, origin] : letters_) {
    image->draw(renderer, state.transform * Transform::of(origin), image->size, {state.color, state.gray});
  }
}

}  // namespace lumora
