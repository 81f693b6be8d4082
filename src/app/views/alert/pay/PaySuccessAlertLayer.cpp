/*
 * Builds the dialogs that follow a purchase: one for a paid order, one for goods bought with
 * diamonds, and the notice of a failed purchase. For a paid order the goods' success type picks
 * one large item with gift lines, a grid of items, or the message alone. The gift lines run on a
 * timetable: a gift's icon flies to the large item, whose count then climbs by the gift's count,
 * starting from the number on screen. Both success dialogs share the item grid, which reads cells
 * by index from dataSource_, so that list must be complete before the grid is made.
 */
#include "app/views/alert/pay/PaySuccessAlertLayer.h"

#include <algorithm>
#include <cmath>

#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pay/ItemManager.h"
#include "app/models/pay/VipManager.h"
#include "app/models/store/StoreManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ZyButton.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/NumberText.h"
#include "app/utils/ResourceNames.h"
#include "app/views/public/AlertFrameNode.h"
#include "app/views/public/GoldDropAnimateNode.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/public/ItemNode.h"
#include "base/Bounded.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kFrameWidth = 643;
constexpr float kMessageWidth = 583;
constexpr float kMargin = 15;
constexpr float kSeparatorGap = 30;
constexpr float kFrameExtra = 30;
/// A frame without a title keeps this much above the content for its strip and close button.
constexpr float kBareRoof = 150;
/// The frame's roof above its body.
constexpr float kRoof = 150;
constexpr float kGridWidth = 563;
constexpr float kCell = 108;
constexpr float kCellScale = 0.9f;
constexpr float kGridRightMargin = 10;
// The room is fixed, whatever the number of gift lines.
constexpr float kBigItemHeight = 150;
constexpr float kGridHeight = 143;
// A gift line is 50 high, which leaves 5 between neighbours.
constexpr float kLineSpacing = 55;
constexpr float kButtonX = 155;
constexpr float kVipHeight = 110;
constexpr double kVipAnimDelay = 0.6;
constexpr double kTick = 0.03;
// Ten ticks of 0.03 s. Together with the flight's 0.4 s this must stay under the one second
// between two gifts, since a roll starts from the number the previous one left.
constexpr double kRollSeconds = 0.3;
constexpr int kFlightCopies = 5;
constexpr Color kCountColor{31, 102, 39};
// The colour of a settled gift line: static lines have it from the start, animated ones once their
// count has been added.
constexpr Color kGiftColor{255, 80, 0};
/// The flags are wider than the line leaves them, so they stand further left and smaller.
constexpr float kFlagX = -8;
constexpr float kFlagScale = 0.8f;
constexpr std::string_view kDefaultRebateFlag = "public_icon_pay_hdfl.png";
/// Over the dialog, its buttons and its flights alike.
constexpr int kGoldShowerZ = 100;
constexpr int kGoldShowerCoins = 100;
constexpr double kGoldShowerFastest = 1.5;
constexpr double kGoldShowerSlowest = 2.5;
constexpr double kGoldShowerBounce = 0.2;

std::unique_ptr<Label> giftLabel(const std::string& text, Color color) {
  auto label = create<Label>(text, TextStyle{.size = 22, .color = color, .outline = TextOutline{{64, 24, 0}, 2}});
  label->setAnchorPoint({0, 0.5f});
  return label;
}

/// The grid's cell: an item with its count, and a mark for a gift, a first purchase or a rebate.
std::unique_ptr<Node> itemCell(const ItemData& item, bool giftMarks, const std::string& rebateTitle) {
  auto cell = create<ItemNode>(item, true);
  cell->setScale(kCellScale);
  // One mark at most, in this order: gift, first purchase, rebate. With gift marks switched off, a
  // gift that is also a first-purchase item still gets the mark for the latter.
  if (item.isGift && giftMarks) {
    cell->addChild(create<Sprite>("#public_icon_pay_song.png"), 11)->setPosition({118, 107});
  } else if (item.isFirstGift) {
    cell->addChild(create<Sprite>("#public_icon_pay_scs.png"), 11)->setPosition({90, 115});
  } else if (item.isRebateGift) {
    Node* flag = cell->addChild(createRedFlag(rebateTitle), 11);
    // Anchored at its right end, so a longer title grows to the left and not out of the cell.
    flag->setAnchorPoint({1, 0.5f});
    flag->setPosition({133, 118});
  }
  return cell;
}

ItemData rebateItem(const GoodsItem& entry) {
  ItemData item = makeItemData(entry);
  // This flag is what makes itemCell add the rebate mark.
  item.isRebateGift = true;
  return item;
}

void placeButtons(ZyButton* left, ZyButton* right, float y, float spread, float centre = 0) {
  // A lone button takes the centre, two stand at equal distances from it. Around a centre of 262
  // with a spread of 124 they are at 138 and 386.
  if (left) left->setPosition({right ? centre - spread : centre, y});
  if (right) right->setPosition({left ? centre + spread : centre, y});
}

/// A row too long for its room scrolls; it shows as many whole cells as fit, with the space before the first cell
/// again after the last, so that no cell stands cut at the edge.
float wholeCellsWidth(const ItemRowLayout& row, size_t count) {
  const float slot = kCell + row.gap;
  const float rowWidth = row.leftMargin + static_cast<float>(count) * slot + kGridRightMargin;
  // A row that fits keeps its full width. Otherwise, with a gap of 20, a left margin of 5 and six
  // cells in 563, the row needs 783; a slot is 128 and the space before the first cell 15, so
  // floor((563 - 30 - 108) / 128) + 1 = 4 cells fit and the width is 30 + 3 * 128 + 108 = 522.
  if (rowWidth <= row.width) return row.width;
  const float before = row.leftMargin + row.gap / 2;
  // At least one cell is counted, so that a very narrow room does not give a width without a whole
  // cell.
  const float fits = std::max(1.f, std::floor((row.width - 2 * before - kCell) / slot) + 1);
  return 2 * before + (fits - 1) * slot + kCell;
}

}  // namespace

// The count and cellAt must agree: cellAt is asked for indices below the count, and both dialogs
// answer from a vector with a checked at().
std::unique_ptr<GridViewLayer> createPayItemGrid(size_t count, float available,
                                                 std::function<std::unique_ptr<Node>(size_t)> cellAt) {
  const ItemRowLayout row = itemRowLayout(count, available, kCell, 198, 158, 20, 50, -25);
  const GridViewLayer::Layout layout{.row = 1,
                                     .cellSize = {kCell, kCell},
                                     .cellPaddingSize = {row.gap, 0},
                                     .viewPadding = {.left = row.leftMargin, .top = 15, .right = kGridRightMargin},
                                     .isFillLeftRight = true,
                                     .autoEnableScroll = true,
                                     .onceUpdateCellCount = GridViewLayer::kAllAtOnce};
  // The height is a cell of 108 and the top padding of 15.
  auto grid = create<GridViewLayer>(Size(wholeCellsWidth(row, count), 123), layout, std::move(cellAt));
  grid->setAnchorPoint({0.5f, 0.5f});
  grid->setCellNumber(count);
  grid->reloadView();
  return grid;
}

// The base takes the id before alertInfo is moved into info_, as bases are initialised before
// members.
PaySuccessAlertLayer::PaySuccessAlertLayer(PayAlertInfo alertInfo, OrderData order)
    : AlertLayerBase(alertInfo.id), info_(std::move(alertInfo)), order_(std::move(order)) {}

// Decides about the progress node and also about the left button, which is not shown without it.
bool PaySuccessAlertLayer::showsVip() const {
  return gMgr->getVipManager().getCurrentVipData() && gMgr->getLoginManager().getIsLogin();
}

void PaySuccessAlertLayer::init() {
  currentController().addPlist("texture/menu_icon.plist");
  setEnableBackKeyToClose(info_.enableBack);
  setEnableOutside(info_.enableOutside);
  addBlockLayer();
  // Without a goods only the blocking layer exists, and frame_ stays null.
  if (!getGoodsData()) return;

  auto content = create<Node>();
  auto message = createPayMessage(info_.msg, kMessageWidth, info_.alignment);
  message->setName("labMessage");
  message->setPosition({-kMessageWidth / 2, 0});
  // From here on, top is the depth used so far below the content's origin. The layout methods take
  // it as their start and return what they add.
  float top = message->contentSize().height;
  content->addChild(std::move(message));
  switch (getGoodsData()->getPaySuccessType()) {
    case PaySuccessType::kBigItem:
      top += layoutBigItem(*content, top);
      break;
    case PaySuccessType::kGrid:
    case PaySuccessType::kGridWithoutPackage:
    case PaySuccessType::kGridWithoutGiftMarks:
      top += layoutGrid(*content, top);
      break;
    // Other success types show the message alone.
    default:
      break;
  }
  content->add<Sprite>("#public_line_02.png", Size(kGridWidth, 2))->setPosition({0, -top - kSeparatorGap});
  top += kSeparatorGap + kMargin;

  auto bottom = create<Node>();
  const float bottomHeight = layoutBottom(*bottom);
  const float roof = info_.title.empty() ? kBareRoof : kRoof;
  // A message 60 high with a grid of 143 brings top to 203, and to 248 after the separator. With a
  // bottom part of 110 the frame is 15 + 248 + 15 + 110 + 15 + 30 + 150 = 583 high.
  const float frameHeight = kMargin + top + kMargin + bottomHeight + kMargin + kFrameExtra + roof;
  auto frame = create<AlertFrameNode>(AlertFrameNode::Params{.frameSize = {kFrameWidth, frameHeight},
                                                             .title = info_.title,
                                                             .showCloseNode = info_.needCloseBtn,
                                                             .frameNodeDidClickedClose = [this] { close(); }});
  // The frame's coordinates run upwards, so the depths are taken off its height. In the example
  // above, the content's origin is at 418 and the bottom part's at 155, which leaves 45 under its
  // 110.
  const float contentTop = frameHeight - roof - kMargin;
  content->setPosition({kFrameWidth / 2, contentTop});
  bottom->setPosition({kFrameWidth / 2, contentTop - top - kMargin});
  frame->addChild(std::move(content));
  frame->addChild(std::move(bottom));
  setRootNode(centredFrameRoot(std::move(frame), contentSize(), frame_));
}

// The main item in large; its gifts stand beside it and fly into it one after the other.
float PaySuccessAlertLayer::layoutBigItem(Node& content, float top) {
  const Goods& goods = getGoodsData();
  const std::optional<AwardData> award = order_.getAwardData();
  const std::vector<ItemData> normal = award ? award->getNormalItemDataArr() : std::vector<ItemData>{};
  // The picture comes from the goods' item record and the count from the award. If the record is
  // missing, the icon gets an empty address along with the loading picture.
  const std::optional<ItemData> main = gMgr->getItemManager().getItemConfigDataWithId(goods->getItemId());
  auto* icon = content.add<NetImage>(main ? main->getMiddleIconUrl() : std::string(), kLoadingPicture, Size(100, 100));
  icon->setName("imgBigIcon");
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setPosition({0, -top - 65});
  bigIcon_ = icon;
  // Without any award item there is no count to show.
  const double bigCount = normal.empty() ? 0 : normal.front().count;
  bigCount_ = content.add<Label>(normal.empty() ? "" : numberText(bigCount),
                                 TextStyle{.size = 36, .color = kCountColor, .outline = TextOutline{kWhite, 3}});
  bigCount_->setName("labBigCount");
  bigCount_->setAnchorPoint({0.5f, 0.5f});
  bigCount_->setPosition({0, -top - 130});

  for (const ItemData& item : normal) {
    // The other award items get no line here; this view picks out just the first-purchase gifts.
    if (!item.isFirstGift) continue;
    ItemData gift = item;
    if (const auto record = gMgr->getItemManager().getItemConfigDataWithId(item.id)) {
      gift.setMiddleIcon(record->getMiddleIcon());
    }
    gifts_.push_back({.item = std::move(gift), .flag = "public_icon_pay_scgm.png"});
  }
  const StoreManager& store = gMgr->getStoreManager();
  for (const GoodsItem& entry : order_.getRebateItems()) {
    // The flag's picture may come from the store's settings. The default one is passed as well, as
    // the picture for the network image to fall back on.
    gifts_.push_back({.item = makeItemData(entry),
                      .flag = store.getPayRebateIcon().value_or(std::string(kDefaultRebateFlag)),
                      .defaultPicture = std::string(kDefaultRebateFlag)});
  }
  VipManager& vip = gMgr->getVipManager();
  if (const auto current = vip.getCurrentVipData()) {
    const auto begin = vip.getAddGoldBeginLevelVipData(0);
    // From the level where the gold bonus begins, the award's VIP items become animated lines.
    if (begin && begin->level <= current->level) {
      for (const ItemData& item : award ? award->vipItems : std::vector<ItemData>{}) {
        gifts_.push_back({.item = item,
                          .flag = formatNumberStr(std::to_string(current->level), "#font_num_vip_", 1.12),
                          .vipIcon = current->icon});
      }
    } else if (begin && begin->shopGoldAddPer > 0 && goods->getItemId() == ItemManager::kGoldItemId &&
               !normal.empty()) {
      ItemData gold = gMgr->getItemManager().getItemConfigDataWithId(ItemManager::kGoldItemId).value_or(ItemData{});
      gold.id = ItemManager::kGoldItemId;
      gold.count = std::floor(bigCount * begin->shopGoldAddPer / 100);
      gifts_.push_back({.item = std::move(gold), .flag = "public_icon_pay_cwvip.png", .animated = false});
    }
  }

  // Gifts need the right half, so the main item moves left. The test also guards size() - 1 below,
  // which would wrap around for an empty list.
  if (!gifts_.empty()) {
    icon->setPositionX(-120);
    bigCount_->setPositionX(-120);
    // Centres the lines on the depth of 85 below top. With three gifts and a top of 60 they stand
    // at -90, -145 and -200.
    const float first = -top - 85 + static_cast<float>(gifts_.size() - 1) * kLineSpacing / 2;
    size_t animatedIndex = 0;
    for (size_t i = 0; i < gifts_.size(); ++i) {
      // The animated lines are numbered from 1 without counting static ones, so a static line in
      // between leaves no pause in the timetable.
      addGiftLine(content, gifts_[i], {120, first - static_cast<float>(i) * kLineSpacing},
                  gifts_[i].animated ? ++animatedIndex : 0);
    }
  }
  return kBigItemHeight;
}

void PaySuccessAlertLayer::addGiftLine(Node& content, const PayGiftEntry& entry, Vec2 at, size_t index) {
  auto* line = content.add<Node>();
  // The line is already a child here, so the count includes it and differs from line to line.
  line->setName("giftLine" + std::to_string(content.children().size()));
  line->setContentSize({200, 50});
  line->setAnchorPoint({0.5f, 0.5f});
  line->setPosition(at);
  // The flag has three forms: a VIP mark made of the level's digits and the level's icon, a
  // network picture with a local default, or a plain sprite.
  if (entry.vipIcon) {
    auto* mark = line->add<VipIconNode>();
    mark->setLevelIcon(entry.flag, "#" + *entry.vipIcon);
    mark->setScale(0.45f);
    mark->setAnchorPoint({0, 0.5f});
    mark->setPosition({kFlagX, 25});
  } else if (entry.defaultPicture) {
    auto* flag = line->add<NetImage>(NetImageUrl(entry.flag), "#" + *entry.defaultPicture, Size(84, 40));
    flag->setAnchorPoint({0, 0.5f});
    flag->setScale(kFlagScale);
    flag->setPosition({kFlagX, 25});
  } else {
    auto* flag = line->add<Sprite>("#" + entry.flag);
    flag->setAnchorPoint({0, 0.5f});
    flag->setScale(kFlagScale);
    flag->setPosition({kFlagX, 25});
  }
  // White stands for a gift not yet added to the big count; rollUp turns the line orange when it
  // has been.
  const Color startColor = entry.animated ? kWhite : kGiftColor;
  Label* plus = line->addChild(giftLabel("+", startColor));
  plus->setName("labPlus");
  plus->setPosition({65, 25});
  auto* icon = line->add<NetImage>(entry.item.getMiddleIconUrl(), kLoadingPicture, Size(100, 100));
  icon->setScale(0.5f);
  icon->setAnchorPoint({0, 0.5f});
  icon->setPosition({78, 25});
  Label* count = line->addChild(giftLabel(numberText(entry.item.count), startColor));
  count->setName("labCount");
  count->setPosition({132, 25});
  // Static lines end here, so they neither fly nor change the count.
  if (!entry.animated) return;
  Weak<Node> lineHandle = line;
  // The callback runs seconds later, so it keeps its own copy of the entry and weak handles to the
  // nodes.
  const PayGiftEntry copy = entry;
  // The index is the delay in seconds: the first gift starts after 1 s, the second after 2 s. Tied
  // to the line, so that rollUp can cancel what is scheduled on it.
  runtime().scheduler.after(*line, static_cast<double>(index), [this, lineHandle, copy] {
    if (lineHandle && bigIcon_) flyGift(*bigIcon_->parent(), *lineHandle, copy);
  });
}

// The copies are added to the parent of the line and the big icon, so the positions of both can be
// used as they are. The caller has checked that bigIcon_ exists.
void PaySuccessAlertLayer::flyGift(Node& content, Node& line, const PayGiftEntry& entry) {
  const Vec2 from = line.position() + Vec2{-8, 0};
  const Vec2 to = bigIcon_->position() + Vec2{40, 0};
  // Shared by the five copies, so that the first to land starts the roll and the gift is not added
  // five times.
  auto arrived = std::make_shared<bool>(false);
  for (int k = 1; k <= kFlightCopies; ++k) {
    auto* copy =
        content.addChild(create<NetImage>(entry.item.getMiddleIconUrl(), kLoadingPicture, Size(100, 100)), 100);
    copy->setScale(0.45f);
    copy->setAnchorPoint({0.5f, 0.5f});
    copy->setPosition(from);
    // Hidden until its turn, or the waiting copies would lie on the line from the start.
    copy->setVisible(false);
    Weak<Node> lineHandle = &line;
    const double count = entry.item.count;
    // The copies leave 0.1 s apart and fly for 0.3 s, so they land between 0.4 s and 0.8 s after
    // the start.
    copy->runAction(act::sequence(act::delay(0.1 * k), act::show(), act::moveTo(0.3, to, Ease::kSineOut),
                                  act::call([this, arrived, lineHandle, count] {
                                    playEffect("goods_fly");
                                    // The exchange marks the landing even when the line is gone.
                                    // The sound comes before the test and so plays for later
                                    // copies too.
                                    if (std::exchange(*arrived, true) || !lineHandle) return;
                                    rollUp(*lineHandle, count);
                                  }),
                                  act::removeSelf()));
  }
  // The icon starts to throb when the first copy lands. Five beats of 0.1 s end at 0.9 s, before
  // the next gift sets off.
  bigIcon_->runAction(
      act::sequence(act::delay(0.4), act::repeat(act::sequence(act::scaleTo(0.05, 1.1f), act::scaleTo(0.05, 1.f)), 5)));
}

// The big count climbs by the gift's count in about 0.3 s, with a little noise so that it does not tick evenly.
void PaySuccessAlertLayer::rollUp(Node& line, double count) {
  if (!bigCount_) return;
  // The sum lives in the label's text. A text that cannot be read as a number, such as the empty
  // one of an award without items, counts as 0.
  const double start = parseNumber(bigCount_->text()).value_or(0);
  const double goal = start + count;
  const double rate = count / kRollSeconds;
  auto elapsed = std::make_shared<double>(0);
  Weak<Node> lineHandle = &line;
  // Sets the exact sum, since the noisy steps need not hit it. Cancelling the line's schedule
  // stops the ticker that called this; without that it would go on writing the goal.
  const auto finish = [this, lineHandle, goal] {
    if (bigCount_) bigCount_->setText(numberText(goal));
    if (!lineHandle) return;
    lineHandle->stopAllActions();
    runtime().scheduler.cancelAll(*lineHandle);
    for (const char* name : {"labPlus", "labCount"}) {
      if (auto* label = lineHandle->findViewByName<Label>(name)) label->setTextColor(kGiftColor);
    }
  };
  runtime().scheduler.every(line, kTick, [this, elapsed, start, goal, rate, finish] {
    *elapsed += kTick;
    // Below a rate of 1 the range from 1 to the rate would be empty, so there is no noise.
    const int noise = rate >= 1 ? runtime().random.between(1, wholeOf<int>(rate)) : 0;
    // From 1000 with a gift of 300 the rate is 1000 a second. At the third tick, with a noise of
    // 500, the value is 1000 + floor(90 + 50) = 1140. The noise adds up to a tenth of the rate, so
    // the goal may be reached a few ticks early.
    const double value = start + std::floor(rate * *elapsed + noise * 0.1);
    if (value >= goal) return finish();
    if (bigCount_) bigCount_->setText(numberText(value));
  });
}

float PaySuccessAlertLayer::layoutGrid(Node& content, float top) {
  const std::optional<AwardData> award = order_.getAwardData();
  // Award items come first and rebates after them. An order without an award still shows its
  // rebates.
  if (award) dataSource_ = award->getNormalItemDataArr();
  for (const GoodsItem& entry : order_.getRebateItems()) dataSource_.push_back(rebateItem(entry));
  // Takes the package's own entry out of the list of what it held. A package that is the sole
  // entry stays, so that the grid is not emptied, and of several packages just the first goes.
  if (getGoodsData()->getPaySuccessType() == PaySuccessType::kGridWithoutPackage && dataSource_.size() > 1) {
    const auto package = std::ranges::find_if(dataSource_, [](const ItemData& item) {
      const auto record = gMgr->getItemManager().getItemConfigDataWithId(item.id);
      return record && record->type == kItemKindPackage;
    });
    if (package != dataSource_.end()) dataSource_.erase(package);
  }
  auto grid =
      createPayItemGrid(dataSource_.size(), kGridWidth, [this](size_t index) { return gridCellAtIndex(index); });
  grid->setName("gridItems");
  // Half of kGridHeight below the given depth, as the grid is placed by its centre.
  grid->setPosition({0, -top - 71.5f});
  content.addChild(std::move(grid));
  if (getGoodsData()->getGainGoldCount() > 0) startGoldShower();
  return kGridHeight;
}

// Gold bought with money rains over the whole screen; the spent shower stays behind, empty.
void PaySuccessAlertLayer::startGoldShower() {
  auto shower = create<GoldDropAnimateNode>(GoldDropAnimateNode::Params{.size = contentSize(),
                                                                        .count = kGoldShowerCoins,
                                                                        .minTotalTime = kGoldShowerFastest,
                                                                        .maxTotalTime = kGoldShowerSlowest,
                                                                        .shuaijian = kGoldShowerBounce});
  shower->setName("goldDrop");
  // Added to the dialog and not to the frame, because the shower has the size of the whole dialog.
  addChild(std::move(shower), kGoldShowerZ);
}

std::unique_ptr<Node> PaySuccessAlertLayer::gridCellAtIndex(size_t index) const {
  const ItemData& item = dataSource_.at(index);
  const auto record = gMgr->getItemManager().getItemConfigDataWithId(item.id);
  if (record && record->type == kItemKindPackage) {
    // The package's own picture would come from its trigger record, which this game does not keep.
    auto cell = create<ItemNode>(item, true);
    cell->setScale(kCellScale);
    return cell;
  }
  // This title stays when the order has no rebate buff or the store has no title for it.
  std::string rebateTitle = "返利";
  if (const auto buff = order_.getRebateBuff()) {
    rebateTitle = gMgr->getStoreManager().getPayRebateRedPointTitle(*buff).value_or(rebateTitle);
  }
  const bool giftMarks = getGoodsData()->getPaySuccessType() != PaySuccessType::kGridWithoutGiftMarks;
  return itemCell(item, giftMarks, rebateTitle);
}

// Returns the depth used below the bottom part's origin. It can be 0, when there is neither VIP
// progress nor a button.
float PaySuccessAlertLayer::layoutBottom(Node& bottom) {
  float height = 0;
  const bool vip = showsVip();
  if (vip) {
    auto* progress = bottom.add<PayVipInfoNode>(1, getGoodsData());
    progress->setName("nodeVip");
    progress->setAnchorPoint({0.5f, 1});
    progress->setPosition({-20, -10});
    Weak<PayVipInfoNode> handle = progress;
    // The progress bar's animation waits a little after the layout. The handle is weak, so nothing
    // happens if the node has gone by then.
    runtime().scheduler.after(*progress, kVipAnimDelay, [handle] {
      if (handle) handle->playAddExpAnim();
    });
    height = kVipHeight;
  }
  ZyButton* left = nullptr;
  ZyButton* right = nullptr;
  // The left button depends on the VIP part too, so a configured caption alone does not bring it
  // up.
  if (!info_.leftBtnIcon.empty() && vip) {
    left = bottom.addChild(createPayButton(info_.leftBtnType, info_.leftBtnIcon));
    left->setName("btnLeft");
    left->onButtonClicked([this] {
      // A target decides what the click does and whether the dialog closes; the dialog hides
      // itself just when there is none.
      if (const auto& target = getTarget()) return target->alertDidClickedLeft(*this);
      hide();
    });
  }
  if (!info_.rightBtnIcon.empty()) {
    right = bottom.addChild(createPayButton(info_.rightBtnType, info_.rightBtnIcon));
    right->setName("btnRight");
    right->onButtonClicked([this] {
      if (const auto& target = getTarget()) return target->alertDidClickedRight(*this);
      hide();
    });
  }
  // One button's height stands for the row, the right one's if it exists. Below the VIP part a
  // button 88 high is centred at -154, and the method returns 198.
  const ZyButton* measured = right ? right : left;
  if (measured) {
    const float half = measured->contentSize().height / 2;
    placeButtons(left, right, -height - half, kButtonX);
    height += half * 2;
  }
  return height;
}

BuySuccessfulAlertLayer::BuySuccessfulAlertLayer(PayAlertInfo alertInfo, Goods goods, std::optional<std::string> reason)
    : AlertLayerBase(alertInfo.id), info_(std::move(alertInfo)), goods_(std::move(goods)), reason_(std::move(reason)) {}

// Lays its content out from the bottom up, with y as the height used so far: buttons, then the
// grid, then the message. The frame's height follows at the end.
void BuySuccessfulAlertLayer::init() {
  constexpr float kWidth = 592;
  constexpr float kContent = 524;
  setEnableBackKeyToClose(info_.enableBack);
  setEnableOutside(info_.enableOutside);
  addBlockLayer();
  if (!goods_) return;
  // Filled before the grid is made. The items come from the goods itself, as there is no order
  // with an award here.
  dataSource_ = goods_->getItemDataArr();

  auto content = create<Node>();
  float y = 0;
  if (!info_.leftBtnIcon.empty() || !info_.rightBtnIcon.empty()) {
    if (!info_.leftBtnIcon.empty()) {
      left_ = content->addChild(createPayButton(info_.leftBtnType, info_.leftBtnIcon));
      left_->setName("btnLeft");
      left_->onButtonClicked([this] {
        if (const auto& target = getTarget()) return target->alertDidClickedLeft(*this);
        hide();
      });
    }
    if (!info_.rightBtnIcon.empty()) {
      right_ = content->addChild(createPayButton(info_.rightBtnType, info_.rightBtnIcon));
      right_->setName("btnRight");
      right_->onButtonClicked([this] {
        if (const auto& target = getTarget()) return target->alertDidClickedRight(*this);
        hide();
      });
    }
    // The content's origin is its lower left corner, so the buttons need half the width as their
    // centre. Their row takes 88 and a gap of 28; without buttons the grid moves down by those
    // 116.
    placeButtons(left_.get(), right_.get(), 44, 124, kContent / 2);
    y += 88 + 28;
  }
  auto grid = createPayItemGrid(dataSource_.size(), kContent, [this](size_t index) { return gridCellAtIndex(index); });
  grid->setName("gridItems");
  grid->setPosition({kContent / 2, y + 54});
  content->addChild(std::move(grid));
  y += 108 + 24;

  auto message = createPayMessage(info_.msg, kContent, info_.alignment);
  message->setName("labMessage");
  // A short message is centred in a block of at least 50. Above a height of 248, one 30 tall gets
  // its top at 248 + 25 + 15 = 288 and fills 258 to 288 of the block from 248 to 298.
  const float block = std::max(50.f, message->contentSize().height);
  message->setPosition({0, y + block / 2 + message->contentSize().height / 2});
  content->addChild(std::move(message));
  y += block;
  content->setContentSize({kContent, y});

  // With buttons and a short message the content is 298 high, so the frame becomes 298 + 114 + 150
  // = 562.
  const Size frameSize{kWidth, y + 114 + kRoof};
  auto frame = create<AlertFrameNode>(AlertFrameNode::Params{.frameSize = frameSize,
                                                             .title = info_.title,
                                                             .showCloseNode = info_.needCloseBtn,
                                                             .frameNodeDidClickedClose = [this] { close(); }});
  content->setPosition({(kWidth - kContent) / 2, 36});
  frame->addChild(std::move(content));
  setRootNode(centredFrameRoot(std::move(frame), contentSize(), frame_));
}

std::unique_ptr<Node> BuySuccessfulAlertLayer::gridCellAtIndex(size_t index) const {
  auto cell = create<ItemNode>(dataSource_.at(index), true);
  cell->setScale(kCellScale);
  // Gifts alone are marked in this dialog; first-purchase and rebate marks belong to the one for
  // paid orders.
  if (goods_->getPaySuccessType() != PaySuccessType::kGridWithoutGiftMarks && dataSource_.at(index).isGift) {
    cell->addChild(create<Sprite>("#public_icon_pay_song.png"), 11)->setPosition({118, 107});
  }
  return cell;
}

// The order must have a goods, since it is read without a test; showPaySuccessAlert checks this
// before calling.
PayAlertInfo paySuccessAlertInfo(const OrderData& order) {
  const Goods& goods = order.getGoodsData();
  std::string otherDesc;
  switch (goods->getPaySuccessType()) {
    case PaySuccessType::kBigItem:
    case PaySuccessType::kGridWithoutPackage:
      // Ends the sentence, as no list of items is announced for these types.
      otherDesc = "。";
      break;
    case PaySuccessType::kGrid:
    case PaySuccessType::kGridWithoutGiftMarks:
      // Leads the sentence on to the items in the grid below.
      otherDesc = "，获得以下物品：";
      break;
    default:
      break;
  }
  // A special description replaces either ending: the text X becomes "，X。". Types that left the
  // ending empty ignore the description.
  if (!otherDesc.empty() && !goods->getSpecialDesc().empty()) otherDesc = "，" + goods->getSpecialDesc() + "。";
  return PayAlertInfo::fromRow(AlertId::kPaySuccessAlert, {{"price", goods->getRichPriceString()},
                                                           {"goodsName", goods->getName()},
                                                           {"giftDesc", goods->getGiftDesc()},
                                                           {"firstGiftDesc", goods->getFirstGiftDesc()},
                                                           {"otherDesc", otherDesc}});
}

// The goods must not be null. The gift text goes in under two names, so a row may use either
// placeholder.
PayAlertInfo buySuccessfulAlertInfo(const Goods& goods) {
  return PayAlertInfo::fromRow(AlertId::kDiamondBuySuccess, {{"goodsName", goods->getName()},
                                                             {"giftDesc", goods->getGiftDesc()},
                                                             {"firstGiftDesc", goods->getFirstGiftDesc()},
                                                             {"allGiftDesc", goods->getGiftDesc()},
                                                             {"instructions", ""}});
}

Weak<PaySuccessAlertLayer> showPaySuccessAlert(const OrderData& order, Weak<AlertDelegate> target) {
  // Has to come before the alert record is built, because that reads the goods directly.
  if (!order.getGoodsData()) return nullptr;
  Weak<PaySuccessAlertLayer> dialog = pushAlert<PaySuccessAlertLayer>(paySuccessAlertInfo(order), order);
  // Set between adding and showing the dialog, so a click cannot find the target missing. Without
  // one, the buttons just hide the dialog.
  if (dialog && target) dialog->setTarget(std::move(target));
  if (dialog) dialog->show();
  return dialog;
}

Weak<BuySuccessfulAlertLayer> showBuySuccessfulAlert(const Goods& goods) {
  if (!goods) return nullptr;
  // No target is set here, so until a caller sets one, the buttons do no more than hide the
  // dialog.
  return showAlert<BuySuccessfulAlertLayer>(buySuccessfulAlertInfo(goods), goods);
}

Weak<NormalAlertLayer> showBuyFailedAlert(const Goods& goods) {
  if (!goods) return nullptr;
  // No reason comes with a failed purchase; the row's reason reads as the pay-failed dialog's does without one.
  return alertRoot().addAlertLayerWithConfig(AlertId::kBuyFailed,
                                             Placeholders{{"goodsName", goods->getName()}, {"errorMsg", "网络问题"}});
}

}  // namespace lumora
