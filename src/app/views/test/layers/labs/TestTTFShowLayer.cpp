/*
 * Lets a tester set a label's style by hand and see it on a sample text. The style lives in one
 * static record that outlasts the panel; the edit boxes hold what is typed until apply() copies it
 * into the record and restyles the preview. What a label is given on creation, such as boldness or
 * alignment, needs rebuildPreview(), which replaces the preview node; colours and effects go
 * through applyStyle(). In init() the text fields must become edit boxes before findNodes() looks
 * them up, and the boxes must be filled before setAlign() reads them back.
 */
#include "app/views/test/layers/labs/TestTTFShowLayer.h"

#include <cmath>

#include <fmt/format.h>

#include "app/configs/rows/MessageRows.h"
#include "app/uikit/Application.h"
#include "app/uikit/EditBoxHelper.h"
#include "app/uikit/FontSwitch.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"

namespace lumora {
namespace {

constexpr float kPressedGrowth = 0.05f;
// The rich-text preview uses these fixed values; of the style record it takes only the alignment.
constexpr float kRichFontSize = 23;
constexpr float kRichLineSpace = 5;
constexpr float kRichMaxWidth = 498;
constexpr Color kRichColor{64, 24, 0};
constexpr size_t kPairLength = 2;
// "#RRGGBB" has seven characters and "#RRGGBBAA" nine, so a text of more than eight has room for
// an alpha pair.
constexpr size_t kLongestWithoutAlpha = 8;
/// The fourteen text fields of the layout that become edit boxes.
constexpr const char* kTextFields[] = {"txtInput",    "txtFTColor",   "txtSDColor",    "txtMBColor", "txtBGColor",
                                       "txtGLColor",  "txtMBWidth",   "txtOffsetX",    "txtOffsetY", "txtSize",
                                       "txtMaxWidth", "txtMaxHeight", "txtLineHeight", "txtKerning"};

// Gives 0 to 15 for a digit in either case. Any other character, '#' included, gives nothing, and
// that makes the whole pair invalid.
std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

/// The pair that ends `fromEnd` pairs before the end of the text.
std::optional<uint8_t> pairAt(std::string_view text, size_t fromEnd) {
  // Counting from the end makes the leading '#' optional. In "#FF8000" with fromEnd 1, end is 7 -
  // 2 = 5, so the digits stand at 3 and 4: "80", which is 128. For a text that is too short this
  // unsigned subtraction wraps round, so end must not be used before the length check.
  const size_t end = text.size() - fromEnd * kPairLength;
  if (text.size() < (fromEnd + 1) * kPairLength) return std::nullopt;
  const auto high = hexDigit(text[end - 2]);
  const auto low = hexDigit(text[end - 1]);
  if (!high || !low) return std::nullopt;
  return static_cast<uint8_t>(*high * 16 + *low);
}

/// A box's number; a text that is none, or too large for a length, counts as 0.
float numberOf(std::string_view text) {
  // The finite check comes after the narrowing to float, since a number that fits a double can
  // still be too large for a float.
  const auto number = static_cast<float>(parseNumber(trim(text)).value_or(0));
  return std::isfinite(number) ? number : 0;
}

Color colorOr(std::string_view text, bool withAlpha, Color fallback) {
  return colorFromText(text, withAlpha).value_or(fallback);
}

// The value is used as an index and has to be 0, 1 or 2, in the same order as kAlignTexts;
// nextAlign() keeps to this with its modulo 3.
TextAlign alignOf(int align) { return std::array{TextAlign::kLeft, TextAlign::kCenter, TextAlign::kRight}[align]; }

// Works from the alignment text on show, so the two literals must match the first and last of
// kAlignTexts; the middle one falls through to centre.
AlertAlignment alertAlignmentOf(std::string_view text) {
  if (text == "左对齐") return AlertAlignment::kLeft;
  if (text == "右对齐") return AlertAlignment::kRight;
  return AlertAlignment::kCenter;
}

}  // namespace

std::optional<Color> colorFromText(std::string_view text, bool withAlpha) {
  // "#0000004D" has nine characters: with alpha, its last pair 4D gives 77 and the colour comes
  // from the three pairs before it. "#fdee87" has seven, so its last pair is blue and the result
  // is 253, 238, 135 with alpha 255.
  const bool hasAlpha = withAlpha && text.size() > kLongestWithoutAlpha;
  const size_t first = hasAlpha ? 1 : 0;
  const auto blue = pairAt(text, first);
  const auto green = pairAt(text, first + 1);
  const auto red = pairAt(text, first + 2);
  if (!red || !green || !blue) return std::nullopt;
  const uint8_t alpha = hasAlpha ? pairAt(text, 0).value_or(255) : 255;
  return Color{*red, *green, *blue, alpha};
}

std::string withLineBreaks(std::string_view text) { return replaceAll(text, "\\", "\n"); }

// One record for the whole process, made on the first call. It is handed out by reference, so what
// one panel changes is the starting style of the next.
LabelStyleRecord& TestTTFShowLayer::styleRecord() {
  static LabelStyleRecord record;
  return record;
}

bool& TestTTFShowLayer::richTextMode() {
  static bool rich = false;
  return rich;
}

void TestTTFShowLayer::resetRunState() {
  styleRecord() = {};
  richTextMode() = false;
}

void TestTTFShowLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  Node* layout = addChild(getCcsViewByName("ccs/app/test/layer_test_ttfshow"), 1);
  for (const char* name : kTextFields) EditBoxHelper::replaceTextField(&view(*layout, name));
  findNodes(*layout);
  // The layout's "labOutput" goes, because rebuildPreview() adds its own node, "labPreview", to
  // the output panel.
  view(*layout, "labOutput").removeFromParent();
  panelColor_->setVisible(false);
  initClicks(*layout);
  initCheckBoxes(*layout);
  initColorList();
  initBoxes();
  // Alignment is not carried over from an earlier panel: each opening starts at the left, and this
  // call writes that into the record.
  setAlign(0);
}

// initColorList(), initBoxes() and the handlers dereference these pointers directly, so they have
// to be set first. They are weak: the node tree owns the nodes.
void TestTTFShowLayer::findNodes(Node& layout) {
  panelInput_ = &view(layout, "Panel_Input");
  panelOutput_ = &view(layout, "Panel_Output");
  panelColor_ = &view(layout, "Panel_Color");
  panelBgColor_ = &view<Panel>(layout, "Panel_BGColor");
  panelShadow_ = &view(layout, "Panel_SDShow");
  panelOutline_ = &view(layout, "Panel_MBShow");
  panelGlow_ = &view(layout, "Panel_GLShow");
  lstColor_ = &view<ListView>(layout, "lstColor");
  btnTmpColor_ = &view<Button>(layout, "btnTmpColor");
  txtAlign_ = &view<Label>(layout, "txtAlign");
  boxUnderline_ = &view<CheckBox>(layout, "boxUnderline");
  boxStrikethrough_ = &view<CheckBox>(layout, "boxStrikethrough");
  txtInput_ = &view<EditBox>(layout, "txtInput");
  txtFTColor_ = &view<EditBox>(layout, "txtFTColor");
  txtSDColor_ = &view<EditBox>(layout, "txtSDColor");
  txtMBColor_ = &view<EditBox>(layout, "txtMBColor");
  txtBGColor_ = &view<EditBox>(layout, "txtBGColor");
  txtGLColor_ = &view<EditBox>(layout, "txtGLColor");
  txtMBWidth_ = &view<EditBox>(layout, "txtMBWidth");
  txtOffsetX_ = &view<EditBox>(layout, "txtOffsetX");
  txtOffsetY_ = &view<EditBox>(layout, "txtOffsetY");
  txtSize_ = &view<EditBox>(layout, "txtSize");
  txtMaxWidth_ = &view<EditBox>(layout, "txtMaxWidth");
  txtMaxHeight_ = &view<EditBox>(layout, "txtMaxHeight");
  txtLineHeight_ = &view<EditBox>(layout, "txtLineHeight");
  txtKerning_ = &view<EditBox>(layout, "txtKerning");
}

void TestTTFShowLayer::initClicks(Node& layout) {
  const ClickOptions still{.scaleChange = 0};
  const ClickOptions growing{.scaleChange = kPressedGrowth};
  setClickHandler(
      view<Widget>(layout, "Panel_Bg"), [this] { apply(); }, still);
  setClickHandler(
      view<Widget>(layout, "Panel_Output"), [this] { showInput(); }, still);
  constexpr const char* kColorButtons[] = {"btnFTColor", "btnSDColor", "btnMBColor", "btnBGColor", "btnGLColor"};
  // The order of the buttons fixes the numbers: 1 text, 2 shadow, 3 outline, 4 background, 5 glow,
  // as colorBox() expects them. The handler copies target, because the loop goes on counting it
  // up.
  for (int target = 1; const char* name : kColorButtons) {
    setClickHandler(
        layout, name, [this, target] { openColorList(target); }, growing);
    ++target;
  }
  setClickHandler(
      layout, "imgAlign", [this] { nextAlign(); }, growing);
  setClickHandler(
      layout, "btnAlert", [this] { showAlert(); }, growing);
}

void TestTTFShowLayer::initCheckBoxes(Node& layout) {
  const LabelStyleRecord& record = styleRecord();
  const std::pair<const char*, bool> starts[] = {{"boxOnOff", useTTF(record.fontName)},
                                                 {"boxRichText", richTextMode()},
                                                 {"boxShadow", record.shadow.shadow},
                                                 {"boxOutline", record.outline.outline},
                                                 {"boxGlow", record.glow.glow},
                                                 {"boxBold", record.bold},
                                                 {"boxItalics", record.italics},
                                                 {"boxUnderline", record.underline},
                                                 {"boxStrikethrough", record.strikethrough}};
  for (const auto& [name, selected] : starts) {
    auto& box = view<CheckBox>(layout, name);
    // The starting tick is set before the callback is attached, so it cannot reach
    // onCheckBoxChanged() and rebuild a preview in the middle of the setup.
    box.setSelected(selected);
    box.setChangeCallback([this, &box](bool ticked) { onCheckBoxChanged(box, ticked); });
  }
  // The option panels of shadow, outline and glow show only while their effect is on;
  // onCheckBoxChanged() keeps to the same rule.
  panelShadow_->setVisible(record.shadow.shadow);
  panelOutline_->setVisible(record.outline.outline);
  panelGlow_->setVisible(record.glow.glow);
}

void TestTTFShowLayer::initColorList() {
  lstColor_->removeAllItems();
  // The button from the layout serves as a pattern: each entry takes over its images, size and
  // title style, so the look of the list is changed in the layout.
  Button& model = *btnTmpColor_;
  for (size_t i = 0; i < kColors.size(); ++i) {
    auto entry = create<Button>(model.images());
    entry->setContentSize(model.contentSize());
    // Names count from 1, but the handler passes the index from 0: "btnColor3" picks kColors[2],
    // red.
    entry->setName(fmt::format("btnColor{}", i + 1));
    Label& title = entry->title();
    title.setStyle(model.title().style());
    title.setText(kColors[i].title);
    // Has to follow setStyle(), which brings the pattern's own title colour with it.
    title.setTextColor(colorOr(kColors[i].color, false, kWhite));
    Button* added = lstColor_->pushBackItem(std::move(entry));
    setClickHandler(*added, [this, i] { pickColor(i); }, {.scaleChange = kPressedGrowth});
  }
}

void TestTTFShowLayer::initBoxes() {
  const LabelStyleRecord& record = styleRecord();
  setColorFlg_ = 0;
  // The two size limits are not part of the record, so each new panel starts again with 760 and 0.
  // Their boxes are filled through numberText(), the form that apply() compares with to detect a
  // change.
  maxWidth_ = kInitialMaxWidth;
  maxHeight_ = 0;
  panelBgColor_->setBackgroundColor(colorOr(record.bgcolor, false, kWhite));
  txtFTColor_->setText(record.color);
  txtSDColor_->setText(record.shadow.color);
  txtMBColor_->setText(record.outline.color);
  txtBGColor_->setText(record.bgcolor);
  txtGLColor_->setText(record.glow.color);
  txtMaxWidth_->setText(numberText(maxWidth_));
  txtMaxHeight_->setText(numberText(maxHeight_));
  txtSize_->setText(record.fontSize);
  txtLineHeight_->setText(record.lineHeight);
  txtKerning_->setText(record.kerning);
  txtOffsetX_->setText(record.shadow.offsetX);
  txtOffsetY_->setText(record.shadow.offsetY);
  txtMBWidth_->setText(record.outline.width);
  txtInput_->setText(kSampleText);
}

std::string TestTTFShowLayer::inputText() const { return withLineBreaks(txtInput_->text()); }

void TestTTFShowLayer::hideInputAndColors() {
  panelInput_->setVisible(false);
  panelColor_->setVisible(false);
  panelOutput_->setVisible(true);
}

void TestTTFShowLayer::showInput() {
  panelInput_->setVisible(true);
  panelOutput_->setVisible(false);
}

void TestTTFShowLayer::onCheckBoxChanged(CheckBox& box, bool selected) {
  hideInputAndColors();
  LabelStyleRecord& record = styleRecord();
  const std::string_view name = box.name();
  if (name == "boxShadow") {
    record.shadow.shadow = selected;
    panelShadow_->setVisible(selected);
  } else if (name == "boxOutline") {
    record.outline.outline = selected;
    panelOutline_->setVisible(selected);
  } else if (name == "boxGlow") {
    record.glow.glow = selected;
    panelGlow_->setVisible(selected);
  } else if (name == "boxBold") {
    record.bold = selected;
  } else if (name == "boxItalics") {
    record.italics = selected;
  } else if (name == "boxUnderline") {
    record.underline = selected;
    // Underline and strikethrough exclude each other: ticking one clears the other in the record
    // and in its box. Unticking one leaves the other alone.
    if (selected) {
      record.strikethrough = false;
      boxStrikethrough_->setSelected(false);
    }
  } else if (name == "boxStrikethrough") {
    record.strikethrough = selected;
    if (selected) {
      record.underline = false;
      boxUnderline_->setSelected(false);
    }
  } else if (name == "boxRichText") {
    richTextMode() = selected;
  } else if (name == "boxOnOff") {
    // The switch flips whatever the box shows, and turns on only for a font that is there.
    const bool on = useTTF(kDefaultTtfFont);
    setUseTTF(kDefaultTtfFont, !on && ttfFontExists(kDefaultTtfFont));
  }
  // Restyling would not be enough here: applyStyle() adds a shadow, outline or glow but has no
  // step that takes one away. A new label starts without them, so an unticked effect disappears.
  rebuildPreview();
}

// The preview gets its alignment only on creation, hence the rebuild; apply() then takes over what
// has been typed into the boxes but not yet applied.
void TestTTFShowLayer::setAlign(int align) {
  curAlign_ = align;
  styleRecord().align = alignOf(align);
  txtAlign_->setText(kAlignTexts[static_cast<size_t>(align)]);
  rebuildPreview();
  apply();
}

void TestTTFShowLayer::rebuildPreview() {
  // On the first call there is no preview yet and the weak pointer gives null.
  if (Node* old = preview_.get()) old->removeFromParent();
  const LabelStyleRecord& record = styleRecord();
  if (richTextMode()) {
    auto rich = create<RichLabel>(RichLabel::Params{.fontSize = kRichFontSize,
                                                    .fontColor = kRichColor,
                                                    .maxWidth = kRichMaxWidth,
                                                    .lineSpace = kRichLineSpace,
                                                    .align = record.align});
    rich->setString(inputText());
    rich->setAnchorPoint(kAnchorCenter);
    rich->setPosition(kPreviewPlace);
    rich->setName("labPreview");
    preview_ = panelOutput_->addChild(std::move(rich));
    // The style steps below are for a Label, so the rich-text preview ends here.
    return;
  }
  // The record keeps texts, so the size is parsed here, and a text that is no number gives size 0.
  // Should both line styles be set, underline wins.
  TextStyle style{.size = numberOf(record.fontSize),
                  .bold = record.bold,
                  .systemFont = !useTTF(record.fontName),
                  .italics = record.italics,
                  .underline = record.underline,
                  .strikethrough = !record.underline && record.strikethrough,
                  .align = record.align,
                  .dimensions = {maxWidth_, maxHeight_}};
  auto label = create<Label>(inputText(), style);
  label->setPosition(kPreviewPlace);
  label->setName("labPreview");
  Label* added = panelOutput_->addChild(std::move(label));
  preview_ = added;
  applyStyle();
}

// Can run again on the same label, as each call sets the values anew. With no preview, or one that
// is not a Label, it does nothing.
void TestTTFShowLayer::applyStyle() {
  auto* label = dynamic_cast<Label*>(preview_.get());
  if (!label) return;
  const LabelStyleRecord& record = styleRecord();
  // A colour text that does not parse leaves that part of the style as it was.
  label->setTextColor(colorOr(record.color, false, label->style().color));
  if (record.shadow.shadow) {
    // With the record's initial values the shadow is black with alpha 77, shifted by -5 and 2. The
    // black fallback counts only while the label has no shadow; after that, a colour text that
    // does not parse keeps the current colour.
    const Color fallback = label->style().shadow ? label->style().shadow->color : kBlack;
    label->setShadow(TextShadow{colorOr(record.shadow.color, true, fallback),
                                {numberOf(record.shadow.offsetX), numberOf(record.shadow.offsetY)}});
  }
  // Text colour and shadow are set for either kind of font; outline, glow, line height and letter
  // spacing only while the TTF font is in use.
  if (!useTTF(record.fontName)) return;
  if (record.outline.outline) {
    const Color fallback = label->style().outline ? label->style().outline->color : kBlack;
    label->setOutline(TextOutline{colorOr(record.outline.color, true, fallback), numberOf(record.outline.width)});
  }
  if (record.glow.glow) {
    const Color fallback = label->style().glow ? label->style().glow->color : kWhite;
    label->setGlow(TextGlow{colorOr(record.glow.color, true, fallback)});
  }
  label->setLineHeight(numberOf(record.lineHeight));
  label->setLetterSpacing(numberOf(record.kerning));
}

// Turns the number of a colour button back into its box. Everything but 1 to 4 leads to the glow
// box, and so does 0, the value before a colour list has been opened.
EditBox& TestTTFShowLayer::colorBox(int target) const {
  switch (target) {
    case 1:
      return *txtFTColor_;
    case 2:
      return *txtSDColor_;
    case 3:
      return *txtMBColor_;
    case 4:
      return *txtBGColor_;
    default:
      return *txtGLColor_;
  }
}

// Fills the record first and touches the preview afterwards, because applyStyle() and
// rebuildPreview() take the style from the record and not from the boxes.
void TestTTFShowLayer::apply() {
  hideInputAndColors();
  LabelStyleRecord& record = styleRecord();
  record.shadow.offsetX = txtOffsetX_->text();
  record.shadow.offsetY = txtOffsetY_->text();
  record.outline.width = txtMBWidth_->text();
  // "#fdee87" becomes "#FDEE87" in the record and in the box. hexDigit() reads both cases, so the
  // colour stays the same.
  const auto takeColor = [this](int target, std::string& into) {
    EditBox& box = colorBox(target);
    into = toUpper(box.text());
    box.setText(into);
  };
  takeColor(1, record.color);
  takeColor(2, record.shadow.color);
  takeColor(3, record.outline.color);
  takeColor(4, record.bgcolor);
  takeColor(5, record.glow.color);
  record.lineHeight = txtLineHeight_->text();
  record.kerning = txtKerning_->text();

  Panel& background = *panelBgColor_;
  // A text that does not parse leaves the panel's colour alone, although the record has already
  // taken the text.
  if (const auto color = colorFromText(record.bgcolor, false)) background.setBackgroundColor(*color);

  const std::string text = inputText();
  if (auto* label = dynamic_cast<Label*>(preview_.get()); label && label->text() != text) {
    label->setText(text);
  } else if (auto* rich = dynamic_cast<RichLabel*>(preview_.get()); rich && rich->getString() != text) {
    rich->setString(text);
  }

  const std::string width = txtMaxWidth_->text();
  const std::string height = txtMaxHeight_->text();
  // The comparison is between texts, so an untouched box counts as unchanged. Only a Label takes
  // new limits at once; in rich-text mode they wait in the members until the next Label is built.
  if (width != numberText(maxWidth_) || height != numberText(maxHeight_)) {
    maxWidth_ = numberOf(width);
    maxHeight_ = numberOf(height);
    if (auto* label = dynamic_cast<Label*>(preview_.get())) label->setDimensions({maxWidth_, maxHeight_});
  }

  // The size comes last because a rebuilt label needs the limits and styles stored above. For a
  // Label, rebuildPreview() ends in applyStyle() itself, so only the other branch has to call it.
  if (const std::string size = txtSize_->text(); size != record.fontSize) {
    record.fontSize = size;
    rebuildPreview();
  } else {
    applyStyle();
  }
}

void TestTTFShowLayer::openColorList(int target) {
  panelColor_->setVisible(true);
  setColorFlg_ = target;
}

void TestTTFShowLayer::pickColor(size_t index) {
  if (index >= kColors.size()) return;
  hideInputAndColors();
  // A picked colour takes the same way as a typed one, through the box and apply(). The list has
  // no alpha pairs: picking "#FF0000" for a shadow of "#0000004D" raises its alpha from 77 to 255.
  colorBox(setColorFlg_).setText(kColors[index].color);
  apply();
}

void TestTTFShowLayer::showAlert() {
  // The message comes straight from the input box, so it also shows text that has not been applied
  // to the preview yet.
  alertRoot().addAlertLayer({.msg = inputText(),
                             .alignment = alertAlignmentOf(txtAlign_->text()),
                             .enableBack = false,
                             .enableOutside = true,
                             .needCloseBtn = true});
}

}  // namespace lumora
