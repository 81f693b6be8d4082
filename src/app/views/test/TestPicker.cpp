/*
 * Lets a record be picked from a list, by typing its id or by choosing it in a grid. Both ways
 * lead to updateNameWithId, which finds the record, updates the field through resetData and then
 * tells the target if that is a PickerDelegate. The grid knows nothing of the field: it reports a
 * chosen record through the callback set in btnOnClicked, which also has the grid removed.
 */
#include "app/views/test/TestPicker.h"

#include "app/utils/Logging.h"
#include "app/views/public/GridViewLayer.h"
#include "base/Text.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/TextLayout.h"

namespace lumora {
namespace {

constexpr float kNameSize = 20;
constexpr float kChooseSize = 30;
constexpr float kGap = 10;
constexpr float kButtonRoom = 80;
constexpr float kNameRoom = 20;
constexpr int kGridZ = 100;
constexpr double kGridRemovalDelay = 0.05;
constexpr float kCellTextSize = 26;
// A cell's text keeps this far from its edges.
constexpr float kCellTextInset = 6;
// Smaller than this a one-line name is hard to read in a cell; it wraps instead.
constexpr float kReadableCellTextSize = 18;
// The size below which a wrapped name no longer shrinks to fit the cell's height.
constexpr float kSmallestCellTextSize = 12;
constexpr float kPressedScale = 1.06f;
constexpr Color kSelectedCell{0, 0, 200, 255};
constexpr Color kCell{200, 200, 200, 255};

/// Long names are common (ad placements, dialog titles): one that is wider than the room is set smaller while it stays
/// readable, else wrapped at the largest size whose lines fit the room's height.
void fitInto(Label& label, Size room) {
  TextStyle style = label.style();
  if (TextLayout::of(label.text(), style).size.width <= room.width) return;
  // With fitWidth set, the layout shrinks the font to the width and reports the size it came to.
  // In a room 128.5 wide, a name 170 wide at size 26 comes to about 19.7 and stays on its line;
  // one 200 wide would come to about 16.7, below 18, and is wrapped instead.
  style.fitWidth = room.width;
  if (TextLayout::of(label.text(), style).fontSize >= kReadableCellTextSize) {
    label.setStyle(style);
    return;
  }
  // Wrapping starts again from the label's own size, with the height left open so that it can be
  // measured. The size drops by 1 until the lines fit or it reaches 12, where the text may still
  // be taller than the room.
  style.fitWidth = 0;
  style.dimensions = {room.width, 0};
  while (style.size > kSmallestCellTextSize && TextLayout::of(label.text(), style).size.height > room.height) {
    style.size -= 1;
  }
  label.setStyle(style);
}

}  // namespace

namespace pickerdata {

// An `id` that is present but null still wins over `id_`, whereas firstText() passes over nulls.
// The result refers into the record and must not outlive it.
const Json& getDataId(const Json& record) { return record.contains("id") ? record["id"] : record["id_"]; }

// Text is returned as it stands, so "05" does not match the number 5. Null reads as the empty
// text, so looking up an empty id finds a record that has no id.
std::string idText(const Json& id) {
  if (id.isNull()) return {};
  if (const auto text = id.string()) return *text;
  if (const auto whole = id.exactInteger()) return std::to_string(*whole);
  if (const auto number = id.number()) return numberText(*number);
  return id.dump();
}

std::optional<std::string> firstText(const Json& record, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    // An empty text counts as found: a record whose `name` is "" gets an empty label, not its id.
    if (record.contains(name) && !record[name].isNull()) return idText(record[name]);
  }
  return std::nullopt;
}

}  // namespace pickerdata

void TestPickerNode::init() {
  NodeBase::init();
  auto input = testui::newInput(params_.title, params_.inputWidth,
                                {.text = params_.defaultText,
                                 .changed = [this](EditBox&, const std::string& text) { handleInputChangeValue(text); },
                                 .labelColor = params_.labelColor,
                                 .disabled = params_.disableInput});
  input_ = testui::placeAt(addChild(std::move(input), 1), {0, 0}, {0, 0});
  const float inputWidth = input_->contentSize().width;

  ZyButton* choose = addChild(testui::newButton("选择", kChooseSize), 0);
  testui::placeAt(choose, {0, 0.5}, {inputWidth + kGap, testui::kInputHeight / 2});
  choose->setName("btnChoose");
  choose->onButtonClicked([this] { btnOnClicked(); });

  label_ = addChild(testui::newLabel("", kNameSize, params_.labelColor), 1);
  testui::placeAt(label_.get(), {0.5, 0}, {inputWidth / 2, testui::kInputHeight});
  label_->setName("labName");
  setContentSize({inputWidth + kButtonRoom, testui::kInputHeight + kNameRoom});
  // Comes last because it writes to label_. With an unknown default id it changes nothing: getId()
  // stays empty while the field still shows the text.
  resetData(params_.defaultText);
}

const Json* TestPickerNode::getDataWithId(const std::string& id) const {
  for (const Json& record : params_.dataSource) {
    if (pickerdata::idText(getDataId(record)) == id) return &record;
  }
  return nullptr;
}

std::string TestPickerNode::getDataName(const Json& record) {
  return pickerdata::firstText(record, {"name", "name_", "hallName", "hallName_", "id", "id_"}).value_or("错误");
}

void TestPickerNode::resetData(const std::string& id) {
  const Json* record = getDataWithId(id);
  if (!record) {
    printInfo("Warning: root:resetData {}", id);
    return;
  }
  label_->setText(getDataName(*record));
  // Set before the field's text: should setText() report a change, handleInputChangeValue() finds
  // the same id and stops, so the owner is not told.
  tmpId_ = id;
  if (input_ && input_->text() != id) input_->setText(id);
}

// The field is brought up to date first, so the owner can already read the new id from getId().
// Choosing the current record again in the grid tells the owner again, as only typed text is
// compared with the old id.
void TestPickerNode::updateNameWithId(const std::string& id) {
  resetData(id);
  const Json* record = getDataWithId(id);
  if (!record) return;
  if (auto* owner = dynamic_cast<PickerDelegate*>(params_.target.get())) {
    const Json chosen = *record;  // The owner may rebuild what holds the list.
    owner->itemPickerDidChangeValue(*this, chosen);
  }
}

std::string TestPickerNode::getText() const { return input_ ? input_->text() : std::string(); }
std::string TestPickerNode::getLabelString() const { return label_->text(); }
void TestPickerNode::setLabelString(const std::string& text) { label_->setText(text); }

// With records 1 and 12, the texts "1", "12" and "123" select 1, then 12, then nothing: the id
// stays 12 while the field shows 123. Going back to "12" then counts as no change.
void TestPickerNode::handleInputChangeValue(const std::string& text) {
  if (tmpId_ == text) return;
  updateNameWithId(text);
}

void TestPickerNode::btnOnClicked() {
  // Only a number is passed on as the selection; an id that does not parse as one opens the grid
  // with no cell marked.
  const std::optional<double> typed = parseNumber(getText());
  Node* host = params_.target ? params_.target.get() : parent();
  if (!host) return;
  auto grid = create<TestPickerLayer>(TestPickerLayer::Params{
      .selectedId = typed ? Json(*typed) : Json(),
      .dataSource = params_.dataSource,
      .column = params_.column.value_or(4),
      .height = params_.height.value_or(90),
  });
  grid->setName("TestPickerLayer");
  TestPickerLayer* shown = host->addChild(std::move(grid), kGridZ);
  Weak<TestPickerLayer> handle = shown;
  // The grid may outlive the field that opened it, as it lies on another node.
  shown->setCallBack([self = Weak<TestPickerNode>(this), handle](TestLayerBase&, const Json& record) {
    if (!self) return;
    self->updateNameWithId(pickerdata::idText(getDataId(record)));
    // Checked a second time because the owner, told in the call above, may have removed the
    // picker.
    if (!self) return;
    // The grid is removed a moment later, not within the click of its own cell. It may be gone by
    // then, hence the weak handle.
    self->performWithDelay(
        [handle] {
          if (handle) handle->removeFromParent();
        },
        kGridRemovalDelay);
  });
}

TestPickerLayer::TestPickerLayer(Params params) : pickerParams_(std::move(params)) {}

std::string TestPickerLayer::getDate(const Json& record) {
  return pickerdata::firstText(record, {"date", "date_"}).value_or("");
}

std::string TestPickerLayer::getDataName(const Json& record) {
  return pickerdata::firstText(record, {"title", "title_", "name", "name_", "hallName", "hallName_", "id", "id_"})
      .value_or("错误");
}

void TestPickerLayer::cellOnClicked(const Json& record) {
  if (getCallBack()) getCallBack()(*this, record);
}

void TestPickerLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  const Size screen = contentSize();
  // At least one column: the number divides the width below, and a negative one would turn into a
  // huge size_t.
  const auto columns = static_cast<size_t>(std::max(1, pickerParams_.column));
  // At 640 wide with 4 columns, (640 - 40 + 2) / 4 - 10 = 140.5. The grid below is then 40 + 4 *
  // 150.5 = 642 wide and, being centred, reaches 1 past the screen on each side.
  cellSize_ = {(screen.width - 40 + 2) / static_cast<float>(columns) - 10, pickerParams_.height};

  std::optional<size_t> start;
  for (size_t index = 0; index < pickerParams_.dataSource.size(); ++index) {
    if (getDataId(pickerParams_.dataSource[index]) == pickerParams_.selectedId && !pickerParams_.selectedId.isNull()) {
      start = index;
      break;
    }
  }

  const GridViewLayer::Layout layout{.column = columns,
                                     .cellSize = cellSize_,
                                     .cellPaddingSize = {10, 10},
                                     .viewPadding = {.left = 20, .top = 0, .right = 20, .bottom = 20},
                                     .isFillTopDown = true,
                                     .isFillLeftRight = true,
                                     .autoEnableScroll = true,
                                     .onceUpdateCellCount = GridViewLayer::kAllAtOnce};
  const Size gridSize{40 + static_cast<float>(columns) * (cellSize_.width + 10), screen.height - 80};
  auto grid = create<GridViewLayer>(gridSize, layout, [this](size_t index) { return gridCellAtIndex(index); });
  GridViewLayer* shown = addChild(std::move(grid), 2);
  testui::placeAt(shown, {0.5, 0}, {screen.width / 2, 0});
  shown->setName("gridRecords");
  shown->setCellNumber(pickerParams_.dataSource.size());
  shown->reloadView(start, false);
}

std::unique_ptr<Node> TestPickerLayer::gridCellAtIndex(size_t index) {
  const Json& record = pickerParams_.dataSource.at(index);
  const std::string id = pickerdata::idText(getDataId(record));
  const std::string date = getDate(record);
  const std::string text =
      date.empty() ? id + "\n" + getDataName(record) : id + "\n" + date + "\n" + getDataName(record);
  // Without the null check, a record with no id would be marked whenever nothing is selected,
  // since both read as the empty text.
  const bool selected = !pickerParams_.selectedId.isNull() && id == pickerdata::idText(pickerParams_.selectedId);

  auto background = create<ColorLayer>(selected ? kSelectedCell : kCell, cellSize_);
  auto label = testui::newZyLabel(text, kCellTextSize, selected ? kWhiteColor : kBlack);
  label->setAlign(TextAlign::kCenter);
  label->setOutline(std::nullopt);
  fitInto(*label, {cellSize_.width - 2 * kCellTextInset, cellSize_.height - 2 * kCellTextInset});
  label->setPosition(cellSize_.center());
  background->addChild(std::move(label));

  auto cell = ZyButton::createWithNode(cellSize_, {.normal = std::move(background)}, /*isSwallowTouches=*/false);
  cell->setOnScale(kPressedScale);
  cell->setName("cell" + id);
  cell->onButtonClicked([this, record] { cellOnClicked(record); });
  return cell;
}

}  // namespace lumora
