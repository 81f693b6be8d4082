/*
 * Puts up the login help, with question tabs on the left and the chosen answer on the right. The
 * dialog's init creates the panel and the menu from the same entries and makes itself the menu's
 * target. A tap on a tab moves the mark inside the menu, which then tells the dialog, and the
 * dialog has the panel show that id. The panel builds an answer view on first use, fills it one
 * item a tick and afterwards only shows or hides it. The service button takes the same way through
 * the dialog to the current controller.
 */
#include "app/views/alert/loginhelp/LoginHelpAlertLayer.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/uikit/Application.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/TextViews.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/alert/loginhelp/HelpAnswer.h"
#include "app/views/public/AlertFrameNode.h"
#include "app/views/public/GridViewLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

/// Taller than the frame's body by the roof, which holds the title.
constexpr Size kRootSize{958, 660};
constexpr Size kMenuSize{340, 454};
/// The dialog is drawn for a wider screen than a phone held upright, so it shrinks to leave this much either side.
constexpr float kScreenMargin = 8;
constexpr float kContentBottom = 30;
// Left edge 22, column 340, gap 6 and panel 574 end at x 942, within the root's 958.
constexpr float kContentLeft = 22;
constexpr float kContentGap = 6;

constexpr float kTabTitleSize = 22;
constexpr float kQuestionCutSize = 25;
constexpr float kQuestionWidth = 325;
constexpr float kTabTitleLeft = 24;
constexpr float kNormalTabNarrower = 20;
constexpr Color kTabTitleColor{89, 40, 0};

// The slot is 70 high but a tab is 90, so neighbouring tabs overlap.
constexpr float kCellHeight = 70;
constexpr float kCellGap = 5;
constexpr float kListMargin = 10;
constexpr float kFootHeight = 66;
/// Touches that miss the column by this little still do not reach what lies below.
constexpr float kTouchMargin = 12;
constexpr float kServiceScale = 1.06f;
constexpr float kServiceIconSide = 56;

constexpr float kAnswerInsetX = 20;
constexpr float kAnswerInsetY = 10;

/// The height that a placed item adds.
float heightOf(const HelpAnswerItem& item, const Node& node) {
  // A picture counts with the height its entry declares, not with one measured from the sprite.
  if (const auto* image = std::get_if<HelpAnswerImage>(&item)) return image->height;
  if (const auto* gap = std::get_if<HelpAnswerSpace>(&item)) return gap->space;
  // Only a text gets here. Its height depends on how the label wrapped, which is why the node must
  // exist first.
  return node.contentSize().height;
}

// Makes the node but does not place it; the caller sets anchor and position. A text is given the
// full width and a height of 0, so its height follows from its lines.
std::unique_ptr<Node> nodeOf(const HelpAnswerItem& item, float width) {
  if (const auto* text = std::get_if<HelpAnswerText>(&item)) {
    return create<Label>(
        text->text,
        TextStyle{.size = text->size, .color = text->color, .align = text->align, .dimensions = {width, 0}});
  }
  if (const auto* image = std::get_if<HelpAnswerImage>(&item)) {
    return create<Sprite>(image->image, Size{image->width, image->height});
  }
  auto gap = create<Node>();
  // std::get would throw for another kind, but the two returns above leave only the gap.
  gap->setContentSize({width, std::get<HelpAnswerSpace>(item).space});
  return gap;
}

/// An answer in the making: its items, and how many of them have been placed.
struct AnswerBuild {
  std::vector<HelpAnswerItem> items;
  // Each node with the height it takes up. The size of this list is also the index of the next
  // item to place.
  std::vector<std::pair<Weak<Node>, float>> placed;
};

}  // namespace

// The question tab.

void LoginHelpTabCell::init() {
  ZyButton::init();
  setContentSize(kSize);
  setOnScale(1);
  // The resting tab is 330.4 wide against 350.4 for the other two states, so the chosen one stands
  // out to the side.
  setBackground(kNormalButtonState,
                create<Sprite>("#btn_tab_2_normal.png", Size{kSize.width - kNormalTabNarrower, kSize.height}));
  setBackground(kOnButtonState, create<Sprite>("#btn_tab_2_on.png", kSize));
  setBackground(kSelectedButtonState, create<Sprite>("#btn_tab_2_on.png", kSize));
  title_ = addChild(newTitleLabel(), 1);
}

std::unique_ptr<Label> LoginHelpTabCell::newTitleLabel() {
  auto title = create<Label>("", TextStyle{.size = kTabTitleSize, .color = kTabTitleColor});
  title->setName("labTitle");
  // Anchored at its left middle, so the text starts at the same x whatever its length.
  title->setAnchorPoint({0, 0.5f});
  title->setPosition({kTabTitleLeft, kSize.height / 2});
  return title;
}

void LoginHelpTabCell::resetData(const LoginHelpData& entry) {
  // The whole entry is kept, since the menu reads the id from the cell when it is tapped.
  data_ = entry;
  title_->setText(getNicknameLabelString(kQuestionWidth, entry.question, kQuestionCutSize));
}

// The answer area.

void LoginHelpPanel::init() {
  setContentSize(kSize);
  setAnchorPoint({0, 0});
  add<Sprite>("#alert_bg_gradual_12.png", kSize)->setAnchorPoint({0, 0});
}

ScrollView* LoginHelpPanel::getView(int tabId) const {
  const auto found = views_.find(tabId);
  // Null means that no view has been built for this id.
  return found == views_.end() ? nullptr : found->second.get();
}

void LoginHelpPanel::updateView(int tabId) {
  // Choosing the shown tab again changes nothing, even when its id has no entry.
  if (shownId_ == tabId) return;
  // The old view stays in the tree, so it must also stop taking touches and drop behind the new
  // one. There is none on the first call, or after an id without an entry.
  if (ScrollView* shown = shownId_ ? getView(*shownId_) : nullptr) {
    shown->setVisible(false);
    shown->setTouchEnabled(false);
    shown->setZOrder(0);
  }
  // Set before the lookup, so an id without an entry still replaces the old answer and leaves the
  // area blank.
  shownId_ = tabId;
  if (ScrollView* built = getView(tabId)) {
    built->setVisible(true);
    built->setTouchEnabled(true);
    built->setZOrder(1);
    return;
  }
  const auto entry = std::ranges::find(textData_, tabId, &LoginHelpData::id);
  if (entry == textData_.end()) return;
  ScrollView* view = addChild(newViewNode(entry->answer), 1);
  view->setName("answer" + std::to_string(tabId));
  view->setAnchorPoint({0, 0});
  view->setPosition({kAnswerInsetX, kAnswerInsetY});
  // The panel's tree owns the view; the map holds only a weak reference for finding it again.
  views_[tabId] = view;
}

std::unique_ptr<ScrollView> LoginHelpPanel::newViewNode(const std::string& answer) {
  // The insets leave 534 by 454 of the 574 by 474 panel.
  const Size area{kSize.width - 2 * kAnswerInsetX, kSize.height - 2 * kAnswerInsetY};
  auto view = create<ScrollView>(area);
  view->setBounceEnabled(true);
  view->setInnerSize(area);
  auto items = readHelpAnswer(answer);
  // An unreadable or empty answer stays a blank view. The step below relies on this, as it takes
  // an item without checking that there is one.
  if (!items || items->empty()) return view;

  // One item a frame, so that a long answer with many pictures never holds a frame up.
  auto build = std::make_shared<AnswerBuild>(AnswerBuild{std::move(*items), {}});
  // The steps run after this function has returned, so they share ownership of the build and refer
  // to the view they are scheduled on.
  ScrollView& scroll = *view;
  scroll.schedule(
      [&scroll, build, area] {
        const HelpAnswerItem& item = build->items[build->placed.size()];
        Node* node = scroll.container().addChild(nodeOf(item, area.width));
        build->placed.emplace_back(node, heightOf(item, *node));

        // Positions count from the bottom, so each new item can move all earlier ones and the
        // whole stack is laid out again. Heights 100 and 300 fit into 454 and get tops 454 and
        // 354; a third of 200 makes the inner height 600 and the tops 600, 500 and 200.
        float total = 0;
        for (const auto& [placed, height] : build->placed) total += height;
        // Never lower than the view, so that a short answer sits at the top instead of the bottom.
        const float inner = std::max(total, area.height);
        scroll.setInnerSize({area.width, inner});
        float top = inner;
        for (const auto& [placed, height] : build->placed) {
          placed->setAnchorPoint({0.5f, 1});
          placed->setPosition({area.width / 2, top});
          top -= height;
        }
        // Ends the schedule with the last item; one more step would index past the end of items.
        if (build->placed.size() == build->items.size()) scroll.stopAllActions();
      },
      0);
  return view;
}

// The question column.

void LoginHelpTabMenuNode::init() {
  setContentSize(size_);
  setAnchorPoint({0, 0});
  add<Sprite>("#alert_bg_block_36.png", size_)->setAnchorPoint({0, 0});
  auto* foot = add<Sprite>("#alert_title_small.png", Size{size_.width - 16, kFootHeight - 14});
  // The strip and the service button share this centre, half-way up the foot.
  foot->setPosition({size_.width / 2, kFootHeight / 2});

  auto kefu = ButtonHelper::createScaleButton(
      create<Sprite>("#public_topbar_kefu.png", Size{kServiceIconSide, kServiceIconSide}), kServiceScale);
  kefu->setName("btnKefu");
  kefu->setPosition({size_.width / 2, kFootHeight / 2});
  kefu->onButtonClicked([this] { kefuOnClicked(); });
  kefu_ = addChild(std::move(kefu), 2);

  // The margin round the column swallows touches too.
  auto guard = create<Node>();
  // For a column of 340 by 454 the guard is 364 by 478, so it reaches 12 beyond each edge.
  guard->setContentSize({size_.width + 2 * kTouchMargin, size_.height + 2 * kTouchMargin});
  guard->setPosition({-kTouchMargin, -kTouchMargin});
  setBlock(*addChild(std::move(guard), -1));
}

void LoginHelpTabMenuNode::reloadListView() {
  if (listView_) listView_->removeFromParent();
  // The marked cell belonged to the old list. gridCellAtIndex sets it again when it builds the
  // cell with the selected id.
  selectedTabCell_ = nullptr;
  const GridViewLayer::Layout layout{.column = 1,
                                     .cellSize = {LoginHelpTabCell::kSize.width, kCellHeight},
                                     .cellPaddingSize = {0, kCellGap},
                                     .viewPadding = {0, kListMargin, 0, kListMargin},
                                     .isFillTopDown = true,
                                     .onceUpdateCellCount = GridViewLayer::kAllAtOnce};
  // The list gets what the foot leaves: 454 - 66 = 388 for the dialog's menu.
  const Size viewSize{LoginHelpTabCell::kSize.width, size_.height - kFootHeight};
  // The grid counts from 0 and gridCellAtIndex from 1.
  auto* list = add<GridViewLayer>(viewSize, layout, [this](size_t index) { return gridCellAtIndex(index + 1); });
  list->setName("listTabs");
  list->setAnchorPoint({0, 0});
  list->setPosition({0, kFootHeight});
  list->setCellNumber(dataSource_.size());
  const auto selected = std::ranges::find(dataSource_, selectedTabId_, &LoginHelpData::id);
  // Done only for an id found in the data, and before the reload that builds the list.
  if (selected != dataSource_.end()) list->setDefaultScrollIndex(selected - dataSource_.begin());
  list->reloadView();
  listView_ = list;
}

std::unique_ptr<Node> LoginHelpTabMenuNode::gridCellAtIndex(size_t index) {
  auto cell = create<LoginHelpTabCell>();
  // An index of 0 would wrap round here, and at() would throw instead of reading outside the
  // entries.
  const LoginHelpData& entry = dataSource_.at(index - 1);
  cell->setName("tab" + std::to_string(entry.id));
  cell->resetData(entry);
  // The cell is handed over by pointer on return, so the object stays where it is and the
  // callback's reference still fits.
  LoginHelpTabCell& built = *cell;
  cell->onButtonClicked([this, &built] { cellOnClicked(built); });
  if (entry.id == selectedTabId_) {
    markSelected(built, true);
    selectedTabCell_ = &built;
  }
  return cell;
}

void LoginHelpTabMenuNode::markSelected(LoginHelpTabCell& cell, bool selected) {
  cell.setSelected(selected);
  // A tab is taller than its slot, so the chosen one lies over its neighbours.
  cell.setZOrder(selected ? 1 : 0);
}

void LoginHelpTabMenuNode::cellOnClicked(LoginHelpTabCell& cell) {
  // A cell without an entry, or the one already chosen, causes no change and no message to the
  // target.
  if (!cell.getData() || cell.getData()->id == selectedTabId_) return;
  // The old cell is unmarked while selectedTabCell_ still points to it. The id is updated before
  // the target hears of the choice, so a target that asks the menu gets the new one.
  if (selectedTabCell_) markSelected(*selectedTabCell_, false);
  markSelected(cell, true);
  selectedTabCell_ = &cell;
  selectedTabId_ = cell.getData()->id;
  if (target_) target_->tabMenuDidSelectedTab(*this, *cell.getData());
}

void LoginHelpTabMenuNode::kefuOnClicked() {
  if (target_ && kefu_) target_->feedbackAlertDidClickedCallService(*this, *kefu_);
}

// The dialog.

void LoginHelpAlertLayer::init() {
  addBlockLayer();
  setEnableOutside(true);
  setEnableBackKeyToClose(true);
  currentController().addPlist("texture/home.plist");

  auto root = create<Node>();
  root->setName("pnlMain");
  root->setContentSize(kRootSize);
  root->setAnchorPoint(kAnchorCenter);
  root->setPosition(contentSize().center());
  root->setAnchoring({.position = kAnchorCenter});
  // Only ever shrinks: a width of 750 gives (750 - 16) / 958, about 0.77, and from 974 upwards the
  // scale is 1.
  root->setScale(std::min(1.f, (contentSize().width - 2 * kScreenMargin) / kRootSize.width));
  Node& content = setRootNode(std::move(root));

  auto* frame = content.add<AlertFrameNode>(AlertFrameNode::Params{
      .frameSize = kRootSize, .title = "帮助", .showCloseNode = true, .frameNodeDidClickedClose = [this] {
        frameNodeDidClickedClose();
      }});
  frame->setName("frame");
  frame->setAnchorPoint({0, 0});
  frameNode_ = frame;

  const std::vector<LoginHelpData>& entries = gMgr->getLoginHelpManager().getLoginHelpDict();
  auto* panel = content.add<LoginHelpPanel>(entries);
  panel->setName("panelAnswer");
  // The panel starts at x 368 and y 20. Its inset of 10 then puts the lower edge of the answer at
  // 30, level with the column's.
  panel->setPosition({kContentLeft + kMenuSize.width + kContentGap, kContentBottom - kAnswerInsetY});
  // The same id is given to the menu below. Building the list marks a tab but does not tell the
  // target, so the panel has to be set here.
  panel->updateView(1);
  panel_ = panel;

  auto* menu = content.add<LoginHelpTabMenuNode>(kMenuSize);
  menu->setName("menuTabs");
  menu->setPosition({kContentLeft, kContentBottom});
  menu->setTarget(this);
  menu->setSelectedTabId(1);
  menu->setDataSource(entries);
  // Comes after the data and the selected id, because the list is built from both.
  menu->reloadListView();
  tabMenu_ = menu;
}

void LoginHelpAlertLayer::tabMenuDidSelectedTab(LoginHelpTabMenuNode& /*menu*/, const LoginHelpData& entry) {
  if (panel_) panel_->updateView(entry.id);
}

void LoginHelpAlertLayer::feedbackAlertDidClickedCallService(LoginHelpTabMenuNode& /*menu*/, Node& /*button*/) {
  // A controller that does not implement the delegate gives null, and the tap has no effect.
  if (auto* handler = dynamic_cast<CallServiceDelegate*>(&currentController())) {
    handler->feedbackAlertDidClickedCallService(*this);
  }
}

Weak<LoginHelpAlertLayer> showLoginHelpAlertLayer() { return showAlert<LoginHelpAlertLayer>(); }

}  // namespace lumora
