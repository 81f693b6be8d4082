// The label style lab: a sample text in the game's label, with every style a label can take set from boxes, check
// boxes and a colour list, and shown in the message dialog on demand.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class Button;
class CheckBox;
class EditBox;
class ListView;
class Panel;
class RichLabel;

/// A colour text read from its end in pairs of hexadecimal digits: with alpha and more than eight characters the
/// last pair is alpha ("#RRGGBBAA"), otherwise alpha is 255. A red, green or blue pair that is not hexadecimal gives no
/// colour; an alpha pair that is not counts as 255.
std::optional<Color> colorFromText(std::string_view text, bool withAlpha);
/// The sample text as a label shows it: every backslash is a line break.
std::string withLineBreaks(std::string_view text);

/// The lab's style, kept for the run. The numbers are texts, as typed into their boxes.
struct LabelStyleRecord {
  struct Shadow {
    bool shadow = true;
    std::string color = "#0000004D";
    std::string offsetX = "-5";
    std::string offsetY = "2";
  };
  struct Outline {
    bool outline = true;
    std::string color = "#531311FF";
    std::string width = "2";
  };
  struct Glow {
    bool glow = false;
    std::string color = "#FFFFFFFF";
  };

  std::string color = "#fdee87";
  std::string bgcolor = "#eae4d3";
  std::string fontSize = "30";
  std::string lineHeight = "30";
  std::string kerning = "0";
  bool bold = false;
  bool italics = false;
  bool underline = false;
  bool strikethrough = false;
  std::string fontName{"fonts/font_use.ttf"};
  TextAlign align = TextAlign::kLeft;
  Shadow shadow;
  Outline outline;
  Glow glow;
};

class TestTTFShowLayer : public TestLayerBase {
 public:
  struct ColorEntry {
    const char* title;
    const char* color;
  };
  static constexpr std::array<ColorEntry, 7> kColors{{{"白色", "#FFFFFF"},
                                                      {"黑色", "#000000"},
                                                      {"红色", "#FF0000"},
                                                      {"蓝色", "#0000FF"},
                                                      {"绿色", "#008000"},
                                                      {"黄色", "#FFFF00"},
                                                      {"青色", "#90EE90"}}};
  static constexpr std::string_view kSampleText = "胡牌后可继续打牌胡牌，可换张胡牌";
  static constexpr std::array<const char*, 3> kAlignTexts{"左对齐", "居中", "右对齐"};
  /// Where the preview label is centred in "Panel_Output".
  static constexpr Vec2 kPreviewPlace{400, 100};
  static constexpr float kInitialMaxWidth = 760;

  using TestLayerBase::TestLayerBase;

  /// The style and the rich-text mode of this run.
  static LabelStyleRecord& styleRecord();
  static bool& richTextMode();
  /// Forgets both, for tests that start a fresh run in one process.
  static void resetRunState();

  /// 1 text, 2 shadow, 3 outline, 4 background, any other value glow.
  void openColorList(int target);
  /// The index into kColors.
  void pickColor(size_t index);
  void nextAlign() { setAlign((curAlign_ + 1) % 3); }
  void setAlign(int align);
  void apply();
  void showInput();
  void showAlert();
  void onCheckBoxChanged(CheckBox& box, bool selected);

  /// The label that shows the sample: a Label, or a RichLabel in rich-text mode.
  Node* preview() const { return preview_.get(); }
  int colorTarget() const { return setColorFlg_; }

 protected:
  void init() override;

 private:
  void findNodes(Node& layout);
  void initClicks(Node& layout);
  void initCheckBoxes(Node& layout);
  void initColorList();
  void initBoxes();
  void rebuildPreview();
  void applyStyle();
  void hideInputAndColors();
  EditBox& colorBox(int target) const;
  std::string inputText() const;

  int setColorFlg_ = 0;
  float maxWidth_ = kInitialMaxWidth;
  float maxHeight_ = 0;
  int curAlign_ = 0;
  Weak<Node> preview_;
  Weak<Node> panelInput_;
  Weak<Node> panelOutput_;
  Weak<Node> panelColor_;
  Weak<Panel> panelBgColor_;
  Weak<Node> panelShadow_;
  Weak<Node> panelOutline_;
  Weak<Node> panelGlow_;
  Weak<ListView> lstColor_;
  Weak<Button> btnTmpColor_;
  Weak<Label> txtAlign_;
  Weak<CheckBox> boxUnderline_;
  Weak<CheckBox> boxStrikethrough_;
  Weak<EditBox> txtInput_;
  Weak<EditBox> txtFTColor_, txtSDColor_, txtMBColor_, txtBGColor_, txtGLColor_;
  Weak<EditBox> txtMBWidth_, txtOffsetX_, txtOffsetY_, txtSize_, txtMaxWidth_, txtMaxHeight_, txtLineHeight_,
      txtKerning_;
};

}  // namespace lumora
