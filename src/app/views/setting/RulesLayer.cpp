/*
 * Shows the game rules as a row of tabs with one scrolling text for each. init() picks the opening
 * tab, shows its text and then fills the tab grid. A click moves the selection and calls
 * showView(), which hides the other texts and shows the chosen one. getContentById() builds a text
 * on first use and keeps it in texts_, so going back to a tab finds it as it was left. Lines pass
 * from the LineFeeder through getStringFormat(), which finds their style, into the TextColumn.
 */
#include "app/views/setting/RulesLayer.h"

#include <algorithm>

#include "app/configs/TableReader.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/SettingRows.h"
#include "app/models/Managers.h"
#include "app/uikit/NodeEx.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/setting/SettingTabMenuNode.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"

namespace lumora::setting {
namespace {

constexpr Size kCellSize{150, 70};
constexpr float kCellExtraWidth = 9;
constexpr float kRowMargin = 10;
constexpr float kRowHeight = 70;
constexpr float kTextHeight = 380;
constexpr Size kTabImage{150, 48};
constexpr float kTabBelowTop = 31;
constexpr float kDefaultFontSize = 20;
constexpr std::string_view kDefaultColor = "713815";

const Table<GameRuleFormatRow>& formats() { return gTables->table<GameRuleFormatRow>("GameRuleFormatConfig"); }

}  // namespace

// Each state of the button has its own picture and its own label. The labels are created here, so
// resetData() can fill them only after this has run.
void RuleTabCell::init() {
  ZyButton::init();
  setContentSize(size_);
  setOnScale(1);
  setBackground(kNormalButtonState, newState("#btn_tab_off.png", Color::rgb(0xF8E496), labels_[0]));
  // The pale title needs a rim to stand out on the pale tab.
  labels_[0]->setOutline(TextOutline{Color::rgb(0x8A5A2B), 3});
  setBackground(kOnButtonState, newState("#btn_tab_on.png", Color::rgb(0x592800), labels_[1]));
  setBackground(kSelectedButtonState, newState("#btn_tab_on.png", Color::rgb(0x592800), labels_[2]));
}

std::unique_ptr<Node> RuleTabCell::newState(const char* image, Color color, Weak<Label>& label) const {
  auto node = create<Node>();
  node->setContentSize(size_);
  // Picture and name share this centre: in a cell 70 high it is at 39, so the picture, 48 high,
  // covers 15 to 63.
  const Vec2 at{size_.width / 2, size_.height - kTabBelowTop};
  node->add<Sprite>(image, kTabImage)->setPosition(at);
  label = node->add<Label>("", TextStyle{.size = 25, .color = color, .bold = true, .fitWidth = kTabImage.width - 16});
  label->setPosition(at);
  return node;
}

void RuleTabCell::resetData(std::optional<SettingTabData> tab) {
  data_ = std::move(tab);
  const std::string name = data_ ? data_->getName().value_or("") : "";
  // All the labels get the name, because the button may change its state at any time. Without a
  // tab or a name they are emptied.
  for (const auto& label : labels_) label->setText(name);
}

void RulesLayer::init() {
  fillScreen();
  auto root = create<Node>();
  root->setName("pnlMain");
  root->setContentSize(size_);
  root->setAnchorPoint(kAnchorCenter);
  root->setPosition(contentSize().center());
  root_ = addChild(std::move(root));
  auto* ground = root_->add<Sprite>("#alert_panel.png", size_);
  ground->setAnchorPoint({});
  // What lies beneath the page takes no touch through it.
  setBlock(*root_);

  dataSource_ = gMgr->getSettingManager().getRuleTabDataArr();
  // A given subId_ comes first, then the first tab of the list. With neither, no text is opened.
  const std::optional<int64_t> start =
      subId_ ? subId_ : (dataSource_.empty() ? std::nullopt : std::optional(dataSource_.front().getTId()));
  if (start) showView(*start);
  // Has to be set before the grid is reloaded, because gridCellAtIndex() compares with it to mark
  // the open tab.
  selectedId_ = start;
  const auto index = std::ranges::find(dataSource_, start, &SettingTabData::tid) - dataSource_.begin();

  const GridViewLayer::Layout layout{.row = 1,
                                     .cellSize = kCellSize,
                                     .cellPaddingSize = {kCellExtraWidth, 0},
                                     .viewPadding = {.left = kRowMargin, .right = kRowMargin},
                                     .isFillLeftRight = true,
                                     .autoEnableScroll = true,
                                     .onceUpdateCellCount = GridViewLayer::kAllAtOnce};
  auto grid = create<GridViewLayer>(Size{size_.width - 25, kRowHeight}, layout,
                                    [this](size_t i) { return gridCellAtIndex(i); });
  grid->setName("gridRuleTabs");
  grid->setPosition({12.5f, size_.height - kRowHeight});
  gridView_ = root_->addChild(std::move(grid));
  gridView_->setCellNumber(dataSource_.size());
  // An id that is not in the list gives an index equal to the size, such as 4 with 4 tabs, and
  // then no scroll position is set.
  if (static_cast<size_t>(index) < dataSource_.size()) gridView_->setDefaultScrollIndex(index);
  gridView_->reloadView();
  hidePanel();
}

std::unique_ptr<Node> RulesLayer::gridCellAtIndex(size_t index) {
  auto cell = create<RuleTabCell>(kCellSize);
  cell->setName("cellRule" + std::to_string(dataSource_[index].getTId()));
  cell->resetData(dataSource_[index]);
  RuleTabCell* raw = cell.get();
  cell->onButtonClicked([this, raw] { cellOnClicked(*raw); });
  // The selected cell is remembered as it is made, so that the first click has a cell to take the
  // mark from.
  if (dataSource_[index].getTId() == selectedId_) {
    markTabCell(*cell, true);
    selectedCell_ = raw;
  }
  return cell;
}

void RulesLayer::cellOnClicked(RuleTabCell& cell) {
  // On false the click ends here, and the text on display is left alone.
  if (!moveTabSelection(cell, selectedCell_, selectedId_)) return;
  if (selectedId_) showView(*selectedId_);
}

void RulesLayer::showView(int64_t tid) {
  ScrollView* view = getContentById(tid);
  // Checked before anything is hidden: a tab without a text leaves the present one visible.
  if (!view) return;
  for (auto& [id, text] : texts_) {
    if (text.view) text.view->setVisible(false);
  }
  view->setVisible(true);
  showPanel();
}

// Returns null when the tab has no row, the row names no file, or the file cannot be read.
ScrollView* RulesLayer::getContentById(int64_t tid) {
  if (const auto built = texts_.find(tid); built != texts_.end()) return built->second.view.get();
  const GameRuleTabRow* row = gTables->table<GameRuleTabRow>("GameRuleTabConfig").find(tid);
  if (!row || !row->config) return nullptr;
  auto file = runtime().files.read("txt/" + *row->config);
  if (!file) return nullptr;

  const float width = size_.width - 20;
  // Small pages get less than the full 380: one 440 high leaves 440 - 70 - 10 = 360.
  const float height = std::min(kTextHeight, size_.height - kRowHeight - kRowMargin);
  // The entry is made only after the file has been read, so a failed read leaves none behind and
  // the next click tries again.
  Text& text = texts_[tid];
  // With kDropped, a line counts only if a line feed ends it.
  text.lines.emplace(std::move(*file), LineFeeder::Tail::kDropped);
  text.view = root_->add<ScrollView>(Size{width, height});
  text.view->setName("scrollRule" + std::to_string(tid));
  text.view->setBounceEnabled(true);
  // This puts the view's top edge right at the bottom of the tab row, so any spare height is left
  // below it.
  text.view->setPosition({10, size_.height - kRowHeight - height});
  text.column = text.view->container().add<TextColumn>();
  text.column->setName("columnRule");
  text.column->setContentSize({width, 0});
  const bool done = doLoadLabel(text);
  text.view->jumpToStart();
  if (!done) {
    // Skips the action's first call, since the first batch is laid out already.
    auto skipFirst = std::make_shared<bool>(true);
    auto loader = std::make_shared<Weak<Action>>();
    // The text goes on loading while another sub-tab is shown.
    *loader = text.column->schedule(
        [this, tid, skipFirst, loader] {
          if (std::exchange(*skipFirst, false)) return;
          // The text is looked up by its id each time, and the action stops itself after the last
          // batch.
          if (doLoadLabel(texts_.at(tid))) stopAction(*loader);
        },
        0);
  }
  return text.view.get();
}

// Lays out up to kLinesAtOnce lines, each in the style its tag asks for, and returns true when the
// text has run out.
bool RulesLayer::doLoadLabel(Text& text) {
  for (int i = 0; i < kLinesAtOnce; ++i) {
    const auto line = text.lines->next();
    if (!line) break;
    // The format may be null, and its colour and size may be unset; the defaults then stand in one
    // by one.
    const auto [format, untagged] = getStringFormat(*line);
    // The table's colours are written without the "#" that is put in front here. One that does not
    // parse falls back to the default colour below.
    const auto color = Color::parse("#" + (format && format->color ? *format->color : std::string(kDefaultColor)));
    // Trimmed again, since taking out the tag can bare a blank: "<a> Rules" becomes " Rules". A
    // line with nothing but a tag ends up empty and gets the column's height for empty lines.
    text.column->pushLine(
        create<Label>(std::string(trim(untagged)),
                      TextStyle{.size = format && format->size ? static_cast<float>(*format->size) : kDefaultFontSize,
                                .color = color.value_or(Color::rgb(0x713815)),
                                .bold = format && format->bold,
                                .dimensions = {size_.width - 40, 0}}));
  }
  fitColumn(*text.view, *text.column);
  return text.lines->done();
}

// Finds the style of a line and returns it with the line freed of that style's tag. The tag may
// stand anywhere in the line.
std::pair<const GameRuleFormatRow*, std::string> RulesLayer::getStringFormat(std::string_view line) {
  const GameRuleFormatRow* chosen = nullptr;
  for (const GameRuleFormatRow& row : formats()) {
    // The first row in table order whose tag occurs wins, and only its own tag is removed. For a
    // row "a", the line "<a>Rules" gives that row and "Rules".
    if (row.contents != "text" && line.find("<" + row.contents + ">") != std::string_view::npos) {
      return {&row, replaceAll(line, "<" + row.contents + ">", "")};
    }
    // The "text" row is only remembered, as a later row may still match by its tag.
    if (row.contents == "text") chosen = &row;
  }
  // Reached by lines without another known tag. The row is null if the table has no "text" row.
  return {chosen, replaceAll(line, "<text>", "")};
}

}  // namespace lumora::setting
