#include "app/uikit/FontSwitch.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/layers/labs/TestTTFShowLayer.h"
#include "engine/text/Label.h"
#include "engine/widget/CheckBox.h"

namespace lumora {
namespace {

TEST(LabelStyleColorText, ReadsPairsFromTheEnd) {
  const std::tuple<std::string, bool, std::optional<Color>> cases[] = {
      {"#0000004D", true, Color{0, 0, 0, 77}},
      {"#000000", true, Color{0, 0, 0, 255}},
      {"#fdee87", false, Color{0xfd, 0xee, 0x87, 255}},
      {"FF0000", false, Color{255, 0, 0, 255}},
      // Alpha is read only from a text longer than eight characters, and only where alpha is asked for.
      {"0000004D", true, Color{0, 0, 0x4d, 255}},
      {"#531311FF", false, Color{0x13, 0x11, 0xff, 255}},
      {"#000000ZZ", true, Color{0, 0, 0, 255}},
      {"#G00000", false, std::nullopt},
      {"#00G000FF", true, std::nullopt},
      {"#0000G0", false, std::nullopt},
      {"#FFF", false, std::nullopt},
      {"", true, std::nullopt},
  };
  for (const auto& [text, withAlpha, color] : cases) EXPECT_EQ(colorFromText(text, withAlpha), color) << text;
}

class LabelStyleLabTest : public DebugTest {
 protected:
  void SetUp() override {
    TestTTFShowLayer::resetRunState();
    resetUseTTF();
    startDebug();
    openPanel("TestTTFShowLayer");
  }
  void TearDown() override {
    TestTTFShowLayer::resetRunState();
    resetUseTTF();
  }

  TestTTFShowLayer& lab() { return driver().node<TestTTFShowLayer>("TestTTFShowLayer"); }
  Label& preview() { return dynamic_cast<Label&>(*lab().preview()); }
  bool ticked(std::string_view box) { return driver().node<CheckBox>(box).isSelected(); }
  void setBox(std::string_view name, std::string_view text) { driver().node<EditBox>(name).setText(text); }
  void applyBoxes() {
    lab().apply();
    driver().wait(0.1);
  }
  void tick(std::string_view box) {
    driver().tap(box);
    driver().wait(0.3);
  }
};

TEST_F(LabelStyleLabTest, StartsFromTheRecordAndUnderlineAndStrikethroughExcludeEachOther) {
  EXPECT_EQ(preview().text(), TestTTFShowLayer::kSampleText);
  EXPECT_EQ(preview().style().color, Color::rgb(0xfdee87));
  ASSERT_TRUE(preview().style().shadow);
  EXPECT_EQ(*preview().style().shadow, (TextShadow{{0, 0, 0, 77}, {-5, 2}}));
  EXPECT_EQ(preview().style().outline, (TextOutline{Color::rgb(0x531311), 2}));
  EXPECT_EQ(preview().style().dimensions, Size(760, 0));
  EXPECT_FALSE(driver().shows("Panel_Color"));

  tick("boxUnderline");
  EXPECT_TRUE(preview().style().underline);
  tick("boxStrikethrough");
  EXPECT_FALSE(ticked("boxUnderline"));
  EXPECT_TRUE(preview().style().strikethrough);
  EXPECT_FALSE(preview().style().underline);
  tick("boxUnderline");
  EXPECT_FALSE(ticked("boxStrikethrough"));
  EXPECT_TRUE(preview().style().underline);
  EXPECT_FALSE(preview().style().strikethrough);
  tick("boxUnderline");
  EXPECT_FALSE(preview().style().underline || preview().style().strikethrough);

  tick("boxItalics");
  tick("boxBold");
  EXPECT_TRUE(preview().style().italics && preview().style().bold);
  tick("boxShadow");
  EXPECT_FALSE(preview().style().shadow);
  EXPECT_FALSE(driver().shows("Panel_SDShow"));
}

TEST_F(LabelStyleLabTest, ColoursComeFromTheBoxesAndTheListAndABadTextKeepsTheOldOne) {
  setBox("txtSDColor", "#000000");
  setBox("txtFTColor", "#ff0000");
  applyBoxes();
  EXPECT_EQ(preview().style().shadow->color, kBlack);
  EXPECT_EQ(preview().style().color, Color::rgb(0xff0000));
  EXPECT_EQ(driver().node<EditBox>("txtFTColor").text(), "#FF0000") << "written back upper-cased";

  setBox("txtFTColor", "#G01020");
  applyBoxes();
  EXPECT_EQ(preview().style().color, Color::rgb(0xff0000));

  tick("btnBGColor");
  EXPECT_TRUE(driver().shows("Panel_Color"));
  EXPECT_EQ(lab().colorTarget(), 4);
  tick("btnColor5");
  EXPECT_FALSE(driver().shows("Panel_Color"));
  EXPECT_EQ(driver().node<EditBox>("txtBGColor").text(), "#008000");
  EXPECT_EQ(TestTTFShowLayer::styleRecord().bgcolor, "#008000");
}

TEST_F(LabelStyleLabTest, TheSystemFontDropsOutlineGlowAndSpacingButKeepsTheShadow) {
  setBox("txtKerning", "6");
  setBox("txtLineHeight", "50");
  applyBoxes();
  tick("boxGlow");
  EXPECT_EQ(preview().style().letterSpacing, 6);
  EXPECT_EQ(preview().style().lineHeight, 50);
  EXPECT_TRUE(preview().style().glow);

  tick("boxOnOff");
  EXPECT_FALSE(useTTF());
  EXPECT_TRUE(preview().style().systemFont);
  EXPECT_FALSE(preview().style().outline || preview().style().glow);
  EXPECT_EQ(preview().style().letterSpacing, 0);
  EXPECT_EQ(preview().style().lineHeight, 0);
  EXPECT_TRUE(preview().style().shadow);
  // The switch is the game's: labels made from now on, the message dialog's too, are set in the system's font.
  Label later("之后");
  later.setStyle({.size = 20});
  EXPECT_TRUE(later.style().systemFont) << "a label made now keeps the system's font through a new style";
  tick("btnAlert");
  auto* message = dynamic_cast<RichLabel*>(&driver().node("NormalAlertLayer/labMessage"));
  ASSERT_TRUE(message);
  ASSERT_FALSE(message->elements().empty());
  auto* letter = dynamic_cast<Label*>(message->elements().front());
  ASSERT_TRUE(letter);
  EXPECT_TRUE(letter->style().systemFont);
  alertRoot().getAlertArr().back()->close();
  driver().wait(0.5);

  // The box flips the switch whatever it shows.
  driver().node<CheckBox>("boxOnOff").setSelected(false);
  tick("boxOnOff");
  EXPECT_TRUE(useTTF());
  EXPECT_FALSE(preview().style().systemFont);
  EXPECT_FALSE(Label("之后").style().systemFont);
  EXPECT_TRUE(preview().style().outline && preview().style().glow);
}

TEST_F(LabelStyleLabTest, RichTextIgnoresTheStyleAndBackslashesBreakLinesInPreviewAndDialog) {
  tick("Panel_Output");
  EXPECT_FALSE(driver().shows("labPreview"));
  setBox("txtInput", "一二\\三四");
  tick("Panel_Bg");
  EXPECT_FALSE(driver().shows("txtInput"));
  EXPECT_EQ(preview().text(), "一二\n三四");
  EXPECT_EQ(preview().lineCount(), 2);

  tick("btnAlert");
  auto* alert = dynamic_cast<NormalAlertLayer*>(alertRoot().getAlertArr().back().get());
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->getConfig().msg, "一二\n三四");
  EXPECT_EQ(alert->getConfig().alignment, AlertAlignment::kLeft);
  EXPECT_TRUE(alert->getConfig().enableOutside && alert->getConfig().needCloseBtn);
  EXPECT_FALSE(alert->getConfig().enableBack);
  alert->close();
  driver().wait(0.5);

  tick("boxRichText");
  tick("btnFTColor");
  tick("btnColor3");
  tick("boxGlow");
  setBox("txtSize", "50");
  applyBoxes();
  // The rich label keeps its own size and colour whatever the style says.
  auto* rich = dynamic_cast<RichLabel*>(lab().preview());
  ASSERT_TRUE(rich);
  EXPECT_EQ(rich->getString(), "一二\n三四");
  ASSERT_FALSE(rich->elements().empty());
  auto* letter = dynamic_cast<Label*>(rich->elements().front());
  ASSERT_TRUE(letter);
  EXPECT_EQ(letter->style().size, 23);
  EXPECT_EQ(letter->style().color, (Color{64, 24, 0}));
  EXPECT_FALSE(letter->style().glow);
}

TEST_F(LabelStyleLabTest, ReopeningKeepsTheStyleButStartsLeftAligned) {
  tick("imgAlign");
  EXPECT_EQ(driver().node<Label>("txtAlign").text(), "居中");
  EXPECT_EQ(preview().style().align, TextAlign::kCenter);
  setBox("txtSize", "40");
  setBox("txtMaxWidth", "300");
  applyBoxes();
  tick("boxBold");
  EXPECT_EQ(preview().style().size, 40);
  EXPECT_EQ(preview().style().dimensions, Size(300, 0));

  lab().close();
  driver().wait(0.5);
  openPanel("TestTTFShowLayer");
  EXPECT_EQ(driver().node<EditBox>("txtSize").text(), "40");
  EXPECT_EQ(driver().node<EditBox>("txtMaxWidth").text(), "760");
  EXPECT_TRUE(ticked("boxBold"));
  EXPECT_EQ(driver().node<Label>("txtAlign").text(), "左对齐");
  EXPECT_EQ(preview().style().align, TextAlign::kLeft);
  EXPECT_EQ(preview().style().size, 40);
  EXPECT_TRUE(preview().style().bold);

  // A box that holds no number, or one too large for a length, counts as 0; none of them stops a frame.
  const char* const boxes[] = {"txtSize",    "txtLineHeight", "txtKerning", "txtMaxWidth",
                               "txtMBWidth", "txtOffsetX",    "txtOffsetY"};
  const std::pair<const char*, float> sizes[] = {{"", 0}, {"abc", 0}, {"1e300", 0}, {"-1e9", -1e9f}, {"2.5", 2.5f}};
  tick("boxGlow");
  for (const auto& [text, size] : sizes) {
    for (const char* box : boxes) setBox(box, text);
    applyBoxes();
    driver().stats();
    EXPECT_EQ(preview().style().size, size) << text;
  }
}

}  // namespace
}  // namespace lumora
