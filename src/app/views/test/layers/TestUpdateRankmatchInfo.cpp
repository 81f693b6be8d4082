/*
 * Shows the latest match report as six captioned lines, refreshed whenever a report message
 * arrives. initLayout makes the labels and files them in lines_ by name, and reloadData rewrites
 * them through setLine. The level and nickname start from the player's profile if it is known; the
 * other lines start as "nil". Messages are listened for only after the enter transition, by which
 * time init has made the labels.
 */
#include "app/views/test/layers/TestUpdateRankmatchInfo.h"

#include "app/models/Managers.h"
#include "app/models/user/UserManager.h"
#include "app/models/user/UserProfile.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"

namespace lumora {
namespace {

constexpr float kTitleSize = 30;
constexpr float kLineSize = 20;
constexpr float kTitleTop = 70;
constexpr float kFirstRow = 200;
constexpr float kRowSpacing = 60;

// One label of the panel; row and column count from 0 at the top left.
struct Line {
  const char* name;
  const char* caption;
  int row;
  int column;
};

// The names are also the keys that reloadData passes to setLine, so a name changed here must be
// changed there; the captions are repeated there too.
constexpr Line kLines[] = {
    {"labRoundId", "场次ID = ", 0, 0}, {"labRank", "排名 = ", 0, 1},         {"labValue", "奖杯 = ", 0, 2},
    {"labLevel", "level = ", 1, 0},    {"labNickName", "nickName = ", 1, 1}, {"labJson", "json = ", 2, 0},
};

std::string textOf(const Json& value) {
  // A string is returned bare, as dump would put it in quotes; numbers and other values go through
  // dump.
  if (value.isNull()) return "nil";
  if (const auto text = value.string()) return *text;
  return value.dump();
}

}  // namespace

void TestUpdateRankmatchInfo::init() {
  TestLayerBase::init();
  initLayout();
}

void TestUpdateRankmatchInfo::initLayout() {
  const Size screen = contentSize();
  auto title = testui::newZyLabel("数据上报", kTitleSize, kWhiteColor);
  testui::placeAt(addChild(std::move(title), 1), {0.5, 1}, {screen.width / 2, screen.height - kTitleTop});
  // Three columns between margins of 20: a screen 640 wide gives 200 each, with labels 190 wide to
  // keep a gap.
  const float columnWidth = (screen.width - 40) / 3;
  // The level and the nickname are the player's, once the game server has told the profile.
  const std::optional<UserData>& user = gMgr->getUserManager().profile().getUserData();
  const std::map<std::string_view, std::string> known = {
      {"labLevel", user ? std::to_string(user->getLevel()) : "nil"},
      {"labNickName", user ? user->nickname : "nil"},
  };
  for (const Line& line : kLines) {
    const auto start = known.find(line.name);
    const std::string value = start == known.end() ? "nil" : start->second;
    Label* label = addChild(testui::newZyLabel(std::string(line.caption) + value, kLineSize, kWhiteColor), 1);
    label->setName(line.name);
    // Row 2 holds only the JSON text, which gets the whole width.
    label->setDimensions({line.row == 2 ? screen.width - 40 : columnWidth - 10, 0});
    testui::placeAt(label, {0, 1},
                    {20 + columnWidth * static_cast<float>(line.column),
                     screen.height - kFirstRow - kRowSpacing * static_cast<float>(line.row)});
    lines_[line.name] = label;
  }
}

void TestUpdateRankmatchInfo::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  regMsg(
      this, [this](const RankmatchReport& report) { reloadData(report); }, EVENT_UPDATE_RANKMATCH_INFO);
}

void TestUpdateRankmatchInfo::setLine(std::string_view name, std::string_view caption, const Json& value) {
  const auto found = lines_.find(name);
  // An unknown name or a label already gone is passed over. The caption is written again because
  // setText replaces the whole line.
  if (found != lines_.end() && found->second) found->second->setText(std::string(caption) + textOf(value));
}

void TestUpdateRankmatchInfo::reloadData(const RankmatchReport& report) {
  showToast("数据上报了！！！！！！！！！");
  // Each part of a report is optional, and a line whose part is absent keeps the text it had.
  if (report.data) {
    if (report.data->roundId) setLine("labRoundId", "场次ID = ", *report.data->roundId);
    if (report.data->rank) setLine("labRank", "排名 = ", *report.data->rank);
    if (report.data->value) setLine("labValue", "奖杯 = ", *report.data->value);
  }
  if (report.levle) setLine("labLevel", "level = ", *report.levle);
  if (report.nickName) setLine("labNickName", "nickName = ", *report.nickName);
  if (report.json) setLine("labJson", "json = ", Json(*report.json));
}

}  // namespace lumora
