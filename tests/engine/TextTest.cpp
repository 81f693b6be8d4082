#include "base/Text.h"
#include "engine/PictureTest.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

using TextTest = PictureTest;

/// The text with "|" between its lines, and without blanks.
std::string linesOf(const TextLayout& layout) {
  std::u32string text;
  for (size_t i = 0; i < layout.characters.size(); ++i) {
    if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) text += U'|';
    text += layout.characters[i].character;
  }
  return toUtf8(text);
}

TEST_F(TextTest, TheSizeIsKnownAtOnce) {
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
  const std::pair<std::string, std::string> cases[] = {
      {"一二三四五", "一二三四|五"},   {"一二三四，五", "一二三|四，五"}, {"一二三（四）", "一二三|（四）"},
      {"一二三12345", "一二三|12345"}, {"egg and pets", "eggand|pets"},   {"0123456789", "0123456|789"},
      {"一\xFF", "一\uFFFD"},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(linesOf(TextLayout::of(text, {.size = 20, .dimensions = {80, 0}})), lines);
  }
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
  for (const PixelSize window : {PixelSize{720, 1280}, PixelSize{405, 720}, PixelSize{1440, 2560}}) {
    engine.resize(window);
    EXPECT_THAT(colorsAt({{250, 60}, {205, 60}, {190, 60}, {250, 125}}),
                testing::ElementsAre(kRed, kGreen, kBlack, kBlack));
  }
}

TEST_F(TextTest, TextSurvivesAFullAtlas) {
  place(scene().add<Label>("■", TextStyle{.size = 100, .color = kRed}), {});
  std::u32string many;
  for (char32_t character = U'龍'; many.size() < 60; --character) many += character;
  place(scene().add<Label>(toUtf8(many), TextStyle{.size = 400}), {0, 600});
  place(scene().add<Label>("■", TextStyle{.size = 100, .color = kBlue}), {200, 0});
  for (int frame = 0; frame < 2; ++frame)
    EXPECT_THAT(colorsAt({{50, 60}, {250, 60}}), testing::ElementsAre(kRed, kBlue));
}

TEST_F(TextTest, BitmapDigitsStandSideBySide) {
  writeResource("f.fnt", R"({"texture": "quarters.png", "lineHeight": 16, "spacing": 4, "frames": {
      "1": {"rect": [0, 0, 16, 16], "size": [16, 16]}, "万": {"rect": [16, 0, 16, 16], "size": [16, 16]}}})");
  EXPECT_EQ(place(scene().add<BitmapLabel>("1万", "f.fnt"), {})->contentSize(), Size(36, 16));
  EXPECT_THAT(colorsAt({{8, 8}, {18, 8}, {28, 8}}), testing::ElementsAre(kRed, kBlack, kGreen));
}

}  // namespace
}  // namespace lumora
