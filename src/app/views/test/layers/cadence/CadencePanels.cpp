/*
 * Builds test panels that read a situation from text fields and pickers, turn it into a record or
 * a context for the cadence service, and show lines of text in a log list. The base class supplies
 * the room picker, the base field and the log, and hands a chosen room to the panel through
 * roomChosen. Event panels are laid out downwards: addInputs returns the height where the inputs
 * end, then come the buttons, then the log. The config panel lays itself out and runs one rule at
 * a time on the player's own record.
 */
#include "app/views/test/layers/cadence/CadencePanels.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/uikit/ViewRegistry.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/test/TestDumpNode.h"
#include "app/views/test/TestViews.h"
#include "base/Text.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

constexpr float kButtonSize = 32;
constexpr float kTopRoom = 70;
// The step of the whole layout: rows of inputs, fields moved to a new row and the row of buttons
// all use it.
constexpr float kRowHeight = 84;
constexpr float kFieldGap = 30;
constexpr float kLogCellHeight = 44;
constexpr float kLogTextSize = 22;
constexpr Color kLogCell{200, 200, 200};
constexpr Vec2 kLeftCentre{0, 0.5};
constexpr const char* kNoLog = "无日志";

}  // namespace

namespace cadenceui {

// Text that is no number counts as 0, so an empty field does not stop a record from being made.
double numberOr0(const std::string& text) { return parseNumber(text).value_or(0); }

std::vector<Json> roomList(bool withWfId) {
  const bool planB = cadenceService().abMode(2) == 1;
  std::vector<Json> rooms;
  for (const CadenceRoom& row : cadenceService().rooms()) {
    // A mode of 1 keeps the rows whose ab is 1; with another mode the rest are kept, so an ab of 0
    // and an ab of 2 are treated alike.
    if ((row.ab == 1) != planB) continue;
    Json room = Json::Object{};
    room.set("id", row.roomId);
    // A room without a base gets no key, and the readers of the record take that as 0.
    if (row.base) room.set("base", *row.base);
    room.set("hallId", row.hallId);
    room.set("roomId", row.roomId);
    room.set("name", row.name);
    if (withWfId) room.set("wfId", row.gameType);
    rooms.push_back(std::move(room));
  }
  return rooms;
}

constexpr int64_t kBeginnersRoom = 20301;
constexpr int64_t kBeginnersRoomOfTrial = 20311;

// Returns a pointer into rooms, which holds only while that vector is neither changed nor moved
// from, or null if no room fits. The last room wins wherever it stands: with rooms 20301 and 20400
// and a last room of 20400, the first is chosen and then replaced. If the last room comes first, a
// beginners' room after it is passed over because chosen is already set.
const Json* defaultRoom(const std::vector<Json>& rooms, const Json& lastRoomId) {
  const Json* chosen = nullptr;
  for (const Json& room : rooms) {
    const int64_t id = room["roomId"].integer().value_or(0);
    const bool isLast = lastRoomId.isNumber() && id == lastRoomId.integer();
    // Without the last room, the first of the two beginners' rooms.
    const bool isBeginners = !chosen && (id == kBeginnersRoom || id == kBeginnersRoomOfTrial);
    if (isLast || isBeginners) chosen = &room;
  }
  return chosen;
}

std::vector<Json> goodsList(bool appStore) {
  std::vector<Json> goods;
  for (const CadenceGoods& row : cadenceService().goods()) {
    // Platform 3 fits both kinds of build, 2 just the App Store and 1 just the others.
    const bool fits = row.platform == 3 || row.platform == (appStore ? 2 : 1);
    if (!fits) continue;
    Json record = Json::Object{};
    record.set("id", row.id);
    if (row.rmb) record.set("rmb", *row.rmb);
    record.set("platform", row.platform);
    if (!row.name.empty()) record.set("name", row.name);
    goods.push_back(std::move(record));
  }
  return goods;
}

}  // namespace cadenceui

void CadenceLogList::init() {
  NodeBase::init();
  setContentSize(size_);
  add<ColorLayer>(kWhiteColor, size_);
  const GridViewLayer::Layout layout{.column = 1,
                                     .cellSize = {size_.width - 20, kLogCellHeight},
                                     .cellPaddingSize = {0, 2},
                                     .viewPadding = {.left = 10, .top = 10, .right = 10, .bottom = 10},
                                     .isFillTopDown = true,
                                     .isFillLeftRight = true,
                                     .onceUpdateCellCount = GridViewLayer::kAllAtOnce};
  grid_ = add<GridViewLayer>(size_, layout, [this](size_t index) { return gridCellAtIndex(index); });
  grid_->setName("gridLog");
}

// The lines must be in place before the reload, since the cells are made from lines_. Without a
// grid they are merely stored.
void CadenceLogList::reloadView(LogLines lines) {
  lines_ = std::move(lines);
  if (!grid_) return;
  grid_->setCellNumber(lines_.size());
  grid_->reloadView(0, false);
}

std::unique_ptr<Node> CadenceLogList::gridCellAtIndex(size_t index) {
  const Size cellSize{size_.width - 20, kLogCellHeight};
  auto cell = create<Node>();
  cell->setContentSize(cellSize);
  cell->setAnchorPoint(kAnchorCenter);
  cell->add<ColorLayer>(kLogCell, cellSize);
  // An index past the end gives an empty row instead of a read outside the vector.
  const std::string line = index < lines_.size() ? lines_[index] : "";
  auto label = create<Label>(line, TextStyle{.size = kLogTextSize,
                                             .color = kBlack,
                                             .valign = TextVAlign::kCenter,
                                             .dimensions = {cellSize.width - 20, 0}});
  label->setName("labLine");
  testui::placeAt(cell->addChild(std::move(label)), kLeftCentre, {10, cellSize.height / 2});
  return cell;
}

// Picking a room overwrites whatever was typed as the base, with 0 for a room that has none. The
// panel's own part follows in roomChosen.
void TestCadenceLayerBase::itemPickerDidChangeValue(TestPickerNode&, const Json& record) {
  const double base = record["base"].number().value_or(0);
  if (baseInput_) baseInput_->setText(numberText(base));
  roomChosen(record);
}

void TestCadenceLayerBase::showLog(LogLines lines) {
  // A run that logged nothing still shows a line, so it differs from a list that was just cleared.
  if (lines.empty()) lines.push_back(kNoLog);
  if (logList_) logList_->reloadView(std::move(lines));
}

// Adds a field at x and y and moves both on for the next one, so the caller must go on with the
// values it gets back. On a screen 800 wide, a field of 250 at x = 560 would end at 810, beyond
// 790; it goes to x = 20, one row lower, and the next starts at 300. A field already at 20 stays
// there however wide it is, as a new row would give it no more room.
testui::TestInputNode* TestCadenceLayerBase::addField(const std::string& label, float width, const std::string& text,
                                                      float& x, float& y, const std::string& name) {
  testui::TestInputNode* field = addChild(newInput(label, width, {.text = text}), 2);
  field->setName(name);
  // A narrow screen takes the row's last fields onto a row of their own.
  if (x > 20 && x + field->contentSize().width > contentSize().width - 10) {
    x = 20;
    y -= kRowHeight;
  }
  testui::placeAt(field, kLeftCentre, {x, y});
  x += field->contentSize().width + kFieldGap;
  return field;
}

// Returns the x at which the caller can go on with the same row.
float TestCadenceLayerBase::addRoomPicker(float y, bool withWfId) {
  const CadenceService& service = cadenceService();
  const Json lastRoomId = service.getParams(cadencekey::lifetime("lastRoomId"), service.getUserdata(), {});
  std::vector<Json> rooms = cadenceui::roomList(withWfId);
  const Json* chosen = cadenceui::defaultRoom(rooms, lastRoomId);
  // A copy, because chosen points into rooms, which is moved into the picker below; after that
  // chosen is just tested for null.
  const Json room = chosen ? *chosen : Json();
  auto picker = create<TestPickerNode>(TestPickerNode::Params{
      .title = "房间",
      // Wide enough for a five-digit room id in the panels' large type.
      .inputWidth = 130,
      .defaultText = chosen ? pickerdata::idText(room["roomId"]) : "0",
      .target = this,
      .dataSource = std::move(rooms),
      .column = 6,
  });
  picker->setName("pickerRoom");
  roomPicker_ = addChild(std::move(picker), 3);
  // The picker shows no text for an id it does not know; the default room's id, or 0, stands in its field still.
  if (!chosen && roomPicker_->getInput()) roomPicker_->getInput()->setText("0");
  float x = 20;
  testui::placeAt(roomPicker_.get(), kLeftCentre, {x, y});
  x += roomPicker_->contentSize().width + kFieldGap;
  baseInput_ = addField("底注", 150, numberText(room["base"].number().value_or(0)), x, y, "inputBase");
  // The default room is announced here like a picked one, so that the values a panel keeps from
  // its room are set from the start.
  if (chosen) roomChosen(room);
  return x;
}

void TestCadenceLayerBase::addLogList(float top) {
  const Size screen = contentSize();
  // Inputs that fill a low screen can leave less than nothing for the log; its height then stops
  // at 0.
  auto list = create<CadenceLogList>(Size{screen.width, std::max(0.f, top)});
  list->setName("listLog");
  logList_ = addChild(std::move(list), 1);
}

void TestCadenceEventLayer::init() {
  TestCadenceLayerBase::init();
  addDarkerBackdrop();
  const Size screen = contentSize();
  // On a height of 720 with one row of inputs, they run from 650 down to 566, the buttons are
  // centred at 524 and the log gets the lower 482.
  const float below = addInputs(screen.height - kTopRoom);
  const float y = below - kRowHeight / 2;
  const std::pair<std::string, std::function<void()>> buttons[] = {
      {"查看参数", [this] { showParams(); }},
      {actionTitle(), [this] { runAction(); }},
      {"编辑参数", [this] { editParams(); }},
  };
  // Names and buttons belong together by index, so a further button needs an entry in both arrays
  // and a higher loop bound.
  const std::string names[] = {"btnShow", "btnAction", "btnEdit"};
  for (size_t index = 0; index < 3; ++index) {
    ZyButton* button = addChild(newButton(buttons[index].first, kButtonSize), 2);
    button->setName(names[index]);
    button->setPosition({screen.width * static_cast<float>(index + 1) / 4, y});
    button->onButtonClicked(buttons[index].second);
  }
  addLogList(below - kRowHeight);
}

void TestCadenceEventLayer::runAction() { showLog(action()); }

void TestCadenceEventLayer::showParams() {
  pushAlert<TestCadenceShowLayer>(
      Json(Json::Object{{"name", "查看节奏参数"}, {"viewName", "app.views.test.layers.cadence.TestCadenceShowLayer"}}));
}

void TestCadenceEventLayer::editParams() {
  pushAlert<TestCadenceUserdataLayer>(Json(
      Json::Object{{"name", "编辑节奏参数"}, {"viewName", "app.views.test.layers.cadence.TestCadenceUserdataLayer"}}));
}

float TestCadenceStartGameLayer::addInputs(float top) {
  float y = top - kRowHeight / 2;
  float x = addRoomPicker(y, false);
  goldInput_ = addField("当前金币", 150, "10000", x, y, "inputGold");
  // Counted from y and not from top, because addField lowers y when the gold field goes to a new
  // row.
  return y - kRowHeight / 2;
}

void TestCadenceStartGameLayer::roomChosen(const Json& room) { hallId_ = room["hallId"].number().value_or(0); }

// Gold, base and room id are read from the fields at the time of the call; the hall has no field
// and is the one kept by roomChosen.
Json TestCadenceStartGameLayer::startRecord() const {
  Json record = Json::Object{};
  record.set("gold", cadenceui::numberOr0(goldInput_ ? goldInput_->text() : ""));
  record.set("base", cadenceui::numberOr0(baseInput_ ? baseInput_->text() : ""));
  record.set("hallId", hallId_);
  record.set("roomId", cadenceui::numberOr0(roomPicker_ ? roomPicker_->getText() : ""));
  return record;
}

float TestCadenceSettleGameLayer::addInputs(float top) {
  float y = top - kRowHeight / 2;
  // The returned x is not needed, since the next fields begin a row of their own.
  addRoomPicker(y, true);
  y -= kRowHeight;
  float x = 20;
  oldGoldInput_ = addField("开局时金币", 150, "10000", x, y, "inputOldGold");
  deltaInput_ = addField("金币变化", 150, "3000", x, y, "inputDeltaGold");
  y -= kRowHeight;
  x = 20;
  robotDealInput_ = addField("机器人发牌", 50, "0", x, y, "inputRobotDeal");
  userDealInput_ = addField("玩家发牌", 50, "0", x, y, "inputUserDeal");
  return y - kRowHeight / 2;
}

// The wfId is in the record because addInputs asks for the room list with it; without that flag it
// would be 0 here.
void TestCadenceSettleGameLayer::roomChosen(const Json& room) {
  hallId_ = room["hallId"].number().value_or(0);
  wfId_ = room["wfId"].number().value_or(0);
}

Json TestCadenceSettleGameLayer::settleRecord() const {
  const double oldGold = cadenceui::numberOr0(oldGoldInput_ ? oldGoldInput_->text() : "");
  const double delta = cadenceui::numberOr0(deltaInput_ ? deltaInput_->text() : "");
  Json record = Json::Object{};
  // The gold after the game is worked out, not typed: 10000 with a change of 3000 gives 13000, and
  // a negative change lowers it.
  record.set("gold", oldGold + delta);
  record.set("oldGold", oldGold);
  record.set("deltaGold", delta);
  record.set("base", cadenceui::numberOr0(baseInput_ ? baseInput_->text() : ""));
  record.set("hallId", hallId_);
  record.set("roomId", cadenceui::numberOr0(roomPicker_ ? roomPicker_->getText() : ""));
  record.set("wfId", wfId_);
  // Just a typed 1 means yes; 0, empty text or another number means no. The same holds for the
  // player's deal.
  record.set("isRobotDeal", cadenceui::numberOr0(robotDealInput_ ? robotDealInput_->text() : "") == 1);
  record.set("isUserDeal", cadenceui::numberOr0(userDealInput_ ? userDealInput_->text() : "") == 1);
  return record;
}

float TestCadenceChargeLayer::addInputs(float top) {
  float y = top - kRowHeight / 2;
  // Without a middle manager the goods are those for builds outside the App Store.
  std::vector<Json> goods = cadenceui::goodsList(AppMiddleManager::currentOrNull() && gAppMiddleMgr->app_isAppStore());
  // Copied before goods is moved into the picker. An empty list gives a null record, and with it a
  // price of 0.
  const Json first = goods.empty() ? Json() : goods.front();
  auto picker = create<TestPickerNode>(TestPickerNode::Params{
      .title = "商品",
      .inputWidth = 70,
      .defaultText = pickerdata::idText(first["id"]),
      .target = this,
      .dataSource = std::move(goods),
  });
  picker->setName("pickerGoods");
  goodsPicker_ = addChild(std::move(picker), 3);
  float x = 20;
  testui::placeAt(goodsPicker_.get(), kLeftCentre, {x, y});
  x += goodsPicker_->contentSize().width + kFieldGap;
  // The field holds hundredths of the goods' rmb: 6 is shown as 600. Picking other goods converts
  // in the same way.
  priceInput_ = addField("价格(分)", 100, numberText(first["rmb"].number().value_or(0) * 100), x, y, "inputPrice");
  return y - kRowHeight / 2;
}

void TestCadenceChargeLayer::itemPickerDidChangeValue(TestPickerNode&, const Json& record) {
  if (priceInput_) priceInput_->setText(numberText(record["rmb"].number().value_or(0) * 100));
}

// Here a text that is no number leaves its key out, where the start and settle records would put
// 0. The rmb set is the field's number as it stands, in the field's unit.
Json TestCadenceChargeLayer::chargeRecord() const {
  Json record = Json::Object{};
  if (const std::optional<double> id = parseNumber(goodsPicker_ ? goodsPicker_->getText() : "")) {
    record.set("goodsId", *id);
  }
  if (const std::optional<double> rmb = parseNumber(priceInput_ ? priceInput_->text() : "")) record.set("rmb", *rmb);
  return record;
}

// Numbers count from 1, so 1 is taken off before the remainder and put back after it. With five
// rules, 5 stays 5, 6 becomes 1 and 0 becomes 5. A fraction such as 2.5 stays as it is.
std::optional<double> TestCadenceConfigLayer::wrap(double number, size_t count) {
  // Without rules there is no range to wrap into.
  if (count == 0) return std::nullopt;
  // In floating point, so that a huge number typed in wraps like any other.
  const auto size = static_cast<double>(count);
  double rest = std::fmod(number - 1, size);
  // The remainder of fmod has the sign of its first argument: for number 0 and five rules it is
  // -1, which becomes 4 and then 5.
  if (rest < 0) rest += size;
  return rest + 1;
}

void TestCadenceConfigLayer::init() {
  TestCadenceLayerBase::init();
  addDarkerBackdrop();
  rules_ = cadenceService().getZnCadenceConfig();
  const Size screen = contentSize();
  float y = screen.height - kTopRoom - kRowHeight / 2;
  float x = addRoomPicker(y, false);
  goldInput_ = addField("当前金币", 150, "10000", x, y, "inputGold");
  y -= kRowHeight;
  x = 20;
  ruleInput_ = addField("节奏ID", 100, "1", x, y, "inputRuleId");
  const std::pair<std::string, std::function<void()>> buttons[] = {
      {"上一个", [this] { stepRule(-1); }},
      {"下一个", [this] { stepRule(1); }},
      {"执行", [this] { runRule(); }},
  };
  const std::string names[] = {"btnPrev", "btnNext", "btnRun"};
  for (size_t index = 0; index < 3; ++index) {
    ZyButton* button = addChild(newButton(buttons[index].first, kButtonSize), 2);
    button->setName(names[index]);
    testui::placeAt(button, kLeftCentre, {x, y});
    x += button->contentSize().width + 2 * kFieldGap;
    button->onButtonClicked(buttons[index].second);
  }
  addLogList(y - kRowHeight / 2);
  // Comes last, as it needs the rules, the fields and the log list. Opening the panel therefore
  // already runs the action of rule 1, if there is one, on the player's record.
  runRule();
}

CadenceContext TestCadenceConfigLayer::situation() const {
  return {.gold = cadenceui::numberOr0(goldInput_ ? goldInput_->text() : ""),
          .base = cadenceui::numberOr0(baseInput_ ? baseInput_->text() : ""),
          .roomId = cadenceui::numberOr0(roomPicker_ ? roomPicker_->getText() : "")};
}

// Text that is no number stands for rule 1. A 0, as the other fields use, would wrap round to the
// last rule.
double TestCadenceConfigLayer::typedNumber() const {
  return parseNumber(ruleInput_ ? ruleInput_->text() : "").value_or(1);
}

void TestCadenceConfigLayer::runRule() {
  CadenceService& service = cadenceService();
  // The shown list and the service's log are both emptied before the rule runs, so what appears
  // afterwards belongs to this run.
  if (logList()) logList()->reloadView({});
  service.clearLog();
  const CadenceContext context = situation();
  // The player's own record: what the action changes stays changed.
  Json& record = service.getUserdata();
  const std::optional<double> wrapped = wrap(typedNumber(), rules_.size());
  // The number is compared with the rules' ids, not with their places, so ids with gaps can leave
  // a number in range without a rule. An empty wrapped equals no id.
  const auto rule = std::ranges::find_if(rules_, [&](const CadenceRule& each) { return each.id == wrapped; });
  // No rule carries the number, or there are none: nothing runs, and the log says so.
  if (wrapped && rule != rules_.end()) {
    // The check does not decide about the action: doAction follows whatever the check finds.
    service.checkCondition(*rule, record, context, true);
    service.doAction(*rule, record, context);
  }
  showLog(service.getLog());
}

// Steps from the number in the field, not from a kept index, and writes the wrapped result back:
// with five rules, the next after 5 is 1 and the one before 1 is 5. Without rules the field is
// left alone, and runRule still refreshes the log.
void TestCadenceConfigLayer::stepRule(int step) {
  const std::optional<double> wrapped = wrap(typedNumber() + step, rules_.size());
  if (wrapped && ruleInput_) ruleInput_->setText(numberText(*wrapped));
  runRule();
}

// The names are written out by hand, so renaming a class does not rename its panel.
void registerCadencePanels(ViewRegistry& views) {
  addTestPanel<TestCadenceInitLayer>(views, "TestCadenceInitLayer");
  addTestPanel<TestCadenceStartGameLayer>(views, "TestCadenceStartGameLayer");
  addTestPanel<TestCadenceSettleGameLayer>(views, "TestCadenceSettleGameLayer");
  addTestPanel<TestCadenceExitTableLayer>(views, "TestCadenceExitTableLayer");
  addTestPanel<TestCadenceChargeLayer>(views, "TestCadenceChargeLayer");
  addTestPanel<TestCadenceReliefLayer>(views, "TestCadenceReliefLayer");
  addTestPanel<TestCadenceConfigLayer>(views, "TestCadenceConfigLayer");
  addTestPanel<TestCadenceShowLayer>(views, "TestCadenceShowLayer");
  addTestPanel<TestCadenceUserdataLayer>(views, "TestCadenceUserdataLayer");
  addTestPanel<TestZnParamsLayer>(views, "TestZnParamsLayer");
  // The dump node alone, from {size: {width, height}, data}.
  addTestPanel<TestDumpNode>(views, "TestDumpNode");
}

}  // namespace lumora
