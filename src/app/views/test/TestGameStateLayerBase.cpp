/*
 * Builds one row per entry of configKeys and ties each control to the stored value behind it. A
 * value is read through getConfigValue() when its cell is built, and displayText() turns it into
 * what the control shows. Changes come back through the control's callback, are converted by the
 * row's kind, and end in setConfigValue(), the one place a subclass has to provide for writing. A
 * write does not rebuild the row.
 */
#include "app/views/test/TestGameStateLayerBase.h"

#include <algorithm>
#include <cmath>

#include "app/configs/rows/MessageRows.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/utils/Logging.h"
#include "app/utils/Utils.h"
#include "app/views/public/GridViewLayer.h"
#include "base/Bounded.h"
#include "base/Text.h"
#include "common/WallClock.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

constexpr float kRowHeight = 106;
constexpr Color kRowColor{156, 156, 156, 255};
constexpr Color kFieldColor{200, 200, 200, 255};
constexpr Color kTypedColor{255, 0, 0, 255};
constexpr Color kToggleColor{0, 0, 255};
constexpr Color kReadOnlyColor{255, 255, 0};
constexpr float kTitleSize = 26;
constexpr float kTitleMargin = 8;
constexpr float kToggleSize = 32;
constexpr float kFieldFontSize = 32;
constexpr float kReadOnlySize = 44;
constexpr Size kFieldGround{304, 48};
constexpr Size kFieldSize{300, 44};
constexpr float kPickerInputWidth = 70;
constexpr int kDetailsZ = 100;
constexpr Vec2 kLeftCentre{0, 0.5};

/// What a value looks like in a row: "nil" for none.
std::string valueText(const Json& value) {
  if (value.isNull()) return "nil";
  if (const auto text = value.string()) return *text;
  if (const auto flag = value.boolean()) return *flag ? "true" : "false";
  // Whole numbers are tried before doubles, so that a long id is shown with all its digits.
  if (const auto whole = value.exactInteger()) return std::to_string(*whole);
  if (const auto number = value.number()) return numberText(*number);
  return value.dump();
}

/// A typed number; a whole one is kept exactly, since ids go beyond what a double holds.
Json typedNumber(std::string_view text) {
  // A double has no value for 9007199254740993 and would turn it into 9007199254740992, so the
  // whole reading has to come first.
  if (const auto whole = parseInteger(text)) return *whole;
  if (const auto number = parseNumber(text)) return *number;
  return {};
}

/// Keeps a value's angle brackets from reading as mark-up in the details dialog.
std::string plainForRichText(const std::string& text) { return replaceAll(replaceAll(text, "<", "《"), ">", "》"); }

}  // namespace

// Also reads back what displayText() made of a toggle's value: a stored true or 1 turns it on,
// while false and a missing value, shown as "nil", leave it off.
bool boolWithString(std::string_view text) { return text == "true" || text == "True" || text == "TRUE" || text == "1"; }

// Without an override every row reads as null, and the default is not used either.
Json TestGameStateLayerBase::getConfigValue(const std::string& /*key*/, const Json& /*defaultValue*/) const {
  return {};
}

void TestGameStateLayerBase::setConfigValue(const std::string& /*key*/, const Json& /*value*/) {}

void TestGameStateLayerBase::setConfigBoolValue(const std::string& key, const Json& value) {
  // A value with no boolean reading gives an empty optional, which differs from false and so
  // counts as true.
  const bool truthy = !value.isNull() && value.boolean() != std::optional<bool>(false);
  setConfigValue(key, truthy);
}

void TestGameStateLayerBase::setConfigNumberValue(const std::string& key, const Json& value) {
  // A number passes through unchanged and a text is parsed; anything else stays null, which
  // removes the value.
  Json number = value.isNumber() ? value : Json();
  if (const auto text = value.stringView()) number = typedNumber(*text);
  const auto row = std::ranges::find(configKeys, key, &ConfigKey::key);
  // With a largest of 100, both 100 and -100 pass, while 100.5 and -101 turn into null. The
  // negated comparison refuses NaN too. A refused number does not keep the former value, since
  // null is written in its place. A key without a row has no limit.
  if (const auto size = number.number();
      size && row != configKeys.end() && row->largest && !(std::abs(*size) <= *row->largest))
    number = Json();
  setConfigValue(key, number);
}

void TestGameStateLayerBase::setConfigDateValue(const std::string& key, const Json& value) {
  const auto text = value.string();
  // Only text is read as a date; a null or a number writes 0.
  setConfigValue(key, text ? dateStringToTimestamp(*text) : int64_t{0});
}

void TestGameStateLayerBase::setConfigJsonValue(const std::string& key, const std::string& text) {
  std::optional<Json> table = Json::parse(text);
  // Text such as 5 is valid JSON but no table, so it ends as an empty table as well.
  if (!table || !(table->isObject() || table->isArray())) table = Json::Object{};
  setConfigValue(key, *table);
}

// Kinds without a case here are stored as the plain text. Each conversion ends in
// setConfigValue(), so a subclass sees the converted value and not what was typed.
void TestGameStateLayerBase::writeTyped(const ConfigKey& row, const std::string& text) {
  switch (row.kind) {
    case ValueKind::kNumber:
      return setConfigNumberValue(row.key, text);
    case ValueKind::kDate:
      return setConfigDateValue(row.key, text);
    case ValueKind::kJson:
      return setConfigJsonValue(row.key, text);
    default:
      return setConfigValue(row.key, text);
  }
}

void TestGameStateLayerBase::itemPickerDidChangeValue(TestPickerNode& picker, const Json& record) {
  printInfo("root:itemPickerDidChangeValue");
  const auto index = picker.getConfigData()["index"].integer();
  // The index is the one addValueControl() put into the picker's config data. It is a position in
  // configKeys, so the rows must keep their order once the cells exist. The sign is checked before
  // the cast, which would make a huge number of -1.
  if (!index || *index < 0 || static_cast<size_t>(*index) >= configKeys.size()) return;
  const ConfigKey& row = configKeys[static_cast<size_t>(*index)];
  const Json& id = TestPickerNode::getDataId(record);
  switch (row.kind) {
    case ValueKind::kNumber:
      return setConfigNumberValue(row.key, id);
    case ValueKind::kDate:
      return setConfigDateValue(row.key, id);
    case ValueKind::kJson:
      return setConfigJsonValue(row.key, pickerdata::idText(id));
    default:
      // The id keeps its own type here: picking 7 for a text row passes on the number 7, where
      // typing it would pass on the text "7".
      return setConfigValue(row.key, id);
  }
}

// A null of any kind falls through to "nil". A date that is no number and a JSON value that is no
// table show as empty text instead.
std::string TestGameStateLayerBase::displayText(const ConfigKey& row, const Json& value) {
  if (row.kind == ValueKind::kDate && !value.isNull()) {
    const auto time = value.number();
    return time ? utils::timestampToDateString(wholeOf<int64_t>(*time), 2) : std::string();
  }
  if (row.kind == ValueKind::kJson && !value.isNull()) {
    return value.isObject() || value.isArray() ? value.dump() : std::string();
  }
  return valueText(value);
}

void TestGameStateLayerBase::init() {
  TestLayerBase::init();
  // The keys must be filled in first, since initLayout() hands their count to the grid.
  initConfigKeys();
  initLayout();
}

void TestGameStateLayerBase::initLayout() {
  addDarkerBackdrop();
  const Size screen = contentSize();
  // The cell is 40 narrower than the screen to match the padding of 20 on either side.
  // gridCellAtIndex() computes the same width by itself, so the three change together.
  const GridViewLayer::Layout layout{.column = 1,
                                     .cellSize = {screen.width - 40, kRowHeight},
                                     .cellPaddingSize = {0, 2},
                                     .viewPadding = {.left = 20, .top = 0, .right = 20, .bottom = 20},
                                     .isFillTopDown = true,
                                     .isFillLeftRight = true,
                                     .autoEnableScroll = true,
                                     .onceUpdateCellCount = GridViewLayer::kAllAtOnce};
  // The grid stands on the bottom edge and leaves topRoom() free above it: a screen 640 high with
  // the default 66 gives a grid of 574.
  auto grid = create<GridViewLayer>(Size{screen.width, screen.height - topRoom()}, layout,
                                    [this](size_t index) { return gridCellAtIndex(index); });
  grid_ = addChild(std::move(grid), 2);
  testui::placeAt(grid_.get(), {0.5, 0}, {screen.width / 2, 0});
  grid_->setName("gridKeys");
  grid_->setCellNumber(configKeys.size());
  grid_->reloadView(std::nullopt, false);
}

std::unique_ptr<Node> TestGameStateLayerBase::gridCellAtIndex(size_t index) {
  // An index past the end gives an empty text row instead of reading outside the list.
  const ConfigKey row = index < configKeys.size() ? configKeys[index] : ConfigKey{};
  const Json value = getConfigValue(row.key, row.defaultValue);
  const float width = contentSize().width - 40;

  auto cell = create<Node>();
  cell->setAnchorPoint(kAnchorCenter);
  cell->setContentSize({width, kRowHeight});
  cell->setName("row_" + row.key);
  cell->addChild(create<ColorLayer>(kRowColor, Size{width, kRowHeight}), 1);
  Label* title = cell->addChild(newLabel(row.title, kTitleSize, kBlack), 2);
  testui::placeAt(title, {1, 0.5}, {width / 2, kRowHeight / 2});
  title->setName("labKey");
  // A long title shrinks to the row's left half instead of running off it.
  const Size titleSize = title->contentSize();
  // In a row 1096 wide, the left half less its margin leaves 540, so a title 720 wide is scaled to
  // 0.75. The lower bound of 1 avoids a division by zero for an empty title, and a title that fits
  // is never enlarged.
  const float room = std::min((width / 2 - kTitleMargin) / std::max(titleSize.width, 1.0f),
                              (kRowHeight - kTitleMargin) / std::max(titleSize.height, 1.0f));
  if (room < 1) title->setScale(room);
  addValueControl(*cell, index, row, value);
  return cell;
}

// The first match decides: toggle, details button, picker, text field, and a plain label for what
// is left. Each of them is named "value", so a row's control can be found without knowing its
// kind.
void TestGameStateLayerBase::addValueControl(Node& cell, size_t index, const ConfigKey& row, const Json& value) {
  const Size size = cell.contentSize();
  const float middle = size.width / 2;
  const float y = size.height / 2;
  const std::string text = displayText(row, value);

  if (row.kind == ValueKind::kBool) {
    ZyButton* toggle = cell.addChild(newSwitchButton("否", "是", kToggleSize, kToggleColor), 2);
    testui::placeAt(toggle, kLeftCentre, {middle + 10, y});
    toggle->setName("value");
    toggle->setSelected(boolWithString(text));
    // The button stores this callback, so it refers to itself by a weak handle. The key is copied
    // because the row is gone by the time of a click.
    Weak<ZyButton> handle = toggle;
    toggle->onButtonClicked([this, handle, key = row.key] {
      handle->setSelected(!handle->getSelected());
      setConfigBoolValue(key, handle->getSelected());
    });
    return;
  }
  if (row.kind == ValueKind::kStatic) {
    std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kA4GreenButton, "详情");
    // Without a button the row keeps only its title.
    if (!made) return;
    ZyButton* details = cell.addChild(std::move(made), 2);
    testui::placeAt(details, kLeftCentre, {middle + 40, y});
    details->setName("value");
    // The text is copied now, so the dialog shows the value as it was when the row was built.
    details->onButtonClicked([this, text] { showDetails(text); });
    return;
  }
  if (!row.pickerDataSource.empty()) {
    auto picker = create<TestPickerNode>(TestPickerNode::Params{.title = "",
                                                                .inputWidth = kPickerInputWidth,
                                                                .defaultText = text,
                                                                .target = Weak<Node>(this),
                                                                .dataSource = row.pickerDataSource,
                                                                .column = row.pickerColumn});
    // The position travels with the picker, which reports only itself and the chosen record to
    // itemPickerDidChangeValue().
    picker->setConfigData(Json::Object{{"index", index}});
    TestPickerNode* shown = cell.addChild(std::move(picker), 2);
    testui::placeAt(shown, kLeftCentre, {middle, y});
    shown->setName("value");
    return;
  }
  if (row.isEditable) {
    // Over the row's plate, so that an empty field still shows where to type.
    ColorLayer* ground = cell.addChild(create<ColorLayer>(kFieldColor, kFieldGround), 2);
    // The plate is placed by its lower left corner and the field by the middle of its left side.
    // The plate is 4 larger each way and the field starts 2 further right, which leaves an even
    // rim of 2.
    ground->setPosition({middle + 10, y - kFieldGround.height / 2});
    auto box = create<EditBox>(EditBox::Options{.size = kFieldSize,
                                                .text = text,
                                                .textColor = kTypedColor,
                                                .fontSize = kFieldFontSize,
                                                .isPassword = row.isMasked});
    box->setAnchorPoint(kLeftCentre);
    box->setPosition({middle + 12, y});
    box->setName("value");
    EditBox* field = cell.addChild(std::move(box), 2);
    // The row is captured by value, as the caller's copy ends with gridCellAtIndex(). Every change
    // is written, not just the finished text, so a half-typed number is stored or refused as it
    // stands.
    field->setCallback([this, field, row](EditBox::EditEvent event) {
      if (event == EditBox::EditEvent::kChanged) writeTyped(row, field->text());
    });
    return;
  }
  Label* shown = cell.addChild(newLabel(text, kReadOnlySize, kReadOnlyColor), 2);
  testui::placeAt(shown, kLeftCentre, {middle + 10, y});
  shown->setName("value");
}

void TestGameStateLayerBase::showDetails(const std::string& text) {
  auto dialog = create<NormalAlertLayer>(AlertRow{
      .msg = plainForRichText(text), .alignment = AlertAlignment::kLeft, .enableBack = true, .needCloseBtn = true});
  addChild(std::move(dialog), kDetailsZ)->show();
}

Json TestStoreEditorLayer::getConfigValue(const std::string& key, const Json& defaultValue) const {
  // A store may lack either function: reading then gives null and writing does nothing, where
  // calling an empty std::function would throw.
  return store_.get ? store_.get(key, defaultValue) : Json();
}

void TestStoreEditorLayer::setConfigValue(const std::string& key, const Json& value) {
  if (store_.set) store_.set(key, value);
}

}  // namespace lumora
