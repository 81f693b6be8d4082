/*
 * Lets a tester choose a match period and ask the game server to bind a robot to a rank in it. At
 * init the periods are copied from the match manager into sourceData_, with a button for each
 * model that has some. Such a button opens a picker, the chosen period fills the round field, and
 * bindOnClicked sends that field with the city and the rank. The round may also be typed by hand,
 * since only the field's text is read. Two further buttons open companion panels on top of this
 * one.
 */
#include "app/views/test/layers/TestUIDRobotLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/ServerCall.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/user/UserManager.h"
#include "app/models/user/UserProfile.h"
#include "app/uikit/ViewRegistry.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/test/TestPicker.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

constexpr float kTitleSize = 30;
constexpr float kLabelSize = 28;
constexpr float kInputWidth = 150;
constexpr float kInputSpacing = 80;
constexpr float kTitleTop = 70;
constexpr float kCompanionRow = 150;
constexpr float kSectionTop = 260;
/// The match models stand in one row across the screen, below both halves.
constexpr float kModelRow = 560;
constexpr double kPickerRemovalDelay = 0.05;
constexpr float kPeriodLineHeight = 34;
constexpr Color kCompanionShade{0, 0, 0, 240};

std::unique_ptr<Label> heading(const std::string& text, float size) {
  auto label = testui::newZyLabel(text, size, kWhiteColor);
  label->setAlign(TextAlign::kCenter);
  return label;
}

/// Known only once the game server has told the player's profile.
std::optional<std::string> playerArea() {
  std::optional<UserData> user = gMgr->getUserManager().profile().getUserData();
  if (!user) return std::nullopt;
  return user->getArea();
}

// Strips blanks and tabs at both ends, so a field holding only blanks becomes empty and is caught
// by the checks in bindOnClicked.
std::string trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

}  // namespace

// Used only for the start text of the city field; whatever is typed over it is sent as it stands,
// less the blanks round it.
std::string TestUIDRobotLayer::cityOf(const std::optional<std::string>& area) {
  if (!area || area->empty() || *area == "局域网" || *area == "未知") return "北京";
  return *area;
}

void TestUIDRobotLayer::init() {
  TestLayerBase::init();
  initLayout();
}

void TestUIDRobotLayer::initLayout() {
  const Size screen = contentSize();
  testui::placeAt(addChild(heading("机器人信息", kTitleSize)), {0.5, 1}, {screen.width / 2, screen.height - kTitleTop});

  const std::pair<const char*, const char*> companions[] = {{"获取绑定", "TestBindRobotInfoLayer"},
                                                            {"数据上报", "TestUpdateRankmatchInfo"}};
  // Runs parallel to companions: the title at an index belongs to the view at the same index, so
  // both lists have to be changed together.
  const std::string_view titles[] = {"机器人绑定信息", "数据上报"};
  // Two buttons 240 apart, at 120 to either side of the middle. x moves on only after a button was
  // made, so a failed one leaves no gap.
  float x = screen.width / 2 - 120;
  for (size_t index = 0; index < std::size(companions); ++index) {
    std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewSmallYellowButton, companions[index].first);
    if (!made) continue;
    ZyButton* button = addChild(std::move(made), 1);
    button->setName(companions[index].second == std::string_view("TestBindRobotInfoLayer") ? "btnGetBind"
                                                                                           : "btnReport");
    button->setPosition({x, screen.height - kCompanionRow - 40});
    const std::string viewName = companions[index].second;
    // The view points at a string literal, not into the local array's storage, so the click
    // handler may keep it after this method has returned.
    const std::string_view title = titles[index];
    button->onButtonClicked([this, viewName, title] { addCompanion(viewName, title); });
    x += 240;
  }

  // Left half: the binding.
  const float left = screen.width / 4;
  const float top = screen.height - kSectionTop;
  testui::placeAt(addChild(heading("机器人设置", kTitleSize)), {0.5, 0.5}, {left, top});
  // Places a field the given number of rows below the heading: row 3 is 3 * 80 = 240 under top.
  // The bind button takes row 4, so a further field would need it moved.
  const auto addInput = [&](const char* label, const std::string& text, int row, const char* name) {
    auto input = newInput(label, kInputWidth, {.text = text});
    input->setName(name);
    // The labels are padded so that their colons line up; the fields then share their left edge.
    return testui::placeAt(addChild(std::move(input), 1), {0, 0.5},
                           {20, top - kInputSpacing * static_cast<float>(row)});
  };
  rankInput_ = addInput("目标名次 : ", "", 1, "inputRank");
  roundInput_ = addInput("     场次ID : ", "", 2, "inputRound");
  cityInput_ = addInput("         城市 : ", cityOf(playerArea()), 3, "inputCity");
  if (std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewSmallYellowButton, "确认绑定")) {
    ZyButton* button = addChild(std::move(made), 1);
    button->setName("btnBind");
    button->setPosition({left, top - kInputSpacing * 4});
    button->onButtonClicked([this] { bindOnClicked(); });
  }

  // Right half: the periods of the match models.
  const float right = screen.width * 3 / 4;
  testui::placeAt(addChild(heading("活动时段选择", kTitleSize)), {0.5, 0.5}, {right, top});
  Label* caption = addChild(testui::newZyLabel("选择时间段：", kLabelSize, kWhiteColor), 1);
  testui::placeAt(caption, {0, 0.5}, {screen.width / 2 + 20, top - kInputSpacing});
  periodLabel_ = addChild(testui::newZyLabel("", kLabelSize, kWhiteColor), 1);
  periodLabel_->setName("labPeriod");
  // Anchored at its top left, so the one to three lines that periodChosen writes grow downwards
  // from under the caption.
  testui::placeAt(periodLabel_.get(), {0, 1}, {screen.width / 2 + 20, top - kInputSpacing - kPeriodLineHeight});

  const RankmatchManager& matches = gMgr->getManager<RankmatchManager>();
  const std::vector<RankmatchModel>& models = matches.getModelDataArr();
  for (size_t index = 0; index < models.size(); ++index) {
    const int64_t modelId = models[index].getId();
    auto periods = matches.getRoundDataArrWithModelId(modelId);
    // A model without periods gets neither a source nor a button, as its picker would have nothing
    // to offer.
    if (!periods || periods->empty()) continue;
    sourceData_.push_back({modelId, std::move(*periods)});
    std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewSmallYellowButton, std::to_string(modelId));
    if (!made) continue;
    ZyButton* button = addChild(std::move(made), 1);
    button->setName(fmt::format("btnModel{}", modelId));
    // The place comes from the index in the manager's list, so a skipped model leaves its place
    // empty: index 2 stands at 100 + 200 * 2 = 500 whether or not index 1 has a button.
    button->setPosition({kModelSpacing / 2 + kModelSpacing * static_cast<float>(index), kModelRow});
    // The handler keeps the model's id and not its index, because skipped models make the
    // positions in sourceData_ differ from those in the manager's list.
    button->onButtonClicked([this, modelId] { modeIdOnClick(modelId); });
  }
}

void TestUIDRobotLayer::addCompanion(std::string_view viewName, std::string_view title) {
  std::unique_ptr<Node> panel = viewRegistry().createView(viewName, Json::Object{{"name", title}});
  // No view for this name means that the click does nothing.
  if (!panel) return;
  panel->setName(std::string(viewName));
  // Under its own sheet, so that this panel's texts do not show through it.
  panel->addChild(create<ColorLayer>(kCompanionShade), -1);
  addChild(std::move(panel), kCompanionZ);
}

// The fields are checked in the order round, city, rank, and the first empty one ends the click
// with its toast. Nothing else is checked here: round and rank go out as text, even when they are
// not numbers.
void TestUIDRobotLayer::bindOnClicked() {
  const std::string rank = trimmed(rankInput_ ? rankInput_->text() : "");
  const std::string round = trimmed(roundInput_ ? roundInput_->text() : "");
  const std::string city = trimmed(cityInput_ ? cityInput_->text() : "");
  if (round.empty()) return showToast("场次ID不能为空");
  if (city.empty()) return showToast("城市不能为空");
  if (rank.empty()) return showToast("目标名次不能为空");
  // Over the game server's connection, which nothing in this game opens: then it is refused at once, and no answer
  // and no toast follow.
  callGameServer(*this, "rankmatch_bind_robot",
                 Json::Object{{"pid", getValue(kPid)}, {"roundId", round}, {"city", city}, {"rank", rank}},
                 [this](int code, const Json&) { responseRankmatchBindRobot(code); });
}

// Only the result code counts; the toast for success sends the user to the companion panel, as
// nothing on this one shows the binding.
void TestUIDRobotLayer::responseRankmatchBindRobot(int code) {
  showToast(code == NetCode::OK ? "绑定成功，请获取绑定去查看" : "绑定失败");
}

void TestUIDRobotLayer::modeIdOnClick(int64_t modelId) {
  std::vector<Json> periods;
  for (const Source& source : sourceData_) {
    // Copied, not moved, so that the same model's picker can be opened again.
    if (source.id == modelId) periods = source.data;
  }
  auto picker = create<TestPickerLayer>(TestPickerLayer::Params{.dataSource = std::move(periods)});
  picker->setName("TestPickerLayer");
  TestPickerLayer* shown = addChild(std::move(picker), kCompanionZ);
  // Held weakly, because the picker may already be gone when the delayed removal runs.
  Weak<TestPickerLayer> handle = shown;
  shown->setCallBack([this, handle](TestLayerBase&, const Json& period) {
    periodChosen(period);
    // The removal waits a moment so that the picker is not taken away while its own callback is
    // still running.
    performWithDelay(
        [handle] {
          if (handle) handle->removeFromParent();
        },
        kPickerRemovalDelay);
  });
}

// Shows the period as up to three lines, id, date and name, leaving out those that are empty. The
// id also goes into the round field, which is where bindOnClicked reads it, and replaces what was
// typed there.
void TestUIDRobotLayer::periodChosen(const Json& period) {
  const std::string id = pickerdata::idText(pickerdata::getDataId(period));
  const std::string date = TestPickerLayer::getDate(period);
  const std::string name = pickerdata::firstText(period, {"name", "name_"}).value_or("");
  // A period without a date shows its id and name on two lines.
  std::string text = id;
  if (!date.empty()) text += "\n" + date;
  if (!name.empty()) text += "\n" + name;
  if (periodLabel_) periodLabel_->setText(text);
  if (roundInput_) roundInput_->setText(id);
}

}  // namespace lumora
