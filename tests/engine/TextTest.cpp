#include "base/Text.h"
#include "engine/PictureTest.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/text/Typeface.h"

namespace lumora {
namespace {

using TextTest = PictureTest;

/// The text with "|" between its lines, and without blanks.
std::string linesOf(const TextLayout& layout) {
  std::u32string text;
  for (size_t i = 0; i < layout.characters.size(); ++i) {
    // A change in pen height marks a new line. An empty line has no characters, so it adds no bar
    // of its own.
    if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) text += U'|';
    text += layout.characters[i].character;
  }
  return toUtf8(text);
}

TEST_F(TextTest, TheSizeIsKnownAtOnce) {
  // Three characters make 60 by 24, and the outline adds nothing. Three lines of 30, one empty,
  // make 90. In a width of 60, five characters wrap into two lines, 48 high. With fitWidth 50,
  // text 100 wide is narrowed to 50 and stays one line of 24.
  const std::tuple<std::string, TextStyle, Size> cases[] = {
      {"", {}, {0, 0}},
      {"饕餮鵸", {.size = 20, .outline = TextOutline{.width = 3}}, {60, 24}},
      {"一\n\n一二", {.size = 20, .lineHeight = 30}, {40, 90}},
      {"一二三四五", {.size = 20, .dimensions = {60, 0}}, {60, 48}},
      {"一", {.size = 20, .dimensions = {100, 70}}, {100, 70}},
      {"一二三四五", {.size = 20, .fitWidth = 50}, {50, 24}},
  };
  for (const auto& [text, style, size] : cases) EXPECT_EQ(create<Label>(text, style)->contentSize(), size) << text;
}

TEST_F(TextTest, LinesBreakByChineseAndLatinRules) {
  // Four characters fit into 80. A comma may not start a line, so 四 moves down with it; an opening
  // bracket may not end one. A number moves down whole, but one longer than a line is cut. An
  // invalid byte becomes U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {"一二三四五", "一二三四|五"},   {"一二三四，五", "一二三|四，五"}, {"一二三（四）", "一二三|（四）"},
      {"一二三12345", "一二三|12345"}, {"egg and pets", "eggand|pets"},   {"0123456789", "0123456|789"},
      {"一\xFF", "一\uFFFD"},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(linesOf(TextLayout::of(text, {.size = 20, .dimensions = {80, 0}})), lines);
  }
  // Narrower than one character: each line still takes one, so breaking always gets on.
  EXPECT_EQ(linesOf(TextLayout::of("一二", {.size = 20, .dimensions = {5, 0}})), "一|二");
}

TEST_F(TextTest, LettersLandWhereTheyAreAlignedInsideTheirOutline) {
  place(scene().add<Label>("■", TextStyle{.size = 100,
                                          .color = kRed,
                                          .outline = TextOutline{kGreen, 10},
                                          .align = TextAlign::kRight,
                                          .valign = TextVAlign::kBottom,
                                          .dimensions = {300, 300}}),
        {});
  // The letter's cell spans x 200 to 300 and its square 210 to 290, so 205 falls into the outline
  // of 10 and 190 outside. The same points must hold at every window size.
  for (const PixelSize window : {PixelSize{720, 1280}, PixelSize{405, 720}, PixelSize{1440, 2560}}) {
    engine.resize(window);
    EXPECT_THAT(colorsAt({{250, 60}, {205, 60}, {190, 60}, {250, 125}}),
                testing::ElementsAre(kRed, kGreen, kBlack, kBlack));
  }
}

TEST_F(TextTest, TextSurvivesAFullAtlas) {
  place(scene().add<Label>("■", TextStyle{.size = 100, .color = kRed}), {});
  std::u32string many;
  // Sixty different characters at size 400 crowd the atlas between two uses of the same "■", whose
  // first picture must survive or be made again.
  for (char32_t character = U'龍'; many.size() < 60; --character) many += character;
  place(scene().add<Label>(toUtf8(many), TextStyle{.size = 400}), {0, 600});
  place(scene().add<Label>("■", TextStyle{.size = 100, .color = kBlue}), {200, 0});
  for (int frame = 0; frame < 2; ++frame)
    EXPECT_THAT(colorsAt({{50, 60}, {250, 60}}), testing::ElementsAre(kRed, kBlue));
}

TEST_F(TextTest, LetterSpacingGoesBetweenLettersAndIntoTheMeasure) {
  // Spacing goes into the gaps alone: 3 * 20 + 2 * 5 = 70, and with -2 it is 60 - 4 = 56.
  const std::tuple<std::string, TextStyle, Size> sizes[] = {
      {"一二三", {.size = 20, .letterSpacing = 5}, {70, 24}},
      {"一", {.size = 20, .letterSpacing = 5}, {20, 24}},
      {"一二\n一二三", {.size = 20, .letterSpacing = -2, .lineHeight = 30}, {56, 60}},
  };
  for (const auto& [text, style, size] : sizes) EXPECT_EQ(create<Label>(text, style)->contentSize(), size) << text;

  // Wrapping counts the spacing, but not after the line's last letter: four letters are 95 wide, three just 70.
  EXPECT_EQ(linesOf(TextLayout::of("一二三四五", {.size = 20, .letterSpacing = 5, .dimensions = {70, 0}})),
            "一二三|四五");
  const TextLayout centred =
      TextLayout::of("一二", {.size = 20, .letterSpacing = 10, .align = TextAlign::kCenter, .dimensions = {100, 0}});
  ASSERT_EQ(centred.characters.size(), 2u);
  // The line is 20 + 10 + 20 = 50 wide, so centring in 100 starts it at 25 and the second letter
  // at 25 + 30 = 55.
  EXPECT_FLOAT_EQ(centred.characters[0].pen.x, 25);
  EXPECT_FLOAT_EQ(centred.characters[1].pen.x, 55);
  ASSERT_EQ(centred.lines.size(), 1u);
  EXPECT_FLOAT_EQ(centred.lines[0].width, 50);
}

TEST_F(TextTest, TheSystemFontIsAFaceOfItsOwn) {
  const float own = TextLayout::of("Lumora", {.size = 40}).size.width;
  const float system = TextLayout::of("Lumora", {.size = 40, .systemFont = true}).size.width;
  EXPECT_GT(own, 0);
  EXPECT_NE(own, system);
  // Chinese characters are a size wide in either.
  EXPECT_EQ(TextLayout::of("一二", {.size = 20, .systemFont = true}).size.width, 40);
}

TEST_F(TextTest, CharactersThatTheGameFacesLackComeFromTheFallback) {
  // "⬛" and the emoji are in no CJK face; U+10FFFD is in no face at all and keeps its box.
  Typeface& faces = Typeface::current();
  // The box for a missing glyph serves as the counterexample: a character whose bitmap equals it
  // was found in no face.
  const GlyphBitmap box = faces.rasterize({.character = U'\U0010FFFD', .size = 40});
  EXPECT_FALSE(box.coverage.empty());
  for (const char32_t character : {U'\U0001F600', U'\U0001F431', U'\u2B1B'}) {
    const GlyphBitmap regular = faces.rasterize({.character = character, .size = 40});
    EXPECT_FALSE(regular.coverage.empty());
    EXPECT_NE(regular.coverage, box.coverage) << static_cast<uint32_t>(character);
    EXPECT_NE(faces.advance(character, false), faces.advance(U'\U0010FFFD', false));
    // There is no bold fallback: it is made from the regular.
    const GlyphBitmap bold = faces.rasterize({.character = character, .bold = true, .size = 40});
    EXPECT_GT(bold.size.width, regular.size.width);
  }
  // The text's colour, inside its outline, and room in the line.
  place(scene().add<Label>("⬛", TextStyle{.size = 100, .color = kRed, .outline = TextOutline{kGreen, 6}}), {});
  EXPECT_THAT(colorsAt({{50, 60}}), testing::ElementsAre(kRed));
  EXPECT_GT(TextLayout::of("一😀一", {.size = 20}).size.width, 55);
}

TEST_F(TextTest, ControlCharactersTakeNoRoom) {
  EXPECT_EQ(linesOf(TextLayout::of("a\x7F\u0085b\tc", {.size = 20})), "abc");
  // linesOf() would not show a gap, so the width proves that none is left.
  EXPECT_EQ(TextLayout::of("一\x7F\u009F二", {.size = 20}).size.width, 40);
}

TEST_F(TextTest, DecorationsDrawTheirOwnQuads) {
  // "二" leaves the baseline and its middle empty, "丨" stands upright at x 46 to 53, "■" fills 10 to 90.
  struct Case {
    const char* text;
    void (Label::*set)(bool);
    Vec2 marked;
  };
  const Case cases[] = {
      {"二", &Label::setUnderline, {50, 5}},
      {"二", &Label::setStrikethrough, {50, 56}},
      {"丨", &Label::setItalics, {64, 95}},
  };
  for (const Case& c : cases) {
    Label* label = place(scene().add<Label>(c.text, TextStyle{.size = 100, .color = kRed}), {});
    // Black before and red after shows that the setter redraws a label already on the scene.
    EXPECT_EQ(colorsAt({c.marked})[0], kBlack) << c.text;
    (label->*c.set)(true);
    EXPECT_EQ(colorsAt({c.marked})[0], kRed) << c.text;
    label->removeFromParent();
  }
  // Leaning keeps the foot in place.
  Label* leaning = place(scene().add<Label>("丨", TextStyle{.size = 100, .color = kRed, .italics = true}), {});
  EXPECT_THAT(colorsAt({{50, 24}, {50, 95}}), testing::ElementsAre(kRed, kBlack));
  leaning->removeFromParent();

  // The square ends at x 90, so 92 and 100 lie 2 and 10 outside it. The halo must still reach the
  // farther one, without tinting the letter itself.
  Label* glowing = place(scene().add<Label>("■", TextStyle{.size = 100, .color = kRed}), {});
  EXPECT_THAT(colorsAt({{96, 60}, {4, 60}}), testing::ElementsAre(kBlack, kBlack));
  glowing->setGlow(TextGlow{kGreen});
  const std::vector<Color> halo = colorsAt({{92, 60}, {100, 60}, {50, 60}});
  EXPECT_GT(halo[0].g, halo[1].g) << "the halo fades outwards";
  EXPECT_GT(halo[1].g, 0);
  EXPECT_EQ(halo[0].r, 0);
  EXPECT_EQ(halo[2], kRed);
}

TEST_F(TextTest, BitmapDigitsStandSideBySide) {
  writeResource("f.fnt", R"({"texture": "quarters.png", "lineHeight": 16, "spacing": 4, "frames": {
      "1": {"rect": [0, 0, 16, 16], "size": [16, 16]}, "万": {"rect": [16, 0, 16, 16], "size": [16, 16]}}})");
  // 16 + 4 + 16 = 36: the spacing stands between the digits and not after the last. So x 18 falls
  // into the gap and 28 into the middle of the second.
  EXPECT_EQ(place(scene().add<BitmapLabel>("1万", "f.fnt"), {})->contentSize(), Size(36, 16));
  EXPECT_THAT(colorsAt({{8, 8}, {18, 8}, {28, 8}}), testing::ElementsAre(kRed, kBlack, kGreen));
}

}  // namespace
}  // namespace lumora
