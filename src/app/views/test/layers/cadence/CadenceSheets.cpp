#include <algorithm>

#include <fmt/format.h>

#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/Logging.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/Utils.h"
#include "app/utils/ZyTime.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/test/TestDumpNode.h"
#include "app/views/test/layers/cadence/CadencePanels.h"
#include "base/Bounded.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

constexpr float kSheetTextSize = 18;
constexpr float kSheetRowStep = 22;
constexpr float kGridStep = 80;
constexpr float kZnControlsLeft = 10;
constexpr float kZnControlsDrop = 72;
/// The screen's height less this is the row of dumps; room above it for the controls under the version line.
constexpr float kZnRowRoof = 115;
/// The widest mode name, four characters of the picker's label.
constexpr float kZnModeNameRoom = 90;
constexpr Color kSheetBackdrop{150, 150, 150};
constexpr Color kValueColor{0, 0, 230};
constexpr const char* kDealKinds[] = {"0", "11", "12", "13", "21", "22", "23"};
constexpr const char* kDealHeaders[] = {"不发牌", "机器1级", "机器2级", "机器3级", "用户1级", "用户2级", "用户3级"};
constexpr const char* kModeNames[] = {"二人麻将", "大众麻将", "血流成河", "疯狂血战", "贵阳捉鸡", "血战到底"};

std::string timeText(const Json& value) {
  const std::optional<int64_t> time = value.integer();
  return time ? utils::timestampToDateString(*time) : "nil";
}

std::string plan(int which) { return cadenceService().abMode(which) == 1 ? "B" : "A"; }

/// The stored debug value as a number: a number, or a text that reads as one.
std::optional<double> storedNumber(std::string_view key) {
  const Json& value = gUserDefaultMgr->read(key);
  if (const std::optional<double> number = value.number()) return number;
  if (const std::optional<std::string_view> text = value.stringView()) return parseNumber(*text);
  return std::nullopt;
}

ValueKind kindOf(const std::string& valueType) {
  if (valueType == "bool") return ValueKind::kBool;
  if (valueType == "number") return ValueKind::kNumber;
  if (valueType == "date") return ValueKind::kDate;
  if (valueType == "table") return ValueKind::kJson;
  return ValueKind::kText;
}

/// The editor's reads and writes see a week of active days.
const CadenceContext kEditorContext{.other = 7};

}  // namespace

void TestCadenceShowLayer::readValues() {
  CadenceService& service = cadenceService();
  CadenceContext context{.gold = 0, .base = 0, .hallId = 0, .roomId = 0, .wfId = 0};
  if (const std::optional<CadenceSeat> seat = service.seatData()) {
    context.gold = seat->gold;
    if (seat->room) {
      context.base = seat->room->base;
      context.hallId = static_cast<double>(seat->room->hallId);
      context.roomId = static_cast<double>(seat->room->roomId);
      context.wfId = static_cast<double>(seat->room->gameType);
    }
  }
  const Json record = service.getUserdata();
  const std::optional<CadenceZnParams> last = service.getLastZnParams();
  const std::optional<CadenceKData> kData = last ? last->kData : std::nullopt;
  const auto key = [&](std::string_view name) {
    return service.getParams(cadencekey::lifetime(name), record, context);
  };
  const auto today = [&](std::string_view name) { return service.getParams(cadencekey::today(name), record, context); };
  const auto charges = [&](int window) {
    context.other = window;
    return std::to_string(service.getDActiveChargeTimes(record, context));
  };

  columns_.push_back({
      {"节奏AB方案：", plan(2)},
      {"打牌逻辑AB方案：", plan(3)},
      {"AI配置AB方案：", plan(4)},
      {"当前时间：", utils::timestampToDateString(ZyTime::GetCurrentTime())},
      {"注册时间：", timeText(key("registerTime"))},
      {"最近启动时间：", timeText(key("lastLaunchTime"))},
      {"最近登陆时间：", timeText(key("lastLoginTime"))},
      {"首次充值时间：", timeText(key("firstChargeTime"))},
      {"最后充值时间：", timeText(key("lastChargeTime"))},
      {"最后结算时间：", timeText(key("lastSettleTime"))},
      {"注册天数：", std::to_string(service.getRegisterDay(record))},
      {"活跃天数：", cadenceText(key("activeDay"))},
      {"是否回归用户：", cadenceText(today("isBackUser"))},
      {"当天是否已初始化节奏：", cadenceText(today("isDidInitCadence"))},
  });
  Rows second = {
      {"终身充值次数：", cadenceText(key("chargeTimes"))},         {"终身充值金额：", cadenceText(key("chargeRmb"))},
      {"当天充值次数：", cadenceText(today("chargeTimes"))},       {"当天充值金额：", cadenceText(today("chargeRmb"))},
      {"最后一次充值的金额：", cadenceText(key("lastChargeRmb"))},
  };
  second.emplace_back("4个活跃天内充值次数：", charges(4));
  second.emplace_back("7个活跃天内充值次数：", charges(7));
  second.emplace_back("30个活跃天内充值次数：", charges(30));
  columns_.push_back(std::move(second));
  columns_.push_back({
      {"K：", cadenceText(key("k"))},
      {"kL：", cadenceText(key("kL"))},
      {"kW：", cadenceText(key("kW"))},
      {"QK：", cadenceText(key("qk"))},
      {"Q：", cadenceText(key("q"))},
      {"nmax：", cadenceText(key("nmax"))},
  });
  columns_.push_back({
      {"", ""},
      {"终生牌局数：", cadenceText(key("gameCount"))},
      {"过去活跃天平均牌局数：", cadenceText(service.getAvgActiveGameCount(record, context))},
      {"当天输赢金币G1：", cadenceText(today("realWinGold"))},
      {"当天输赢金币G2：", cadenceText(today("winGold"))},
      {"当天赢的倍数P1：", cadenceText(today("realWinPoint"))},
      {"当天赢的倍数P2：", cadenceText(today("winPoint"))},
      {"当天牌局数N1：", cadenceText(today("realGameCount"))},
      {"当天牌局数N2：", cadenceText(today("gameCount"))},
      {"当前连胜局数：", cadenceText(key("winTimes"))},
      {"当前连输局数：", cadenceText(key("loseTimes"))},
      {"升场后的局数：", cadenceText(key("afterUpRoomGameCount"))},
      {"充值后的局数：", cadenceText(key("afterPayGameCount"))},
      {"当天领救济后的局数：", cadenceText(today("afterReliefGameCount"))},
      {"是否已升场：", cadenceText(key("isDidUpRoom"))},
      {"当天是否已领救济：", cadenceText(today("isDidRelief"))},
  });
  columns_.push_back({
      {"**K系数：", cadenceText(kData ? kData->k : 0)},
      {"**房间ID：", cadenceText(key("lastRoomId"))},
      {"**当前持有金币量：", cadenceText(service.getGold(record, context))},
      {"**当前持有金币倍数：", cadenceText(service.getPoint(record, context))},
  });

  // The cadence's weights are keyed by the kind as text, the K coefficient's by the kind as a number.
  const Json robot = key("robotDealIdWeight");
  const Json user = key("userDealIdWeight");
  std::vector<std::string> header = {""};
  std::vector<std::string> robotRow = {"节奏控制机器人发牌："};
  std::vector<std::string> userRow = {"节奏控制用户发牌："};
  std::vector<std::string> kRow = {"**K系数控制发牌："};
  for (size_t index = 0; index < std::size(kDealKinds); ++index) {
    const std::string kind = kDealKinds[index];
    header.emplace_back(kDealHeaders[index]);
    const bool robotKind = kind == "0" || kind[0] == '1';
    const bool userKind = kind == "0" || kind[0] == '2';
    robotRow.push_back(robotKind ? cadenceText(robot[kind].number().value_or(0)) : "-");
    userRow.push_back(userKind ? cadenceText(user[kind].number().value_or(0)) : "-");
    double weight = 0;
    if (kData) {
      const auto found = kData->dealIdWeight.find(static_cast<int>(parseInteger(kind).value_or(0)));
      if (found != kData->dealIdWeight.end()) weight = found->second;
    }
    kRow.push_back(cadenceText(weight));
  }
  dealGrid_ = {header, robotRow, userRow, kRow};

  std::vector<std::string> modes = {""};
  std::vector<std::string> rowA = {"A："};
  std::vector<std::string> rowB = {"B："};
  std::vector<std::string> rowC = {"C："};
  for (int64_t mode = 1; mode <= 6; ++mode) {
    modes.emplace_back(kModeNames[mode - 1]);
    rowA.push_back(cadenceText(service.getParams(cadencekey::perMode("kA"), record, context, mode)));
    rowB.push_back(cadenceText(service.getParams(cadencekey::perMode("kB"), record, context, mode)));
    rowC.push_back(cadenceText(service.getParams(cadencekey::perMode("kC"), record, context, mode)));
  }
  modeGrid_ = {modes, rowA, rowB, rowC};
}

void TestCadenceShowLayer::addColumn(const Rows& rows, float axis, float top, const std::string& name) {
  float y = top;
  for (const auto& [title, value] : rows) {
    Label* shownName = addChild(newLabel(title, kSheetTextSize, kBlack), 2);
    testui::placeAt(shownName, {1, 0.5}, {axis, y});
    shownName->setName(name + "Name");
    Label* shownValue = addChild(newLabel(value, kSheetTextSize, kValueColor), 2);
    testui::placeAt(shownValue, {0, 0.5}, {axis, y});
    shownValue->setName(name + "Value");
    y -= kSheetRowStep;
  }
}

void TestCadenceShowLayer::addGrid(const std::vector<std::vector<std::string>>& grid, float left, float top,
                                   const std::string& name) {
  // The first column holds the row names, right-aligned to where the cells begin.
  for (size_t row = 0; row < grid.size(); ++row) {
    const float y = top - static_cast<float>(row) * kSheetRowStep;
    for (size_t column = 0; column < grid[row].size(); ++column) {
      const bool heading = row == 0 || column == 0;
      Label* cell = addChild(newLabel(grid[row][column], kSheetTextSize, heading ? kBlack : kValueColor), 2);
      cell->setName(name);
      if (column == 0) {
        testui::placeAt(cell, {1, 0.5}, {left, y});
      } else {
        testui::placeAt(cell, {0.5, 0.5}, {left + gridStep_ * (static_cast<float>(column) - 0.5f), y});
      }
    }
  }
}

void TestCadenceShowLayer::init() {
  TestLayerBase::init();
  readValues();
  const Size screen = contentSize();
  add<ColorLayer>(kSheetBackdrop, screen)->setZOrder(1);
  const float top = screen.height - 80;
  // Four columns side by side where the screen is wide enough; on a tall screen two, and two more below them.
  const bool wide = screen.width >= 1200;
  const float left = wide ? screen.width * 0.16f : screen.width * 0.30f;
  const float right = wide ? screen.width * 0.86f : screen.width * 0.78f;
  const float middleLeft = wide ? screen.width * 0.40f : right;
  const float middleRight = wide ? screen.width * 0.60f : left;
  const float lower = wide ? top : top - kSheetRowStep * static_cast<float>(columns_[0].size() + 1);
  addColumn(columns_[0], left, top, "col1");
  addColumn(columns_[1], middleLeft, top, "col2");
  addColumn(columns_[2], middleRight, lower, "col3");
  addColumn(columns_[3], right, lower, "col4");
  addColumn(columns_[4], right, lower - kSheetRowStep * static_cast<float>(columns_[3].size() + 1), "col5");
  // Each grid starts right of its own row names, so that the play modes' long names keep their full step.
  const float dealLeft = 190;
  gridStep_ = std::min(kGridStep, (screen.width - dealLeft - 10) / 7);
  addGrid(dealGrid_, dealLeft, 4 * kSheetRowStep + 150, "dealGrid");
  const float modeLeft = 60;
  gridStep_ = std::min(kGridStep, (screen.width - modeLeft - 10) / 6);
  addGrid(modeGrid_, modeLeft, 4 * kSheetRowStep + 30, "modeGrid");
}

void TestCadenceUserdataLayer::initConfigKeys() {
  std::vector<CadenceParamInfo> catalogue = cadenceService().getZnParamsConfig();
  std::erase_if(catalogue,
                [](const CadenceParamInfo& info) { return info.keyType != "终生数据" && info.keyType != "当天数据"; });
  std::ranges::sort(catalogue, {}, &CadenceParamInfo::id);
  for (const CadenceParamInfo& info : catalogue) {
    configKeys.push_back({.key = std::to_string(info.id), .title = info.name, .kind = kindOf(info.valueType)});
  }
}

Json TestCadenceUserdataLayer::getConfigValue(const std::string& key, const Json&) const {
  const CadenceService& service = cadenceService();
  Json value = service.getParams(wholeOf<int>(cadenceui::numberOr0(key)), service.getUserdata(), kEditorContext);
  return value.isNull() ? Json("") : value;
}

void TestCadenceUserdataLayer::setConfigValue(const std::string& key, const Json& value) {
  CadenceService& service = cadenceService();
  Json record = service.getUserdata();
  service.setParams(wholeOf<int>(cadenceui::numberOr0(key)), value, record, kEditorContext);
  service.setUserdata(std::move(record));
}

void TestCadenceUserdataLayer::setConfigJsonValue(const std::string& key, const std::string& text) {
  std::optional<Json> decoded = Json::parse(text);
  setConfigValue(key, decoded ? std::move(*decoded) : Json());
}

Json TestZnParamsLayer::debugRecord() {
  Json debug = Json::Object{};
  if (runtime().kIsRelease) return debug;
  const std::pair<const char*, const char*> numbers[] = {
      {"k", "akTestK"},
      {"dealCount", "akTestDealCardCount"},
      {"robotDrawPro", "akTestDealCardDrawPro"},
      {"robotDrawWinPro", "akTestDealCardDrawwinPro"},
  };
  for (const auto& [field, key] : numbers) {
    if (const std::optional<double> value = storedNumber(key)) debug.set(field, *value);
  }
  const std::optional<double> robotDeal = storedNumber("akDebugRobotDealId");
  const std::optional<double> playerDeal = storedNumber("akDebugPlayerDealId");
  if (robotDeal && *robotDeal > 0) {
    debug.set("dealId", *robotDeal);
  } else if (playerDeal && *playerDeal > 0) {
    debug.set("dealId", *playerDeal);
  }
  const Json& open = gUserDefaultMgr->read("debugDealCardsOpen");
  if (!open.isNull() && open.boolean() != false) debug.set("dealId", 0);
  if (const std::optional<double> level = storedNumber("debugAutoZnLevel")) debug.set("debugAutoZnLevel", *level);
  return debug;
}

std::vector<Json> TestZnParamsLayer::seatsFor(int64_t wfId) {
  const size_t count = wfId == 1 ? 2 : 4;
  std::vector<Json> seats;
  for (size_t index = 0; index < count; ++index) {
    seats.push_back(Json(Json::Object{{"robot", index > 0}, {"uid", -1000 - static_cast<int64_t>(index)}}));
  }
  return seats;
}

void TestZnParamsLayer::init() {
  TestLayerBase::init();
  addDarkerBackdrop();
  const Size screen = contentSize();
  std::vector<Json> modes;
  for (int mode = 1; mode <= 6; ++mode)
    modes.push_back(Json(Json::Object{{"id", mode}, {"name", kModeNames[mode - 1]}}));
  auto picker = create<TestPickerNode>(TestPickerNode::Params{
      .title = "玩法ID", .inputWidth = 70, .defaultText = "1", .target = this, .dataSource = std::move(modes)});
  picker->setName("pickerMode");
  modePicker_ = addChild(std::move(picker), 3);
  // Above the row of dumps, under the title. The mode's name stands beside the picker rather than above it, where
  // the title and the version line leave it no room.
  const float controlsY = screen.height - kZnControlsDrop;
  testui::placeAt(modePicker_.get(), {0, 0.5}, {kZnControlsLeft, controlsY});
  float right = modePicker_->contentSize().width;
  Node* choose = modePicker_->findDescendant("btnChoose");
  Node* modeName = modePicker_->findDescendant("labName");
  if (choose && modeName) {
    modeName->setAnchorPoint({0, 0.5});
    modeName->setPosition({choose->position().x + choose->contentSize().width + 10, choose->position().y});
    right = modeName->position().x + kZnModeNameRoom;
  }
  ZyButton* refreshButton = addChild(newButton("刷新", 60), 3);
  refreshButton->setName("btnRefresh");
  testui::placeAt(refreshButton, {0, 0.5}, {kZnControlsLeft + right + 20, controlsY});
  refreshButton->onButtonClicked([this] { refresh(); });

  const Size cell{screen.width / 4 - 10, screen.height - kZnRowRoof + 5};
  const GridViewLayer::Layout layout{.row = 1,
                                     .cellSize = cell,
                                     .cellPaddingSize = {5, 0},
                                     .viewPadding = {.left = 10, .top = 0, .right = 10, .bottom = 0},
                                     .isFillLeftRight = true,
                                     .autoEnableScroll = true,
                                     .onceUpdateCellCount = GridViewLayer::kAllAtOnce};
  auto row = create<GridViewLayer>(Size{screen.width, screen.height - kZnRowRoof}, layout, [this, cell](size_t index) {
    const Json data = index < shown_.size() ? shown_[index] : Json();
    auto dump = create<TestDumpNode>(
        Json(Json::Object{{"size", Json(Json::Object{{"width", cell.width}, {"height", cell.height}})},
                          {"data", data},
                          {"title", data["uid"]}}));
    dump->setAnchorPoint(kAnchorCenter);
    return std::unique_ptr<Node>(std::move(dump));
  });
  row->setName("gridDumps");
  row_ = addChild(std::move(row), 2);
  testui::placeAt(row_.get(), {0, 0}, {0, 5});

  const std::optional<CadenceZnParams> last = cadenceService().getLastZnParams();
  if (!last) return;
  const std::string mode = std::to_string(last->wfId);
  modePicker_->setText(mode);
  // A mode outside the list has no record to show, but its number stands in the field still.
  if (modePicker_->getText() != mode && modePicker_->getInput()) modePicker_->getInput()->setText(mode);
  showList(last->znParamsList);
  showToast("展示上一次的数据");
}

void TestZnParamsLayer::refresh() {
  // A play mode is a whole number; anything else typed counts as no number, that is mode 1.
  const std::optional<int64_t> wfId = parseInteger(modePicker_ ? modePicker_->getText() : "");
  std::vector<Json> seats = seatsFor(wfId.value_or(1));
  const Json debug = debugRecord();
  printInfo("debugInfo {}", debug.dump());
  cadenceService().initGameZnParams(seats, wfId.value_or(1), debug);
  std::vector<Json> list;
  for (const Json& seat : seats) {
    Json params = seat["znParams"].isObject() ? seat["znParams"] : Json(Json::Object{});
    params.set("uid", seat["uid"]);
    list.push_back(std::move(params));
  }
  showList(std::move(list));
}

void TestZnParamsLayer::showList(std::vector<Json> list) {
  shown_ = std::move(list);
  if (!row_) return;
  row_->setCellNumber(shown_.size());
  row_->reloadView(0, false);
}

}  // namespace lumora
