/*
 * Puts a draggable button over a scene and opens a grid of developer actions from it, with the
 * actions described as Json rows. A tap ends in showTestMenu, which picks the rows by server,
 * builds a TestHomeLayer around them and pushes it onto the dialog stack. A click in the grid
 * comes back through the panel's callback to homeDidSelected, which enters a scene, runs a
 * shortcut or opens another panel. That panel gets the same callback, so the rows of a nested menu
 * are run by the same function.
 */
#include "app/views/test/TestMenu.h"

#include <fmt/format.h>

#include "app/configs/rows/GuideRows.h"
#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Staff.h"
#include "app/uikit/ViewRegistry.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/Logging.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomeRootLayer.h"
#include "app/views/home/Tutorial.h"
#include "app/views/public/FightParams.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/test/TestViews.h"
#include "base/Text.h"
#include "common/LaunchState.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

constexpr int kEntryZ = 99;
constexpr Color kButtonColor{200, 200, 200, 255};
constexpr Color kButtonTitleColor{51, 51, 51};
constexpr float kButtonTitleSize = 34;
constexpr int kFadedOpacity = 10;
constexpr int kMenuColumns = 3;
constexpr float kCellGap = 10;
constexpr float kMenuTop = 80;
constexpr float kCellTitleSize = 34;
constexpr float kPressedScale = 1.06f;
constexpr Color kGroupCell{255, 255, 255, 255};
constexpr Color kCell{200, 200, 200, 255};
/// Steps from this id on belong to the features' own guides, which the shortcut leaves to be shown.
constexpr int kFirstFeatureGuideId = 40;
constexpr int kShortcutPetLevel = 10;
constexpr std::string_view kMenuClass = "app.views.test.TestHomeLayer";

Json panelRow(std::string_view name, std::string_view viewName) {
  return Json::Object{{"name", name}, {"viewName", viewName}};
}

bool isGroup(const Json& row) { return row["viewName"].string() == kMenuClass; }

}  // namespace

// Works from the inside out: inner rows are folded before they are counted, so a group A holding
// only a group B holding only a row X becomes X itself, and the names of A and B are lost. A group
// without rows is kept as it is. Each input row gives exactly one output row, so positions do not
// shift.
Json prepareRows(const Json& rows) {
  Json prepared = Json::Array{};
  for (const Json& row : rows.elements()) {
    if (!isGroup(row) || row["params"].elements().empty()) {
      prepared.push(row);
      continue;
    }
    Json inner = prepareRows(row["params"]);
    if (inner.elements().size() == 1) {
      prepared.push(inner.at(0));
    } else {
      Json group = row;
      group.set("params", std::move(inner));
      prepared.push(std::move(group));
    }
  }
  return prepared;
}

const Json& TestConfig() {
  static const Json rows = prepareRows(Json::Array{
      panelRow("切服务器", "app.views.test.layers.TestChangeServerLayer"),
      panelRow("修改时间", "app.views.test.layers.TestChangeTimeLayer"),
      panelRow("游戏开关", "app.views.test.layers.TestParamsLayer"),
      panelRow("删除文件", "app.views.test.layers.TestDeleteFileLayer"),
      Json::Object{{"name", "跳过引导"}, {"skipGuide", true}},
      Json::Object{{"name", "战斗引导"}, {"fightGuide", true}},
      panelRow("增减道具", "app.views.test.layers.TestAddItemsLayer"),
      panelRow("弹窗特效", "app.views.test.layers.TestVfxLayer"),
      panelRow("应用数据", "app.views.test.layers.TestDataLayer"),
      panelRow("骨骼动画", "app.views.test.layers.TestSpineLayer"),
      panelRow("通讯调试", "app.views.test.layers.TestConnectLayer"),
      panelRow("模拟对战", "app.views.test.layers.TestFightLayer"),
      panelRow("字体检查", "app.views.test.layers.TestFontLayer"),
      panelRow("速度配置", "app.views.test.layers.TestChangeSpeedLayer"),
      panelRow("广告调试", "app.views.test.layers.middle.TestNormalAdLayer"),
      panelRow("指定掠夺", "app.views.test.layers.TestPlunderLayer"),
      panelRow("启动数据", "app.views.test.layers.launch.TestLaunchDataValueLayer"),
  });
  return rows;
}

Json productionRows() {
  const Json& all = TestConfig();
  // Picked by position in TestConfig(), counted from 0: 切服务器, 指定掠夺 and 应用数据. Inserting or removing
  // a row before one of these changes what the production menu shows, so the numbers have to move
  // with the list.
  return Json::Array{all.at(0), all.at(15), all.at(8)};
}

// The entry.

void TestMenuLayer::init() {
  NodeBase::init();
  fillScreen();
  const Size screen = screenSize();
  auto button = create<Node>();
  button->setContentSize(kButtonSize);
  button->setAnchorPoint(kAnchorCenter);
  button->setPosition({screen.width / 2, screen.height - kButtonSize.height / 2});
  button->setName("btnDebug");
  button->add<ColorLayer>(kButtonColor, kButtonSize)->setName("bg");
  auto title = testui::newLabel("调试", kButtonTitleSize, kButtonTitleColor);
  title->setAlign(TextAlign::kCenter);
  title->setPosition(kButtonSize.center());
  title->setName("labTitle");
  button->addChild(std::move(title));
  node_ = addChild(std::move(button));
  node_->addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                           .moved = [this](const Touch& touch) { touchMoved(touch); },
                           .ended = [this](const Touch& touch) { touchEnded(touch); },
                           .swallows = false});
}

// A miss fades the layer to opacity 10, and the next touch on the button brings it back to 255.
// lastLocation_ is kept in the layer's own space, the one the button's position is in, so
// touchMoved() can add the difference directly.
bool TestMenuLayer::touchBegan(const Touch& touch) {
  didMove_ = false;
  if (!node_->isHit(touch.location)) {
    setOpacity(kFadedOpacity);
    return false;
  }
  setOpacity(255);
  lastLocation_ = toLocal(touch.location);
  return true;
}

// The distance counts from the button's centre, not from the press, and matters only until the
// drag has begun. lastLocation_ stays at the press point until then, so the first step makes up
// the whole way: after a press on the centre, a move to 30 does nothing and a move to 50 shifts
// the button by 50.
void TestMenuLayer::touchMoved(const Touch& touch) {
  const Vec2 location = toLocal(touch.location);
  if (!didMove_ && distance(node_->position(), location) > kDragDistance) didMove_ = true;
  if (!didMove_) return;
  node_->setPosition(node_->position() + (location - lastLocation_));
  lastLocation_ = location;
}

// Opens the menu only if the press never became a drag and is let go over the button. The state is
// reset either way for the next press.
void TestMenuLayer::touchEnded(const Touch& touch) {
  if (!didMove_ && node_->containsWorldPoint(touch.location)) showTestMenu();
  didMove_ = false;
  lastLocation_ = {};
}

void TestMenuLayer::showTestMenu() {
  const Json rows = gLaunch->LaunchSrvPath == kProductionServer ? productionRows() : TestConfig();
  auto menu = create<TestHomeLayer>(Json::Object{{"params", rows}});
  menu->setCallBack(&TestMenuLayer::homeDidSelected);
  alertRoot().pushAlertLayer(std::move(menu));
}

// The first action found wins, in the order scene, fight guide, skip guide, panel. A row with a
// `sceneName` ends there even when no scene has that name.
void TestMenuLayer::homeDidSelected(TestLayerBase& /*menu*/, const Json& row) {
  const std::string name = row["name"].string().value_or("");
  printInfo("************** 调试功能点击！！！{}", name);
  if (const auto scene = row["sceneName"].string()) {
    if (const auto id = app->sceneIdNamed(*scene)) app->enterScene(*id);
    return;
  }
  if (row["fightGuide"].boolean().value_or(false)) return startGuideFight();
  if (row["skipGuide"].boolean().value_or(false)) return skipGuide();
  if (const auto viewName = row["viewName"].string()) {
    // The whole row becomes the panel's parameters, which is how a group hands its own `params`
    // list to the sub-menu. The result is null when no panel was opened.
    Weak<TestLayerBase> panel = openTestPanel(*viewName, row);
    if (panel) panel->setCallBack(&TestMenuLayer::homeDidSelected);
  }
}

void TestRootLayer::init() {
  LayerBase::init();
  entry_ = addChild(create<TestMenuLayer>(), kEntryZ);
  entry_->setName("TestEnterNode");
}

void TestRootLayer::showTestMenu() {
  if (entry_) entry_->showTestMenu();
}

// The menu.

void TestHomeLayer::init() {
  TestLayerBase::init();
  // Has to come before initLayout(), which takes the number of cells from it.
  dataSource_ = getParams()["params"];
  initLayout();
}

void TestHomeLayer::initLayout() {
  const Size screen = contentSize();
  // Three cells, two gaps between them and a gap at each edge fill the width: at 640 wide, (640 -
  // 10 - 10 - 20) / 3 = 200. Counted as cells with a gap each, that is 5 + 3 * 210 + 5 = 640,
  // hence the half gaps in the padding below.
  cellWidth_ = (screen.width - kCellGap - kCellGap - (kMenuColumns - 1) * kCellGap) / kMenuColumns;
  const GridViewLayer::Layout layout{.column = kMenuColumns,
                                     .cellSize = {cellWidth_, cellHeight_},
                                     .cellPaddingSize = {kCellGap, kCellGap},
                                     .viewPadding = {.left = kCellGap / 2,
                                                     .top = kMenuTop - kCellGap / 2,
                                                     .right = kCellGap / 2,
                                                     .bottom = kCellGap / 2},
                                     .isFillTopDown = true,
                                     .isFillLeftRight = true,
                                     .autoEnableScroll = true,
                                     .onceUpdateCellCount = 1};
  auto grid = create<GridViewLayer>(screen, layout, [this](size_t index) { return gridCellAtIndex(index); });
  GridViewLayer* shown = addChild(std::move(grid), 2);
  testui::placeAt(shown, kAnchorCenter, screen.center());
  shown->setName("gridRows");
  shown->setCellNumber(dataSource_.elements().size());
  shown->reloadView(std::nullopt, false);
}

std::unique_ptr<Node> TestHomeLayer::gridCellAtIndex(size_t index) {
  const Json row = dataSource_.at(index);
  const std::string name = row["name"].string().value_or("");
  const bool group = isGroup(row);
  const Size size{cellWidth_, cellHeight_};

  auto background = create<ColorLayer>(group ? kGroupCell : kCell, size);
  auto cell = ZyButton::createWithNode(
      size, {.normal = std::move(background), .label = newLabel(group ? name + " 》" : name, kCellTitleSize, kBlack)},
      /*isSwallowTouches=*/false);
  cell->setOnScale(kPressedScale);
  cell->setName("row_" + name);
  // The callback is looked up at the click because it is set only after the panel has been
  // created. The row is captured as a copy, so the click does not depend on dataSource_.
  cell->onButtonClicked([this, row] {
    if (getCallBack()) getCallBack()(*this, row);
  });
  return cell;
}

// The shortcuts.

void skipGuide() {
  GuideManager& guides = gMgr->getGuideManager();
  for (const GuideRow& step : guides.getGuideConfig()) {
    if (step.id < kFirstFeatureGuideId) guides.saveGuideStepState(step.guideLine, step.id, true);
  }
  PetManager& pets = gMgr->getPetManager();
  pets.staff().setFeederLevelUp();
  pets.staff().setStockmanLevelUp();
  if (pets.roster().isCanGetPet()) {
    // getPet() may still give no pet, and then no flag is set.
    if (PetPtr pet = pets.roster().getPet(kShortcutPetLevel)) pets.roster().setPetGotFlag(pet, "调试");
  }
  ControllerBase& controller = currentController();
  controller.reloadProfile();
  // The cast gives null when the current scene's root is not a HomeRootLayer; then only the
  // profile is reloaded.
  if (auto* home = dynamic_cast<HomeRootLayer*>(&controller.getSceneRootLayer())) {
    home->getMainLayer().reloadView();
    home->getMainLayer().tutorial().checkAndExecuteGuide();
  }
}

void startGuideFight() { app->enterScene(FightParams{.guide = true}); }

}  // namespace lumora
