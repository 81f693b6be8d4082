/*
 * Builds panels that exercise the login calls and the two network clients. A bench panel lists
 * named requests from its parameters or a JSON file; pressing a row calls requestTest(), which
 * each subclass sends through its own client, and the answer comes back to responseTest(), which
 * prints both sides as text in a dialog. The timing panel works without sending: it copies the
 * stored records in init(), shows a row for each and can clear the store. These lists share
 * newRowList(), so their cell builders must keep to its row size.
 */
#include "app/views/test/layers/network/NetworkPanels.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/rows/ButtonRows.h"
#include "app/configs/rows/MessageRows.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/network/HttpClient.h"
#include "app/network/RequestBase.h"
#include "app/network/socket/SocketClient.h"
#include "app/uikit/ViewRegistry.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/TextHelpers.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/test/TestViews.h"
#include "base/Runtime.h"
#include "base/SearchPaths.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace nettree {
namespace {

// Fourteen significant digits without trailing zeros: 3.0 reads 3, and 0.1 + 0.2 reads 0.3. From
// 1e14 upwards the form changes to an exponent, 1e+14.
std::string numberText(double number) { return fmt::format("{:.14g}", number); }

std::string keyText(const Key& key) {
  if (const auto* text = std::get_if<std::string>(&key)) return "\"" + *text + "\"";
  return numberText(std::get<double>(key));
}

// Tables do not arrive here, as visit() takes them apart itself. What is neither string, number
// nor boolean, such as null, reads nil.
std::string valueText(const Json& value) {
  if (const auto text = value.stringView()) return "\"" + std::string(*text) + "\"";
  if (const auto number = value.number()) return numberText(*number);
  if (const auto flag = value.boolean()) return *flag ? "true" : "false";
  return "nil";
}

bool isTable(const Json& value) { return value.isObject() || value.isArray(); }

// The result points into the table, which therefore has to outlive it. Array elements get keys
// that count from 1, as numbers. Object names are compared as strings, so "10" comes before "2".
std::vector<std::pair<Key, const Json*>> entriesOf(const Json& table) {
  std::vector<std::pair<Key, const Json*>> entries;
  if (table.isArray()) {
    const Json::Array& elements = table.elements();
    for (size_t index = 0; index < elements.size(); ++index) {
      entries.emplace_back(static_cast<double>(index + 1), &elements[index]);
    }
  } else {
    for (const auto& [name, member] : table.members()) entries.emplace_back(name, &member);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return keyLess(a.first, b.first); });
  return entries;
}

void visit(const Json& value, const std::string& key, const std::string& indent, size_t width,
           std::vector<std::string>& lines) {
  if (!isTable(value)) {
    // Pads the key to the longest one beside it, so that the equals signs line up: "id" and "name"
    // take four and six bytes with their quotes, so the first gets two spaces more. The comparison
    // keeps the unsigned difference from wrapping at the root, where width is 0.
    const std::string pad(width > key.size() ? width - key.size() : 0, ' ');
    lines.push_back(indent + key + pad + " = " + valueText(value));
    return;
  }
  lines.push_back(indent + key + " = {");
  const auto entries = entriesOf(value);
  std::vector<std::string> keys;
  size_t longest = 0;
  // A pass of its own, because the longest key must be known before the first child is written.
  for (const auto& entry : entries) {
    keys.push_back(keyText(entry.first));
    longest = std::max(longest, keys.back().size());
  }
  for (size_t index = 0; index < entries.size(); ++index) {
    visit(*entries[index].second, keys[index], indent + "    ", longest, lines);
  }
  lines.push_back(indent + "}");
}

}  // namespace

// Numbers come before strings; numbers go by value, strings by their characters. std::stable_sort
// needs a strict order, so two equal keys must give false both ways round.
bool keyLess(const Key& a, const Key& b) {
  const auto* left = std::get_if<double>(&a);
  const auto* right = std::get_if<double>(&b);
  if (left && right) return *left < *right;
  if (left || right) return left != nullptr;
  return std::get<std::string>(a) < std::get<std::string>(b);
}

std::string tableToString(const Json& value, const std::string& name) {
  std::vector<std::string> lines;
  visit(value, keyText(name), "", 0, lines);
  std::string text;
  // The break stands before each line, so the result begins with one. A plain value at the root
  // gives a single line, such as "response" = nil.
  for (const std::string& line : lines) text += "\n" + line;
  return text;
}

}  // namespace nettree

namespace {

inline constexpr Key<Json> kSocketRequestTimes{"socketRequestTimes"};

constexpr float kRowHeight = 80;
constexpr Color kPlate{200, 200, 200, 255};

/// The list along the bottom: one column of rows as wide as the screen less the margins, filled from the top.
std::unique_ptr<GridViewLayer> newRowList(Size screen, GridViewLayer::CellBuilder cellAt, float top = 0) {
  // The cell width leaves 20 free on either side: a screen 750 wide gives rows of 710. The cell
  // builders work out the same width - 40 for their plates and must change together with it.
  const GridViewLayer::Layout layout{.column = 1,
                                     .cellSize = {screen.width - 40, kRowHeight},
                                     .cellPaddingSize = {0, 2},
                                     .viewPadding = {.left = 20, .top = top, .right = 20, .bottom = 20},
                                     .isFillTopDown = true,
                                     .autoEnableScroll = true};
  auto grid = create<GridViewLayer>(Size{screen.width, screen.height - 80}, layout, std::move(cellAt));
  grid->setAnchorPoint({0, 0});
  grid->setPosition({0, 0});
  return grid;
}

std::vector<BenchEntry> entriesOf(const Json& list) {
  std::vector<BenchEntry> entries;
  for (const Json& entry : list.elements()) {
    const auto name = entry["name"].string();
    // An entry without a name is dropped, since the name is both the title of its button and the
    // name the request is sent under.
    if (name && !name->empty()) entries.push_back({*name, entry["request"]});
  }
  return entries;
}

std::vector<BenchEntry> entriesFor(const Json& params, const std::vector<BenchEntry>& loaded) {
  // A list in the parameters replaces the loaded one, even if it is empty.
  return params.contains("entries") ? entriesOf(params["entries"]) : loaded;
}

const std::vector<BenchEntry>& httpEntries() {
  // Read once, on the first call, and kept for the process: a later change to the file does not
  // show until a restart. The same holds for the socket list.
  static const std::vector<BenchEntry> entries = loadBenchEntries("test/TestHttpConfig.json");
  return entries;
}

const std::vector<BenchEntry>& socketEntries() {
  static const std::vector<BenchEntry> entries = loadBenchEntries("test/TestSocketConfig.json");
  return entries;
}

}  // namespace

std::vector<BenchEntry> loadBenchEntries(const std::string& file) {
  // Without the file the bench simply has no rows.
  if (!runtime().files.exists(file)) return {};
  return entriesOf(runtime().files.readJson(file));
}

void registerNetworkTestViews(ViewRegistry& views) {
  addTestPanel<TestLoginLayer>(views, "TestLoginLayer", "登录接口");
  addTestPanel<TestProtocalHttpLayer>(views, "TestProtocalHttpLayer", "HTTP协议");
  addTestPanel<TestProtocalSocketLayer>(views, "TestProtocalSocketLayer", "Socket协议");
  // {"socketRequestTimes": {"user_info": {"name": "user_info", "clock": 0.1, ...}}} stores sample timings first.
  views.add("TestSocketRequestTimeLayer", [](const Json& params) -> std::unique_ptr<Node> {
    // Has to stand before setValue(), so that the refusal comes before the stored timings are
    // replaced.
    refuseInRelease();
    // Parameters that are no object are replaced by an empty one, so that a name can be set below.
    Json named = params.isObject() ? params : Json(Json::Object{});
    // The panel reads this store in its init(), so the samples must be there before it is created.
    if (named.contains("socketRequestTimes")) setValue(kSocketRequestTimes, named["socketRequestTimes"]);
    if (!named.contains("name")) named.set("name", "Socket耗时");
    return create<TestSocketRequestTimeLayer>(std::move(named));
  });
}

void TestLoginLayer::init() {
  TestLayerBase::init();
  const Vec2 centre = contentSize().center();
  // The actions are plain function pointers and capture nothing: the login manager and the stored
  // id and password are looked up at the press, not when the panel is built.
  const struct {
    const char* title;
    void (*action)();
  } buttons[] = {
      {"注册", [] { gMgr->getLoginManager().legacy().requestRegister(); }},
      {"登录", [] { gMgr->getLoginManager().legacy().requestLogin(getValue(kPid), getValue(kPassword), true); }},
      {"长连接", [] {}},
      {"断开连接", [] { gMgr->getLoginManager().closeConnect(); }},
      {"重新连接", [] { gMgr->getLoginManager().legacy().loginAgain(); }},
  };
  constexpr float kSpacing = 110;
  // Five rows 110 apart, centred on the screen: with the centre at 360 they stand at 580, 470,
  // 360, 250 and 140.
  float y = centre.y + kSpacing * 2;
  for (const auto& row : buttons) {
    std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewGreenButton, row.title);
    // A button that could not be made is skipped before y moves on, so the next one takes its
    // place and no gap is left.
    if (!made) continue;
    ZyButton* button = addChild(std::move(made), 1);
    button->setPosition({centre.x, y});
    button->setName(row.title);
    button->onButtonClicked(row.action);
    y -= kSpacing;
  }
}

TestProtocalBenchLayer::TestProtocalBenchLayer(Json params, std::vector<BenchEntry> entries)
    : TestLayerBase(std::move(params)), entries_(std::move(entries)) {}

void TestProtocalBenchLayer::init() {
  TestLayerBase::init();
  grid_ = addChild(newRowList(contentSize(), [this](size_t index) { return gridCellAtIndex(index); }), 1);
  grid_->setCellNumber(entries_.size());
  grid_->reloadView();
}

std::unique_ptr<Node> TestProtocalBenchLayer::gridCellAtIndex(size_t index) {
  const Size screen = contentSize();
  const Size size{screen.width - 40, kRowHeight};
  auto plate = create<ColorLayer>(kPlate, size);
  // An index past the end gets a bare plate instead of reading beyond the list.
  if (index >= entries_.size()) return plate;
  const BenchEntry& entry = entries_[index];
  const ButtonRow row{.id = ButtonId{1},
                      .name = "绿色按钮",
                      .height = kRowHeight,
                      .minWidth = size.width,
                      .minPaddingX = 20,
                      .onScale = 1.1f,
                      .normalFontSize = 24,
                      .onFontSize = 24,
                      .normalFontColor = Color{0, 0, 255},
                      .onFontColor = Color{0, 255, 0}};
  if (std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithConfig(row, entry.name.c_str())) {
    ZyButton* button = plate->addChild(std::move(made));
    button->setPosition(size.center());
    button->setName(entry.name);
    // The handler holds its own copy of the entry, so a press does not depend on the list.
    // requestTest() is where the HTTP and socket panels differ.
    button->onButtonClicked([this, entry] { requestTest(entry.name, entry.request); });
  }
  return plate;
}

void TestProtocalBenchLayer::responseTest(const RequestBase& requester) {
  // The second table starts with a break of its own, so with these two there are two blank lines
  // between request and response.
  const std::string text = tableToString(requester.getRequestModel(), "request") + "\n\n" +
                           tableToString(requester.getResponseModel(), "response");
  // The answer is the server's: shown as it reads, never as mark-up that names pictures.
  alertRoot().addAlertLayer({.name = requester.getName(),
                             .msg = withoutRichTags(text),
                             .alignment = AlertAlignment::kLeft,
                             .enableBack = true,
                             .enableOutside = false,
                             .needCloseBtn = true,
                             .rightBtnIcon = "btn_word_qd.png",
                             .rightBtnType = 1});
}

TestProtocalHttpLayer::TestProtocalHttpLayer(const Json& params)
    : TestProtocalBenchLayer(params, entriesFor(params, httpEntries())) {}

SendResult TestProtocalHttpLayer::requestTest(const std::string& name, const Json& request) {
  // The answer can arrive after the panel has closed. The callback therefore holds a weak pointer,
  // and an answer without a panel is dropped.
  Weak<TestProtocalBenchLayer> self(this);
  return gHttpClient->sendPlayerServer(
      &owner_, request.isNull() ? Json(Json::Object{}) : request,
      [self](const RequestBase& requester) {
        if (self) self->responseTest(requester);
      },
      name);
}

TestProtocalSocketLayer::TestProtocalSocketLayer(const Json& params)
    : TestProtocalBenchLayer(params, entriesFor(params, socketEntries())) {}

SendResult TestProtocalSocketLayer::requestTest(const std::string& name, const Json& request) {
  Weak<TestProtocalBenchLayer> self(this);
  // An entry without a request is sent as an empty object, as in the HTTP panel. The callback goes
  // into the request object itself here, again with only a weak hold on the panel.
  return gSocketClient->sendGameServer(std::make_shared<RequestBase>(
      request.isNull() ? Json(Json::Object{}) : request,
      [self](const RequestBase& requester) {
        if (self) self->responseTest(requester);
      },
      name));
}

void TestSocketRequestTimeLayer::init() {
  TestLayerBase::init();
  const Json stored = getValue(kSocketRequestTimes);
  if (stored.isObject()) {
    // The store may be an object or an array of records. For an object its keys are not used: the
    // row's title comes from the "name" inside the record. Any other kind of value gives no rows.
    for (const auto& [name, record] : stored.members()) records_.push_back(record);
  } else if (stored.isArray()) {
    records_ = stored.elements();
  }
  // The rows start below "清空数据".
  constexpr float kBelowClear = 90;
  // The grid's top edge is 80 below that of the screen and the padding takes another 90, so the
  // first row starts at height - 170, while the clear button is placed at height - 70.
  grid_ = addChild(newRowList(
                       contentSize(), [this](size_t index) { return gridCellAtIndex(index); }, kBelowClear),
                   1);
  grid_->setCellNumber(records_.size());
  grid_->reloadView();
  if (std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewGreenButton, "清空数据")) {
    ZyButton* button = addChild(std::move(made), 2);
    testui::placeAt(button, {0, 1}, {20, contentSize().height - 70});
    button->setName("btnClear");
    button->onButtonClicked([this] { clearData(); });
  }
}

// Empties the store as well as the panel's copy; with only one of them cleared, the rows would
// stay now or return at the next opening.
void TestSocketRequestTimeLayer::clearData() {
  setValue(kSocketRequestTimes, Json(Json::Object{}));
  records_.clear();
  if (grid_) {
    grid_->setCellNumber(0);
    grid_->reloadView();
  }
}

std::string TestSocketRequestTimeLayer::figuresText(const Json& record) {
  const double count = record["count"].number().value_or(0);
  // The average is not stored but worked out: a totalClock of 0.6 over a count of 4 gives
  // 0.150000. A count that is missing or 0 gives 0 instead of a division by zero.
  const double average = count != 0 ? record["totalClock"].number().value_or(0) / count : 0;
  return fmt::format("耗时:{:.6f}    最大耗时: {:.6f}    平均耗时: {:.6f}    最小耗时: {:.6f}",
                     record["clock"].number().value_or(0), record["maxClock"].number().value_or(0), average,
                     record["minClock"].number().value_or(0));
}

std::unique_ptr<Node> TestSocketRequestTimeLayer::gridCellAtIndex(size_t index) {
  const Size size{contentSize().width - 40, kRowHeight};
  auto plate = create<ColorLayer>(kPlate, size);
  if (index >= records_.size()) return plate;
  const Json& record = records_[index];
  auto name = testui::newLabel("[ " + record["name"].string().value_or("") + " ]", 24, kBlackColor);
  name->setAlign(TextAlign::kCenter);
  // The plate is 80 high, so the name is centred at 57.6 and the figures below it at 22.4.
  testui::placeAt(plate->addChild(std::move(name)), {0.5f, 0.5f}, {size.width / 2, size.height * 0.72f});
  auto figures = testui::newLabel(figuresText(record), 24, kBlackColor);
  // Four figures do not fit a narrow screen at full size.
  const float room = size.width - 10;
  // Shrinks but never enlarges: with 700 of room, figures 875 wide get the scale 0.8.
  if (figures->contentSize().width > room) figures->setScale(room / figures->contentSize().width);
  testui::placeAt(plate->addChild(std::move(figures)), {0.5f, 0.5f}, {size.width / 2, size.height * 0.28f});
  return plate;
}

}  // namespace lumora
