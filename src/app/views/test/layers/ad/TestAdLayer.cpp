/*
 * Shows the ad group's positions and the player's daily statements as two lists, and puts up or
 * takes down one ad view for each position. The layout is built from what the group already holds,
 * then init sends the group's request. Handlers registered at the end of the enter transition
 * refill the lists or remove an ad view. The node tree owns the lists, the toggle and the ad
 * views; the panel holds them weakly, so handlers test them before use. Both lists come from one
 * grid template and differ in record type, cell height and cell maker.
 */
#include "app/views/test/layers/ad/TestAdLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/ServerCall.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/PositionRewards.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/public/GridViewLayer.h"
#include "base/JsonFields.h"
#include "common/WallClock.h"
#include "engine/render/Sprite.h"

namespace lumora {
namespace {

constexpr float kTitleSize = 30;
constexpr float kInfoSize = 28;
constexpr float kHeaderSize = 18;
constexpr float kCellTextSize = 18;
constexpr float kStatementTextSize = 20;
constexpr float kTitleTop = 70;
constexpr float kColumnStep = 90;
constexpr float kListsBottom = 260;
constexpr float kListHeight = 380;
constexpr float kPositionListWidth = 980;
constexpr float kStatementListWidth = 646;
constexpr float kStatementOut = 280;
constexpr float kStatementIn = 80;
constexpr float kMixBoxHeight = 44;
constexpr float kShowButtonWidth = 120;
constexpr int kListsZ = 10;

const std::string kIdeographicSpace = "\u3000";

// A full-width space is as wide as a Chinese character of the same size, so gaps in the headers
// are counted in characters.
std::string spaces(int count) {
  std::string text;
  for (int index = 0; index < count; ++index) text += kIdeographicSpace;
  return text;
}

// A missing count reads nil, which keeps it apart from a real 0.
std::string countText(std::optional<int> count) { return count ? std::to_string(*count) : "nil"; }

Label* addText(Node& parent, const std::string& text, float size, Vec2 anchor, Vec2 position) {
  return testui::placeAt(parent.addChild(testui::newZyLabel(text, size, kWhiteColor)), anchor, position);
}

}  // namespace

// The grid knows cells by index alone and asks gridCellAtIndex for them, so records can be
// replaced without building a new grid. No cell number is set here; reloadData does that.
template <class Record>
void TestListNode<Record>::init() {
  NodeBase::init();
  setContentSize(size_);
  const GridViewLayer::Layout layout{.column = 1,
                                     .cellSize = {size_.width - 20, cellHeight_},
                                     .cellPaddingSize = {10, 0},
                                     .viewPadding = {.left = 5, .top = 0, .right = 10, .bottom = 0},
                                     .isFillLeftRight = true,
                                     .autoEnableScroll = false,
                                     .onceUpdateCellCount = 1};
  grid_ = add<GridViewLayer>(size_, layout, [this](size_t index) { return gridCellAtIndex(index); });
  grid_->setName("grid");
}

// The records are stored first, because the grid makes its cells from dataSource_ during a reload.
// Before init has run there is no grid, and the records are just kept.
template <class Record>
void TestListNode<Record>::reloadData(std::vector<Record> list) {
  dataSource_ = std::move(list);
  if (!grid_) return;
  grid_->setCellNumber(dataSource_.size());
  grid_->reloadView(0);
}

template <class Record>
std::unique_ptr<Node> TestListNode<Record>::gridCellAtIndex(size_t index) {
  // setDataSource swaps the records without telling the grid, so an index can lie past the end; it
  // gets an empty node.
  if (index >= dataSource_.size()) return create<Node>();
  // This size repeats the cellSize given to the grid in init, and the two must change together.
  return makeCell_(dataSource_[index], {size_.width - 20, cellHeight_});
}

// Gives the lower left corner of the ad, which is why half the ad's width is taken off to centre
// it. On a screen of 1280 by 720, positions 5 and 6 give {370, 630} and position 14 gives {370,
// 0}; a position without a case goes to the lower left corner.
Vec2 TestAdLayer::adAnchor(int positionId, Size screen) {
  switch (positionId) {
    case 5:
    case 6:
      return {screen.width / 2 - kAdSize.width / 2, screen.height - kAdSize.height};
    case 9:
      return {0, screen.height - 86};
    case 14:
      return {screen.width / 2 - kAdSize.width / 2, 0};
    default:
      return {0, 0};
  }
}

// The sort is stable, so statements of the same date keep the order in which they came.
void TestAdLayer::sortStatements(std::vector<DayStatement>& list) {
  std::ranges::stable_sort(list, std::greater<>(), &DayStatement::date);
}

void TestAdLayer::init() {
  TestLayerBase::init();
  // The lists are made before the request is sent, as its answer is meant for them.
  initLayout();
  gMgr->getAdManager().group().requestGetUDSInfo();
}

void TestAdLayer::initLayout() {
  const Size screen = contentSize();
  auto title = testui::newZyLabel("个人广告信息 && 玩家活跃天信息", kTitleSize, kWhiteColor);
  title->setName("labAdTitle");
  testui::placeAt(addChild(std::move(title), 1), {0.5, 1}, {screen.width / 2, screen.height - kTitleTop});

  // Without ads information there are no info lines and no position list; positionList_ then stays
  // empty and handleGetAdAward does nothing.
  if (const std::optional<AdsInfo>& info = gMgr->getAdManager().group().getAdsInfo()) {
    const std::optional<Json> lastExposure = gUserDefaultMgr->findValue(kAdLastExposureTime);
    // A stored time that is missing or no integer is shown as nil instead of a date.
    const std::optional<int64_t> exposureTime = lastExposure ? lastExposure->integer() : std::nullopt;
    const std::string lines[] = {
        fmt::format("当天最大可领取次数：{}", info->maxAwardTimes),
        fmt::format("已领取次数：{}", info->awardedTimes),
        fmt::format("上次曝光时间：{}", exposureTime ? dateString(*exposureTime) : "nil"),
    };
    float y = screen.height - kTitleTop - 70;
    for (const std::string& line : lines) {
      addText(*this, line, kInfoSize, {0.5, 0.5}, {screen.width / 2, y})->setName("labAdInfo");
      y -= 44;
    }
    // A phone's screen is narrower than the list was drawn for: it keeps to the screen.
    auto list = createPositionAdNode({std::min(kPositionListWidth, screen.width - 10), kListHeight});
    list->setPosition({5, kListsBottom});
    list->setName("listPositions");
    positionList_ = addChild(std::move(list), kListsZ);
    positionList_->reloadData(info->posList);
  }

  // This list is built with or without ads information and starts with no records. Of its width of
  // 646 the first 280 show at the right edge until the toggle moves it in.
  auto statements = createUDSInfoNode({kStatementListWidth, kListHeight});
  statements->setPosition({screen.width - kStatementOut, kListsBottom});
  statements->setName("listStatements");
  statementList_ = addChild(std::move(statements), kListsZ);

  std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewSmallYellowButton, "<==活跃天信息");
  if (!made) return;
  made->setName("btnToggle");
  testui::placeAt(made.get(), {1, 0}, {screen.width - 20, 40});
  made->onButtonClicked([this] { toggleOnClicked(); });
  toggle_ = addChild(std::move(made), kListsZ);
}

// The cell maker and the buttons in the cells keep a plain pointer to this panel, so the returned
// list must not outlive it.
std::unique_ptr<PositionListNode> TestAdLayer::createPositionAdNode(Size size) {
  // The mix box gets what the fixed columns leave: a list 980 wide gives 980 - 50 - 270 - 120 - 10
  // = 530. The floor of 100 applies to lists narrower than 550.
  const float mixWidth = std::max(100.f, size.width - 50 - 3 * kColumnStep - kShowButtonWidth - 10);
  auto list = create<PositionListNode>(size, 50, [this, mixWidth](const AdPositionInfo& record, Size cell) {
    auto node = create<Node>();
    node->setContentSize(cell);
    node->setAnchorPoint(kAnchorCenter);
    const int positionId = static_cast<int>(record.positionId);
    const float middle = cell.height / 2;
    addText(*node, std::to_string(positionId), kCellTextSize, {0.5, 0.5}, {20, middle});
    Sprite* box = node->add<Sprite>("#alert_bg_block_11.png", Size{mixWidth, kMixBoxHeight});
    testui::placeAt(box, {0, 0.5}, {45, middle});
    std::string mix;
    for (const AdCandidate& candidate : record.infoList) {
      if (!mix.empty()) mix += ", ";
      // Doubled braces print as single ones: weight 3, adNo 7 and uiId 2 read {w=3, adNo=7, 底2}.
      mix += fmt::format("{{w={}, adNo={}, 底{}}}", candidate.weight, candidate.adNo, candidate.uiId);
    }
    auto mixLabel = create<Label>(mix, TextStyle{.size = kCellTextSize,
                                                 .color = Color::rgb(0x4a2c22),
                                                 .valign = TextVAlign::kCenter,
                                                 .fitWidth = mixWidth - 16});
    testui::placeAt(box->addChild(std::move(mixLabel)), {0, 0.5}, {8, kMixBoxHeight / 2});
    // The exposures so far are kept by the ad group; the two counts beside them come from the
    // record, where either may be missing.
    const int exposed = gMgr->getAdManager().group().getExposuredByPositionId(record.positionId);
    const std::string counts[] = {countText(record.exposureTimes), std::to_string(exposed),
                                  countText(record.awardTimes)};
    // The counts are centred in columns of 90: with a mix width of 530 they stand at 620, 710 and
    // 800.
    float x = 45 + mixWidth + kColumnStep / 2;
    for (const std::string& count : counts) {
      addText(*node, count, kCellTextSize, {0.5, 0.5}, {x, middle});
      x += kColumnStep;
    }
    if (auto show = ButtonHelper::createButtonWithType(kNewSmallYellowButton, "展示广告", kShowButtonWidth)) {
      show->setName(fmt::format("btnShowAd{}", positionId));
      show->setScale(0.8f);
      // After the loop x is one step past the last count, 890 in the example above. The centre is
      // then 890 - 45 + 60 = 905, which puts the unscaled left edge at 845, where the last column
      // ends.
      show->setPosition({x - kColumnStep / 2 + kShowButtonWidth / 2, middle});
      show->onButtonClicked([this, positionId] { showAdOnClicked(positionId); });
      node->addChild(std::move(show));
    }
    return node;
  });
  // The header is one label with gaps of fixed length, so a change to the column sizes needs new
  // counts of spaces here.
  const std::string header =
      "位置" + spaces(9) + "广告配置信息" + spaces(8) + "可曝次数" + spaces(1) + "已曝次数" + spaces(1) + "可领次数";
  addText(*list, header, kHeaderSize, {0, 0}, {5, size.height + 4});
  return list;
}

std::unique_ptr<DayStatementListNode> TestAdLayer::createUDSInfoNode(Size size) {
  auto list = create<DayStatementListNode>(size, 30, [](const DayStatement& record, Size cell) {
    auto node = create<Node>();
    node->setContentSize(cell);
    node->setAnchorPoint(kAnchorCenter);
    const float middle = cell.height / 2;
    addText(*node, ZyTime::GetTimeString("%Y-%m-%d", record.date), kStatementTextSize, {0, 0.5}, {0, middle});
    const std::string values[] = {std::to_string(record.adShowTimes), std::to_string(record.adClickTimes),
                                  std::to_string(record.payTimes),    fmt::format("{}", record.payCount),
                                  std::to_string(record.gameTimes),   std::to_string(record.settleTimes)};
    // The date has the first 100 to itself; the six values are centred from 145 to 595 in steps of
    // 90.
    float x = 100 + kColumnStep / 2;
    for (const std::string& value : values) {
      addText(*node, value, kStatementTextSize, {0.5, 0.5}, {x, middle});
      x += kColumnStep;
    }
    return node;
  });
  // The background is larger than the list, to lie behind the header too: for a height of 380 it
  // reaches from -10 to 440, and the header starts at 390.
  list->template add<Sprite>("#alert_bg_block_35.png", Size{size.width + 10, size.height + 70})
      ->setPosition({size.width / 2, (size.height + 70) / 2 - 10});
  const std::string header = "日期" + spaces(1) + "广告展数" + spaces(1) + "广告点数" + spaces(1) + "付费次数" +
                             spaces(1) + "付费金额" + spaces(1) + "开局次数" + spaces(1) + "结算次数";
  addText(*list, header, kHeaderSize, {0, 0}, {5, size.height + 10});
  return list;
}

void TestAdLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  regMsg(
      this, [this](const Answer<Json>& answer) { handleResponseGetUDSInfo(answer.code, answer.data); },
      EVENT_HANDLE_USER_DAY_STATEMENT);
  regMsg(
      this, [this](const AdAward& award) { handleGetAdAward(award.code); }, EVENT_GET_AD_AWARD);
  regMsg(
      this, [this](const AdCleared& cleared) { handleTestAdClear(cleared.positionId); }, EVENT_MIDDLE_AD_CLEAR);
}

void TestAdLayer::handleResponseGetUDSInfo(int code, const Json& data) {
  // A failed answer, null data or a list that is gone leaves the rows as they were.
  if (code != NetCode::OK || data.isNull() || !statementList_) return;
  auto list = fromJsonOr<std::vector<DayStatement>>(data["dayStatementList"]);
  sortStatements(list);
  statementList_->reloadData(std::move(list));
}

// The award message gives just its code; the rows are read again from the ad group.
void TestAdLayer::handleGetAdAward(int code) {
  if (code != NetCode::OK || !positionList_) return;
  if (const std::optional<AdsInfo>& info = gMgr->getAdManager().group().getAdsInfo()) {
    positionList_->reloadData(info->posList);
  }
}

// A missing position counts as 0, and a position without an entry is ignored. The entry is erased
// even if its view has already gone, so the map keeps no dead pointers for it.
void TestAdLayer::handleTestAdClear(std::optional<int> positionId) {
  const auto shown = adViews_.find(positionId.value_or(0));
  if (shown == adViews_.end()) return;
  if (shown->second) shown->second->removeFromParent();
  adViews_.erase(shown);
}

void TestAdLayer::showAdOnClicked(int positionId) {
  if (positionId == 10 || positionId == 11) {
    // This game has no relief of the older server to offer.
    return showToast("没有救济数据");
  }
  if (positionId == 12 || positionId == 13) {
    // Nor its quick-charge goods.
    return showToast("没有快速购买商品");
  }
  const Vec2 anchor = adAnchor(positionId, contentSize());
  // The maker is given world points, while the node itself is placed in the panel's own
  // coordinates below.
  std::unique_ptr<Node> adView = makeAdView_ ? makeAdView_(positionId, toWorld(anchor), kAdSize) : nullptr;
  // Leaving here, before the old view is removed, keeps an ad that is already shown when no new
  // one could be made.
  if (!adView) return;
  // A second ad of the same position replaces the first.
  handleTestAdClear(positionId);
  adView->setAnchorPoint({0, 0});
  adView->setPosition(anchor);
  adView->setName(fmt::format("adView{}", positionId));
  adViews_[positionId] = addChild(std::move(adView), kAdViewZ);
}

void TestAdLayer::toggleOnClicked() {
  if (!statementList_ || !toggle_) return;
  const Size screen = contentSize();
  // A tag of 1 means the list stands out at the right edge, as initLayout leaves it; 0 means it is
  // moved in.
  if (toggleTag_ == 1) {
    // Drawn for a wider screen; moved in, the list keeps inside this one.
    const float in = std::min(screen.width / 2 - kStatementIn, screen.width - kStatementListWidth - 20);
    // A width of 1280 gives min(560, 614) = 560; a width of 1000 gives min(420, 334) = 334, so the
    // list ends 20 before the edge.
    statementList_->setPositionX(in);
    toggleTag_ = 0;
    toggle_->setTitleForState("活跃天信息==>", kNormalButtonState);
  } else {
    statementList_->setPositionX(screen.width - kStatementOut);
    toggleTag_ = 1;
    toggle_->setTitleForState("<==活跃天信息", kNormalButtonState);
  }
}

// The template's bodies stand in this source file, so a record type used elsewhere has to be
// instantiated here, or the program does not link.
template class TestListNode<AdPositionInfo>;
template class TestListNode<DayStatement>;

}  // namespace lumora
