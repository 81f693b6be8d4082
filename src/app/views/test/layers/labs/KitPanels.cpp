/*
 * Builds four test panels from the kit's own parts. The alert panel runs on one index: its
 * buttons, timer and picker change it, reloadData() wraps it onto a table row and resetData()
 * swaps the dialog. The toast panel drives a counter and a stored switch. The two grid panels give
 * GridViewLayer a callback that makes the cells; it finds its grid through a weak member, which
 * must therefore be set before the first reload.
 */
#include "app/views/test/layers/labs/KitPanels.h"

#include <cmath>

#include <fmt/format.h>

#include "app/configs/Tables.h"
#include "app/models/Managers.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/BlockLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/public/GridViewLayer.h"
#include "base/JsonFields.h"
#include "base/Runtime.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

/// Above the dialog on show, which lies above the backdrop.
constexpr int kAlertZ = 5;
// Higher than kAlertZ, so the strip of buttons stays on top of the dialog being shown.
constexpr int kControlZ = 11;
constexpr float kControlButtonSize = 32;

constexpr Color kCellGrey{151, 151, 151};
constexpr float kButtonCellHeight = 100;
constexpr float kButtonCellGap = 2;
constexpr float kButtonRaise = 10;
constexpr float kButtonNoteInset = 4;
constexpr float kButtonNoteSize = 18;
/// The gallery starts below the panel's title and close button.
constexpr float kGalleryTop = 70;

constexpr Size kGridCell{88, 44};
constexpr float kGridGap = 10;
constexpr float kGridIndexSize = 24;
constexpr float kGridPressedScale = 1.06f;

}  // namespace

// Alert browser.

const std::vector<AlertRow>& TestAlertLayer::getData() const { return gTables->alerts().rows(); }

int64_t TestAlertLayer::wrappedPosition(int64_t index, size_t rows) {
  if (rows == 0) return 0;
  const auto count = static_cast<int64_t>(rows);
  // The remainder of a negative number is negative or 0 in C++, so the count is added and the
  // remainder taken again. With 10 rows, index 0 gives (-1 + 10) % 10 + 1 = 10, the last row, and
  // index 11 gives 10 % 10 + 1 = 1.
  return ((index - 1) % count + count) % count + 1;
}

void TestAlertLayer::init() {
  TestLayerBase::init();
  currentController().addPlist("texture/bag.plist");
  Node* layout = addChild(getCcsViewByName("ccs/app/test/layer_test_alert"), kControlZ);
  Node& strip = view(*layout, "pnlControl");
  const struct {
    const char* name;
    const char* title;
    void (TestAlertLayer::*clicked)();
  } buttons[] = {{"btnAuto", "自动", &TestAlertLayer::autoOnClicked},
                 {"btnStop", "停止", &TestAlertLayer::stopOnClicked},
                 {"btnFront", "上一个", &TestAlertLayer::frontOnClicked},
                 {"btnNext", "下一个", &TestAlertLayer::nextOnClicked}};
  for (const auto& button : buttons) {
    ZyButton* made = replaceNode(view(strip, button.name), newButton(button.title, kControlButtonSize));
    made->setAnchorPoint(kAnchorCenter);
    // The member pointer is captured by copy, since the table of buttons is a local that is gone
    // by the time of a click.
    made->onButtonClicked([this, clicked = button.clicked] { (this->*clicked)(); });
  }

  std::vector<Json> records;
  for (const AlertRow& row : getData()) records.push_back(toJson(row));
  auto picker = create<TestPickerNode>(TestPickerNode::Params{.title = "选择弹框",
                                                              .inputWidth = 100,
                                                              .defaultText = "1",
                                                              .target = Weak<Node>(this),
                                                              .dataSource = std::move(records)});
  picker_ = replaceNode(view(strip, "nodePicker"), std::move(picker));
  picker_->setAnchorPoint({0, 0});
  reloadData();
}

// index_ itself stays unwrapped and can run below 1 or past the table; only the position used for
// the lookup is wrapped. With an empty table nothing changes.
void TestAlertLayer::reloadData() {
  const std::vector<AlertRow>& rows = getData();
  const int64_t position = wrappedPosition(index_, rows.size());
  if (position == 0) return;
  resetData(rows[static_cast<size_t>(position - 1)]);
}

void TestAlertLayer::resetData(const AlertRow& row) {
  if (picker_) picker_->resetData(pickerdata::idText(toJson(row.id)));
  // The old dialog goes first, so that at most one is on show. alert_ is still empty on the first
  // call.
  if (alert_) alert_->removeFromParent();
  auto alert = create<NormalAlertLayer>(row);
  alert->setTarget(Weak<AlertDelegate>(this, *this));
  alert_ = addChild(std::move(alert), kAlertZ);
  // Shown as it stands, without the opening animation, so that the next one can follow at once.
  alert_->stopAllActions();
  alert_->show(0);
  // The dim layer is a child with actions of its own, so it is found by type and brought to its
  // final opacity separately.
  for (const auto& child : alert_->children()) {
    if (auto* dim = dynamic_cast<BlockLayer*>(child.get())) {
      dim->stopAllActions();
      dim->show(0, kShownDimOpacity);
    }
  }
}

void TestAlertLayer::frontOnClicked() {
  --index_;
  reloadData();
}

void TestAlertLayer::nextOnClicked() {
  ++index_;
  reloadData();
}

void TestAlertLayer::autoOnClicked() {
  auto_ = true;
  autoStep();
}

// Steps at once, then books the next step. Cancelling first keeps a single timer: pressed at 0 s
// and again at 0.3 s, the step due at 0.5 s is dropped and the next comes at 0.8 s.
void TestAlertLayer::autoStep() {
  runtime().scheduler.cancelAll(autoTimer_);
  nextOnClicked();
  runtime().scheduler.after(autoTimer_, kAutoPeriod, [this] {
    if (auto_) autoStep();
  });
}

void TestAlertLayer::stopOnClicked() {
  auto_ = false;
  runtime().scheduler.cancelAll(autoTimer_);
}

void TestAlertLayer::close() {
  // The timer's callback holds a bare this, so the pending step is cancelled before the base
  // closes the panel.
  stopOnClicked();
  TestLayerBase::close();
}

// Finds the row by the text of its id. The first match wins and an unknown id leaves the dialog as
// it is. Positions count from 0 and index_ from 1, so a match at position 2 sets index_ to 3.
void TestAlertLayer::itemPickerDidChangeValue(TestPickerNode& /*picker*/, const Json& record) {
  const std::string id = pickerdata::idText(pickerdata::getDataId(record));
  const std::vector<AlertRow>& rows = getData();
  for (size_t position = 0; position < rows.size(); ++position) {
    if (pickerdata::idText(toJson(rows[position].id)) != id) continue;
    index_ = static_cast<int64_t>(position) + 1;
    reloadData();
    return;
  }
}

// Toast tester.

void TestToastLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  Node* layout = addChild(getCcsViewByName("ccs/app/test/layer_test_toast"), 1);
  const struct {
    const char* name;
    const char* title;
    void (TestToastLayer::*clicked)();
  } buttons[] = {{"btnToast", "显示Toast", &TestToastLayer::toastOnClicked},
                 {"btnMarquee", "请求跑马灯", &TestToastLayer::marqueeOnClicked},
                 {"btnDebugToast", "显示调试包Toast", &TestToastLayer::debugToastOnClicked}};
  for (const auto& button : buttons) {
    ZyButton* made = replaceNode(view(*layout, button.name), newButton(button.title, kControlButtonSize));
    made->setAnchorPoint(kAnchorCenter);
    made->onButtonClicked([this, clicked = button.clicked] { (this->*clicked)(); });
  }
  Node& place = view(*layout, "labDebugToast");
  stateLabel_ = replaceNode(place, newLabel("", kControlButtonSize, kRedColor));
  stateLabel_->setAnchorPoint(kAnchorCenter);
  showDebugToastState();
}

void TestToastLayer::toastOnClicked() {
  ++count_;
  showToast(fmt::format("角解体罗曼蒂克回归顶起回归顶起回归顶起 {}", count_));
}

void TestToastLayer::marqueeOnClicked() { gMgr->getMarqueeManager().requestMarqueeInfo(); }

// The switch lives in the stored settings, not in a member, and the label is read back from there.
// Both reads must share the default false, or an unset switch would show one state and flip from
// another.
void TestToastLayer::debugToastOnClicked() {
  setValue(kIsShowDebugToast, !getValue(kIsShowDebugToast, false));
  showDebugToastState();
}

void TestToastLayer::showDebugToastState() {
  if (stateLabel_) stateLabel_->setText(getValue(kIsShowDebugToast, false) ? "是" : "否");
}

// Button gallery.

std::string TestButtonLayer::variantTitle(const ButtonRow& row, size_t variant) {
  static constexpr const char* kTitles[] = {"购 买", "购  买", "购   买", "购    买"};
  // The titles start at variant 2, hence the offset: variant 3 takes kTitles[1], the one with two
  // spaces. Variant 1 and any number outside 1 to 5 give the row's id instead.
  if (variant <= 1 || variant > kVariants) return pickerdata::idText(toJson(row.id));
  return kTitles[variant - 2];
}

std::string TestButtonLayer::variantDescription(size_t variant) {
  static constexpr const char* kDescriptions[] = {"id", "1个空格", "2个空格", "3个空格", "4个空格"};
  return variant >= 1 && variant <= kVariants ? kDescriptions[variant - 1] : "";
}

// Twelve rows make 60 cells. Before the grid exists the rows are only stored. The cell count is
// set ahead of the reload, so that the reload works with the new number.
void TestButtonLayer::setDataSource(std::vector<ButtonRow> rows) {
  rows_ = std::move(rows);
  if (!grid_) return;
  grid_->setCellNumber(rows_.size() * kVariants);
  grid_->reloadView();
}

void TestButtonLayer::init() {
  TestLayerBase::init();
  const Size screen = contentSize();
  // Five cells and their gaps fit the screen's width; a wide style is shrunk into its cell, its note tells its size.
  const float cellWidth = (screen.width - 2 * kButtonCellGap) / static_cast<float>(kVariants) - kButtonCellGap;
  // On a screen 1004 wide a cell is 1000 / 5 - 2 = 198: five cells, four gaps and both edges then
  // take 1002.
  const GridViewLayer::Layout layout{
      .column = kVariants,
      .cellSize = {cellWidth, kButtonCellHeight},
      .cellPaddingSize = {kButtonCellGap, kButtonCellGap},
      .viewPadding = {kButtonCellGap, kButtonCellGap, kButtonCellGap, kButtonCellGap},
      .isFillTopDown = true,
  };
  const Size gallery{screen.width, screen.height - kGalleryTop};
  auto grid = create<GridViewLayer>(gallery, layout, [this](size_t index) { return gridCellAtIndex(*grid_, index); });
  grid->setAnchorPoint({0.5f, 0});
  grid->setPosition({screen.width / 2, 0});
  grid->setName("gridButtons");
  grid_ = addChild(std::move(grid), 1);
  setDataSource(gTables->BottonConfig().rows());
}

// Five neighbouring cells share one table row: index 7 is the row at position 1, variant 3. An
// index past the rows gets no cell.
std::unique_ptr<Node> TestButtonLayer::gridCellAtIndex(GridViewLayer& grid, size_t index) {
  const size_t rowIndex = index / kVariants;
  if (rowIndex >= rows_.size()) return nullptr;
  const size_t variant = index % kVariants + 1;
  const Size cellSize = grid.layout().cellSize;
  auto cell = create<ColorLayer>(kCellGrey, cellSize);
  std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithConfig(
      rows_[rowIndex], variantTitle(rows_[rowIndex], variant), std::nullopt, false);
  if (made) {
    ZyButton* button = cell->addChild(std::move(made));
    button->setAnchorPoint(kAnchorCenter);
    button->setPosition({cellSize.width / 2, cellSize.height / 2 + kButtonRaise});
    // Read before the scale is set, so the note gives the style's own size. In a cell 198 wide the
    // room is 194: a button of 388 is scaled by 0.5, one narrower than the room is left alone.
    const Size size = button->contentSize();
    const float room = cellSize.width - 2 * kButtonCellGap;
    if (size.width > room) button->setScale(room / size.width);
    Label* note = cell->addChild(
        newLabel(fmt::format("{}。宽{}, 高{}", variantDescription(variant), wholeOf<int>(std::round(size.width)),
                             wholeOf<int>(std::round(size.height))),
                 kButtonNoteSize, kBlackColor));
    note->setFitWidth(cellSize.width - 2 * kButtonCellGap);
    testui::placeAt(note, {0.5f, 0}, {cellSize.width / 2, kButtonNoteInset});
  }
  cell->setName(fmt::format("cell{}", index + 1));
  return cell;
}

// Grid tester.

void TestGridLayer::init() {
  TestLayerBase::init();
  Node* layout = addChild(getCcsViewByName("ccs/app/test/layer_test_grid"), 1);
  Node& leftBack = view(*layout, "pnlLeft");
  Node& rightBack = view(*layout, "pnlRight");
  left_ = addGrid("gridLeft", leftBack.contentSize(), leftBack.position(), 0, 3, true);
  right_ = addGrid("gridRight", rightBack.contentSize(), rightBack.position(), 3, 0, false);
}

GridViewLayer* TestGridLayer::addGrid(std::string name, Size size, Vec2 centre, size_t rows, size_t columns,
                                      bool autoScroll) {
  const GridViewLayer::Layout layout{
      .row = rows,
      .column = columns,
      .cellSize = kGridCell,
      .cellPaddingSize = {kGridGap, kGridGap},
      .viewPadding = {kGridGap, kGridGap, kGridGap, kGridGap},
      .isFillTopDown = true,
      .isFillLeftRight = true,
      .autoEnableScroll = autoScroll,
  };
  // A row count of 0 marks the left grid, so only that one may be added with 0 rows.
  const bool isLeft = rows == 0;
  auto grid = create<GridViewLayer>(size, layout, [this, isLeft](size_t index) -> std::unique_ptr<Node> {
    // Looked up at call time, since the grid does not exist yet when the callback is made. Until
    // the member is set the answer is no cell.
    GridViewLayer* owner = isLeft ? left_.get() : right_.get();
    return owner ? gridCellAtIndex(*owner, index) : nullptr;
  });
  grid->setAnchorPoint(kAnchorCenter);
  grid->setPosition(centre);
  grid->setName(std::move(name));
  // addChild() takes the grid over; the weak member is set from its result before the reload,
  // which needs it to get cells.
  GridViewLayer* added = addChild(std::move(grid), 2);
  (isLeft ? left_ : right_) = added;
  added->setCellNumber(kCells);
  // The start cell counts from 1 and the grid from 0: cell 25 is index 24.
  added->reloadView(kStartCell - 1, false);
  return added;
}

std::unique_ptr<Node> TestGridLayer::gridCellAtIndex(GridViewLayer& /*grid*/, size_t index) {
  Random& random = runtime().random;
  // Braces evaluate from left to right, so the three draws keep a fixed order. Each call draws
  // anew, so a cell built again for the same index can change colour.
  const Color background{static_cast<uint8_t>(random.between(1, 255)), static_cast<uint8_t>(random.between(1, 255)),
                         static_cast<uint8_t>(random.between(1, 255))};
  auto face = create<ColorLayer>(background, kGridCell);
  // Cells are numbered from 1, as a player counts them.
  Label* label = face->addChild(newLabel(std::to_string(index + 1), kGridIndexSize, kWhiteColor));
  testui::placeAt(label, kAnchorCenter, Rect({}, kGridCell).center());
  std::unique_ptr<ZyButton> cell =
      ButtonHelper::createScaleButton(std::move(face), kGridPressedScale, kGridCell, false);
  cell->setName(fmt::format("cell{}", index + 1));
  return cell;
}

}  // namespace lumora
