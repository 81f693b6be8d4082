/*
 * Shows the items of an award in a full-screen dialog, where they fly out of the title one after
 * another. The places of all cells are worked out first, because the panel size that results
 * decides where the title and the confirm button go. The title effects then run on fixed delays,
 * and the cells are created only when their flight begins. Confirming and closing both announce
 * the end of the dialog and then leave the hiding to the target, or hide it directly when there is
 * none.
 */
#include "app/views/legacy/GainAwardAlertLayer.h"

#include <algorithm>

#include "app/configs/Item.h"
#include "app/uikit/Application.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/ResourceNames.h"
#include "app/utils/Utils.h"
#include "app/views/legacy/SparkEffect.h"
#include "app/views/public/ItemNode.h"
#include "base/JsonFields.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

constexpr float kCellSide = 120;
constexpr float kGapAcross = 35;
constexpr float kGapDown = 30;
constexpr int kMostRows = 2;
constexpr int kAcrossAlone = 5;
constexpr int kAcrossBeside = 2;
/// More than this go into a scroll view of two rows.
constexpr size_t kMostUnscrolled = 8;
constexpr Size kScrollSize{690, 320};
constexpr float kPanelBelowCentre = 60;
constexpr float kTitleAbovePanel = 200;
constexpr float kTitleBelowTop = 70;
constexpr float kButtonBelowPanel = 60;
/// The names under the bottom row, and half the button.
constexpr float kNamesHeight = 40;
constexpr float kHalfButton = 42;
constexpr int kDimOpacity = 190;
constexpr float kButtonAboveBottom = 90;
constexpr float kListsApart = 80;
constexpr float kShakeStrength = 45;
constexpr double kShakeSeconds = 0.05;
// A cell lands 0.15 seconds after it shows up, before the next one appears. The glow in flyOut
// waits for the interval less the flight plus 0.1, so a flight above 0.35 would make that delay
// negative.
constexpr double kCellInterval = 0.25;
constexpr double kCellFlight = 0.15;

// Gives a cell's centre, measured from the middle of the grid, row by row from the top left. For
// index 5 in 4 columns and 2 rows, the grid is 585 by 270 and the cell is in row 1, column 1, at
// (-77.5, -75).
Vec2 gridPlace(int index, int columns, int rows) {
  const int row = index / columns;
  const int column = index % columns;
  const float width = columns * kCellSide + (columns - 1) * kGapAcross;
  const float height = rows * kCellSide + (rows - 1) * kGapDown;
  return {-width / 2 + kCellSide / 2 + column * (kCellSide + kGapAcross),
          height / 2 - kCellSide / 2 - row * (kCellSide + kGapDown)};
}

// Gaps count only between cells, so 4 columns and 2 rows make 585 by 270. Zero columns give a
// width of -35, so the size of an empty list must not go into a sum.
Size gridSize(int columns, int rows) {
  return {columns * kCellSide + (columns - 1) * kGapAcross, rows * kCellSide + (rows - 1) * kGapDown};
}

// Diamonds and gold have fixed names here, whatever name the item carries; another item without a
// name gets an empty label.
std::string nameOf(const ItemData& item) {
  if (item.id == static_cast<int64_t>(ItemId::kDiamond)) return "钻石";
  if (item.id == static_cast<int64_t>(ItemId::kGold)) return "金币";
  return item.name.value_or("");
}

std::optional<std::string> currencyPicture(const ItemData& item) {
  const auto id = static_cast<ItemId>(item.id);
  if (id != ItemId::kGold && id != ItemId::kDiamond) return std::nullopt;
  return "#" + getItemIcon(id);
}

void shake() {
  // The controller is asked for only while `app` is set; otherwise nothing shakes.
  if (ControllerBase* controller = app ? &currentController() : nullptr) {
    controller->shakeAction(kShakeStrength, kShakeSeconds);
  }
}

}  // namespace

// A target that overrides either callback must hide the dialog itself, since the layer leaves that
// to it.
void GainAwardAlertDelegate::gainAwardAlertDidClickedConfirm(GainAwardAlertLayer& alert) { alert.hide(); }
void GainAwardAlertDelegate::gainAwardAlertDidClickedClose(GainAwardAlertLayer& alert) { alert.hide(); }

GainAwardAlertLayer::GainAwardAlertLayer(const Json& award) : GainAwardAlertLayer(AwardData::create(award)) {}

GainAwardAlertLayer::GainAwardAlertLayer(std::optional<AwardData> award)
    : AlertLayerBase(AlertId::kGainAward), data_(std::move(award)) {}

void GainAwardAlertLayer::init() {
  currentController().addPlist("anims/anim_item_gain.plist");
  BlockLayer& block = addBlockLayer();
  // Twice the screen, so that the shake never bares an edge.
  block.setScale(2);
  block.setPosition({-contentSize().width / 2, -contentSize().height / 2});
  const Size screen = contentSize();
  Node& content = setRootNode(create<Node>());
  content.setContentSize(screen);

  Node* panel = content.add<Node>();
  // layOutItems reaches the panel through this field, so it is set before the call.
  panel_ = panel;
  panel->setPosition({screen.width / 2, screen.height / 2 - kPanelBelowCentre});
  const std::vector<Cell> cells = layOutItems();
  // On a screen 1136 high, one row of cells makes a panel 120 high centred at 508. Its top is then
  // 568 and the title stands at 768; its bottom with the names is 408 and the button stands at
  // 306. On low screens the limits keep the title 70 below the top edge and the button 90 above
  // the bottom one.
  const float panelTop = panel->position().y + panel->contentSize().height / 2;
  const float panelBottom = panel->position().y - panel->contentSize().height / 2 - kNamesHeight;
  titlePos_ = {screen.width / 2, std::min(panelTop + kTitleAbovePanel, screen.height - kTitleBelowTop)};

  auto button = ButtonHelper::createButtonWithType(kNewYellowButton, "确  定");
  confirmBtn_ = content.addChild(std::move(button));
  confirmBtn_->setName("btnConfirm");
  confirmBtn_->setPosition(
      {screen.width / 2, std::max(panelBottom - kButtonBelowPanel - kHalfButton, kButtonAboveBottom)});
  confirmBtn_->onButtonClicked([this] { confirmOnClicked(); });
  // The button appears after one second, just as the first cell does: 0.5 here, 0.25 in flyOut and
  // 0.25 for the first cell. With many items it can be pressed while later cells are still to
  // come.
  confirmBtn_->setVisible(false);
  confirmBtn_->runAction(act::sequence(act::delay(1), act::show()));

  shake();
  runEntrance();
  // The lambda holds its own copy of the cells, because the local list is gone when the delay
  // ends.
  performWithDelay([this, cells] { flyOut(cells); }, 0.5);
  playEffect("get_goods_heavy");
}

void GainAwardAlertLayer::show(double /*delay*/) {
  // Only the block layer is dimmed, and the delay is ignored; the content has its own timing in
  // runEntrance.
  if (getBlockLayer()) getBlockLayer()->show(0, kDimOpacity);
}

// The steps follow one clock: the ribbon appears at 0.11 seconds and has shrunk into place at
// 0.15, when the first sparks and a second shake come. The glow starts at 0.32, the lettering
// drops in from 0.45 to 0.55, and the last sparks follow at 0.6. Changing one delay means moving
// those that answer it.
void GainAwardAlertLayer::runEntrance() {
  Node& content = *getRootNode();
  const Vec2 title = titlePos_;

  auto* ribbon = content.add<Sprite>("#anim_item_gain_bg.png");
  ribbon->setPosition(title - Vec2(0, 30));
  ribbon->setVisible(false);
  // The steps of zero length set the large scale and half opacity while the ribbon is still
  // hidden, so it is never seen at its normal size first.
  ribbon->runAction(act::sequence(act::delay(0.11), act::scaleTo(0, 2.5f), act::fadeTo(0, 128), act::show(),
                                  act::parallel(act::scaleTo(0.04, 1), act::fadeTo(0.04, 255))));

  addSparks(title + Vec2(0, 50), 0.15);
  performWithDelay(shake, 0.15);

  auto* glow = content.add<Sprite>("#anim_item_gain_glow.png");
  glow->setPosition(title);
  glow->setVisible(false);
  glow->setZOrder(-1);
  glow->runAction(act::sequence(act::delay(0.32), act::fadeTo(0, 0), act::show(), act::fadeIn(0.2)));

  auto* lettering = content.add<Sprite>("#anim_item_gain_title.png");
  lettering->setName("spriteTitle");
  lettering->setPosition(title + Vec2(0, 150));
  lettering->setVisible(false);
  lettering->runAction(act::sequence(act::delay(0.45), act::show(), act::moveTo(0.1, title)));

  addSparks(title, 0.6);
}

void GainAwardAlertLayer::addSparks(Vec2 at, double delay) {
  constexpr float kApart = 60;
  performWithDelay(
      [this, at] {
        // Two bursts, 60 to the left and 60 to the right of the given point.
        for (const float side : {-kApart, kApart}) {
          auto* burst = getRootNode()->add<SparkEffect>(SparkParams{.lifeTime = 0.08,
                                                                    .emitRadius = 80,
                                                                    .emitMax = 20,
                                                                    .emitLife = 0.3,
                                                                    .particleSpeed = 1000,
                                                                    .particleOpacityVariance = 1,
                                                                    .setParticleFunction = [](Sprite& spark) {
                                                                      spark.setScale({0.75f, 1.5f});
                                                                    }});
          burst->setPosition(at + Vec2(side, 0));
        }
      },
      delay);
}

// Settles the places and the panel size but creates no cells; flyOut does that from the returned
// list. There are three layouts: one that scrolls, two lists side by side, and a single centred
// list. Without an award the list is empty and the panel keeps its size.
std::vector<GainAwardAlertLayer::Cell> GainAwardAlertLayer::layOutItems() {
  std::vector<Cell> cells;
  if (!data_) return cells;
  const std::vector<ItemData> items = data_->getNormalItemDataArr();
  const std::vector<ItemData>& vipItems = data_->vipItems;
  Node& panel = *panel_;
  Node* layer = panel.add<Node>();
  cellLayer_ = layer;

  const bool beside = !items.empty() && !vipItems.empty();
  const size_t total = items.size() + vipItems.size();
  // Side by side each list has two columns of two rows; a longer one scrolls like a crowd.
  constexpr size_t mostBeside = size_t{kAcrossBeside} * kMostRows;
  // Eight items of one kind still fit without scrolling and nine do not. With both kinds, 4 and 4
  // stand side by side, but 3 and 5 scroll, because 5 is more than the four cells of one side.
  if (total > kMostUnscrolled || (beside && std::max(items.size(), vipItems.size()) > mostBeside)) {
    // Two rows that scroll sideways, the nobility items after the others.
    const auto columnsOf = [](size_t count) { return static_cast<int>((count + 1) / 2); };
    const Size left = gridSize(columnsOf(items.size()), kMostRows);
    const Size right = gridSize(columnsOf(vipItems.size()), kMostRows);
    // The divider gap counts only when both lists have items, and an empty list's negative width
    // is left out.
    const float width = beside ? left.width + kListsApart + right.width : items.empty() ? right.width : left.width;
    auto* scroll = panel.add<ScrollView>(kScrollSize, ScrollView::Direction::kHorizontal);
    scroll->setName("scrollItems");
    scroll->setPosition({-kScrollSize.width / 2, -kScrollSize.height / 2});
    scroll->setInnerSize({std::max(width + kGapAcross, kScrollSize.width), kScrollSize.height});
    // The plain layer is dropped and cellLayer_ now points into the scroll view, so that flyOut
    // adds the cells where they scroll along.
    layer->removeFromParent();
    cellLayer_ = &scroll->container();
    // Centres the rows in the inner area. Nine items make 5 columns, 740 wide; the inner width is
    // 775 and the rows start at 17.5. Narrower rows are centred in the full 690.
    const float start = (scroll->innerSize().width - width) / 2;
    const auto addList = [&](const std::vector<ItemData>& list, float centreX) {
      for (size_t i = 0; i < list.size(); ++i) {
        const Vec2 place = gridPlace(static_cast<int>(i), columnsOf(list.size()), kMostRows);
        // gridPlace measures from the middle of a grid, while the container counts from its lower
        // left corner, so half the height is added.
        cells.push_back({list[i], place + Vec2(centreX, kScrollSize.height / 2)});
      }
    };
    addList(items, start + left.width / 2);
    const float rightX = beside ? start + left.width + kListsApart + right.width / 2 : start + right.width / 2;
    addList(vipItems, rightX);
    if (beside) {
      addListDivider(scroll->container(), start + left.width + kListsApart / 2, right.height, kScrollSize.height / 2);
      // The caption stands above the scrolling rows, over the nobility list where it starts, or at the edge.
      const float captionX = std::min(rightX - kScrollSize.width / 2, kScrollSize.width / 2 - kCellSide / 2);
      // The caption belongs to the panel and does not scroll. With 2 and 7 items the nobility list
      // is centred at 510 in the container, which puts the caption at 165; with 9 and 9 it would
      // be at 862.5 and is held at 285.
      addNobilityTitle(panel, {captionX, kScrollSize.height / 2 + 30});
    }
    panel.setContentSize(kScrollSize);
  } else if (beside) {
    const GridShape left = BestRowAndColumn(kAcrossBeside, static_cast<int>(items.size()));
    const GridShape right = BestRowAndColumn(kAcrossBeside, static_cast<int>(vipItems.size()));
    // Both lists use the same number of rows. gridPlace centres a grid by its rows, so different
    // counts would put the two top rows at different heights.
    const int rows = std::min(kMostRows, std::max(left.rows, right.rows));
    const Size leftSize = gridSize(left.columns, rows);
    const Size rightSize = gridSize(right.columns, rows);
    const float leftX = -(leftSize.width + kListsApart) / 2 - (rightSize.width - leftSize.width) / 4;
    const float rightX = leftX + leftSize.width / 2 + kListsApart + rightSize.width / 2;
    for (size_t i = 0; i < items.size(); ++i) {
      cells.push_back({items[i], gridPlace(static_cast<int>(i), left.columns, rows) + Vec2(leftX, 0)});
    }
    for (size_t i = 0; i < vipItems.size(); ++i) {
      cells.push_back({vipItems[i], gridPlace(static_cast<int>(i), right.columns, rows) + Vec2(rightX, 0)});
    }
    panel.setContentSize({leftSize.width + kListsApart + rightSize.width, leftSize.height});
    // Here the middle is 0, because places in the panel are measured from its centre and not from
    // a corner as in the scroll view.
    addListDivider(panel, leftX + leftSize.width / 2 + kListsApart / 2, leftSize.height, 0);
    addNobilityTitle(panel, {rightX, leftSize.height / 2 + 70});
  } else {
    // At most one of the lists has items here; if neither has, the loop adds nothing.
    const auto& list = items.empty() ? vipItems : items;
    const GridShape grid = BestRowAndColumn(kAcrossAlone, static_cast<int>(list.size()));
    const int rows = std::min(kMostRows, grid.rows);
    for (size_t i = 0; i < list.size(); ++i)
      cells.push_back({list[i], gridPlace(static_cast<int>(i), grid.columns, rows)});
    panel.setContentSize(gridSize(grid.columns, rows));
  }

  // Rules above and below the panel.
  const Size size = panel.contentSize();
  // For one row, 120 high, the rules stand at 155 and -122. The upper one leaves room for the item
  // titles and the nobility caption, the lower one for the names.
  for (const float y : {size.height / 2 + 95, -size.height / 2 - kNamesHeight - 22}) {
    auto* rule = panel.add<Sprite>("#alert_divider.png", Size{std::min(size.width + 120, 680.f), 12});
    rule->setPositionY(y);
    rule->setOpacity(0);
    rule->runAction(act::fadeIn(0.2));
  }
  return cells;
}

// The line between the two lists, and the title of the nobility list.
void GainAwardAlertLayer::addListDivider(Node& layer, float dividerX, float height, float middleY) {
  // The sprite is stretched sideways to the wanted height and then turned by 90 degrees, so its
  // length becomes the height of the line.
  auto* divider = layer.add<Sprite>("#alert_divider.png", Size{height, 12});
  divider->setRotation(90);
  divider->setPosition({dividerX, middleY});
  divider->setOpacity(0);
  divider->runAction(act::fadeIn(0.2));
}

void GainAwardAlertLayer::addNobilityTitle(Node& layer, Vec2 at) {
  auto* caption = layer.add<Label>(
      "贵族奖励",
      TextStyle{.size = 26, .color = Color::rgb(0xffe070), .bold = true, .outline = TextOutline{{92, 40, 16}, 3}});
  caption->setName("labNobility");
  caption->setPosition(at);
}

std::unique_ptr<Node> GainAwardAlertLayer::createCell(const ItemData& item) const {
  auto cell = create<ItemNode>(item, true);
  // The currencies have pictures of their own, which stand in until the catalogue's icon arrives.
  if (const auto picture = currencyPicture(item)) {
    cell->setDefaultImage(*picture);
    cell->resetData(item);
  }
  // The text may be 155 wide, which is the distance between the centres of two neighbouring cells,
  // so long names shrink before they meet.
  auto* name = cell->add<Label>(
      nameOf(item), TextStyle{.size = 20, .outline = TextOutline{{74, 44, 34}, 2}, .fitWidth = kCellSide + 35});
  name->setName("labName");
  name->setPosition({kCellSide / 2, -16});
  if (item.title && !item.title->empty()) {
    auto* title = cell->add<Label>(*item.title, TextStyle{.size = 20,
                                                          .color = Color::rgb(0xffe070),
                                                          .outline = TextOutline{{74, 44, 34}, 2},
                                                          .fitWidth = kCellSide + 35});
    title->setPosition({kCellSide / 2, kCellSide + 16});
  }
  return cell;
}

void GainAwardAlertLayer::flyOut(std::vector<Cell> cells) {
  performWithDelay(
      [this, cells = std::move(cells)] {
        // The layers are held weakly and may be gone when the delay ends.
        if (!cellLayer_ || !panel_) return;
        Node& layer = *cellLayer_;
        // The title position belongs to the root node, but the cells live in the panel's layer or
        // in the scroll container. Going through world coordinates at this moment also allows for
        // a container that has been scrolled meanwhile.
        const Vec2 from = layer.toLocal(getRootNode()->toWorld(titlePos_));
        Weak<Sprite> lastGlow;
        // Counting from 1 makes the first cell wait one interval too, and gives it the name
        // "cellItem1".
        for (size_t k = 1; k <= cells.size(); ++k) {
          const Cell& cell = cells[k - 1];
          Node* node = layer.addChild(createCell(cell.item));
          node->setName("cellItem" + std::to_string(k));
          node->setPosition(from);
          node->setScale(0);
          node->setVisible(false);
          const double showsAt = static_cast<double>(k) * kCellInterval;
          // The cell is made transparent before it is shown, then flies, grows and makes three
          // full turns at once. Cell 3 shows up after 0.75 seconds and lands at 0.9.
          node->runAction(
              act::sequence(act::delay(showsAt), act::fadeTo(0, 0), act::show(),
                            act::parallel(act::moveTo(kCellFlight, cell.place), act::rotateTo(kCellFlight, 1080),
                                          act::scaleTo(kCellFlight, 1), act::fadeIn(0.1))));
          auto* glow = layer.add<Sprite>("#public_light_glow.png");
          glow->setPosition(cell.place);
          glow->setZOrder(-1);
          glow->setVisible(false);
          // It fades 0.1 s after the next cell shows up.
          glow->runAction(act::sequence(act::delay(showsAt + kCellFlight), act::show(),
                                        act::delay(kCellInterval - kCellFlight + 0.1), act::fadeOut(0.2),
                                        act::removeSelf()));
        }
      },
      kCellInterval);
}

void GainAwardAlertLayer::confirmOnClicked() {
  // The message goes out before the target is called, here and in close(), so listeners hear of
  // the end whichever way is taken and whatever the target does.
  sendMsg(EVENT_GAIN_AWARD_ALERT_DID_CLOSE);
  if (awardTarget_) return awardTarget_->gainAwardAlertDidClickedConfirm(*this);
  hide();
}

void GainAwardAlertLayer::close() {
  sendMsg(EVENT_GAIN_AWARD_ALERT_DID_CLOSE);
  if (awardTarget_) return awardTarget_->gainAwardAlertDidClickedClose(*this);
  hide();
}

Weak<GainAwardAlertLayer> showGainAwardAlertLayer(const AwardData& award) {
  // The optional holds a copy of the award, so the dialog does not depend on the caller's object.
  return pushAlert<GainAwardAlertLayer>(std::optional(award));
}

}  // namespace lumora
