/*
 * Asks the game server which robots are bound to the player and shows them as rows in a scroll
 * view. Opening the panel draws the heading and sends the request; the answer is parsed into
 * bindings, which become either the list or a single notice. Values stay optional text from
 * parsing to display, so a missing one gets its own wording.
 */
#include "app/views/test/layers/TestBindRobotInfoLayer.h"

#include <algorithm>

#include "app/network/RequestBase.h"
#include "app/network/Services.h"
#include "app/network/socket/SocketClient.h"
#include "app/utils/UserDefaultManager.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

constexpr float kHeadingSize = 30;
constexpr float kRowTextSize = 20;
constexpr int kListZ = 10;

// Null becomes nothing, a string is taken as it is, and other values are written out as JSON, so
// the number 7 reads "7". The rows can then show an id whether it was sent as text or as a number.
std::optional<std::string> textOf(const Json& value) {
  if (value.isNull()) return std::nullopt;
  if (auto text = value.string()) return text;
  return value.dump();
}

}  // namespace

void TestBindRobotInfoLayer::init() {
  TestLayerBase::init();
  initLayout();
  requestRankmatchGetBind();
}

void TestBindRobotInfoLayer::initLayout() {
  const Size screen = contentSize();
  auto heading = testui::newZyLabel("机器人绑定信息", kHeadingSize, kWhiteColor);
  heading->setAlign(TextAlign::kCenter);
  testui::placeAt(addChild(std::move(heading)), {0.5, 1}, {screen.width / 2, screen.height - 50});
}

void TestBindRobotInfoLayer::requestRankmatchGetBind() {
  // The answer may arrive after the panel has closed; the callback uses `this`, hence the
  // whileAlive wrapper.
  gSocketClient->sendGameServer(std::make_shared<RequestBase>(
      Json::Object{{"pid", getValue(kPid)}},
      whileAlive([this](const RequestBase& answer) { responseRankmatchGetBind(answer); }), "rankmatch_get_bind"));
}

std::vector<TestBindRobotInfoLayer::Binding> TestBindRobotInfoLayer::bindingsOf(const Json& reply) {
  std::vector<Binding> bindings;
  for (const Json& bind : reply["binds"].elements()) {
    bindings.push_back({textOf(bind["roundId"]), textOf(bind["rank"]), textOf(bind["robotUid"])});
  }
  return bindings;
}

void TestBindRobotInfoLayer::responseRankmatchGetBind(const RequestBase& request) {
  const std::vector<Binding> bindings = bindingsOf(request.getResponseModel());
  // A failed request and an empty list end in the same notice, so that text alone does not tell
  // them apart.
  if (request.ok() && !bindings.empty()) return resetData(bindings);
  const Size screen = contentSize();
  auto none = testui::newZyLabel("没有查询到绑定信息", kHeadingSize, kWhiteColor);
  none->setName("labNone");
  testui::placeAt(addChild(std::move(none)), {0.5, 1}, {screen.width / 2, screen.height / 2});
}

void TestBindRobotInfoLayer::resetData(const std::vector<Binding>& bindings) {
  const Size screen = contentSize();
  // Rows are laid from the top of the content, however many there are, so that every one can be scrolled to.
  const float contentHeight = std::max(kMinContentHeight, kRowHeight * static_cast<float>(bindings.size()));
  // The visible window keeps its fixed height; only the inner size grows with the number of rows.
  auto scroll = create<ScrollView>(Size{screen.width - 20, kMinContentHeight});
  scroll->setPosition({10, 20});
  scroll->setBounceEnabled(true);
  scroll->setInnerSize({screen.width - 20, contentHeight});
  scroll->setName("scrollBinds");
  Node& content = scroll->container();
  for (size_t index = 0; index < bindings.size(); ++index) {
    const Binding& bind = bindings[index];
    // y counts up from the bottom, so later rows get smaller values. Three rows fit the minimum
    // height of 540 and sit at 520, 460 and 400; ten rows need 600 and run from 580 down to 40.
    const float y = contentHeight - 20 - kRowHeight * static_cast<float>(index);
    auto round = testui::newZyLabel("场次ID = " + bind.roundId.value_or("未知"), kRowTextSize, kWhiteColor);
    testui::placeAt(content.addChild(std::move(round)), {0, 0.5}, {0, y});
    auto rank = testui::newZyLabel("排名 = " + bind.rank.value_or("未知"), kRowTextSize, kWhiteColor);
    testui::placeAt(content.addChild(std::move(rank)), {0, 0.5}, {screen.width / 2 - 50, y});
    // A missing robot id has its own wording, which says that the id is empty until the round
    // starts.
    auto robot = testui::newZyLabel("机器人UID = " + bind.robotUid.value_or("未开始时，机器人UID为空"), kRowTextSize,
                                    kWhiteColor);
    // Names count from one: the first row's label is labRobot1.
    robot->setName("labRobot" + std::to_string(index + 1));
    // Anchored at its right edge, so a long id grows leftwards and stays inside the content.
    testui::placeAt(content.addChild(std::move(robot)), {1, 0.5}, {screen.width - 20, y});
  }
  addChild(std::move(scroll), kListZ);
}

}  // namespace lumora
