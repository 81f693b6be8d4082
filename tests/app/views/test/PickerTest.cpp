/*
 * Checks the picker node and the grid it opens, on records made up by the tests and placed over
 * the running farm. A picker turns typed text or a chosen cell into a record, shows its name and
 * passes it to its owner, here a PickerOwner that counts the calls. Call startDebug before
 * makePicker, which hangs both nodes into the current scene.
 */
#include "app/uikit/controller/ControllerBase.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/TestPicker.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

// Stands in for a panel that uses a picker: it counts what it is told and keeps the last record.
class PickerOwner : public LayerBase, public PickerDelegate {
 public:
  void itemPickerDidChangeValue(TestPickerNode& /*picker*/, const Json& record) override {
    ++calls;
    last = record;
  }
  int calls = 0;
  Json last;
};

class PickerTest : public DebugTest {
 protected:
  // Adds the owner first, as the picker needs it as its target. The picker itself is moved into
  // the tree, so the reference returned belongs to the owner's child and lasts no longer than
  // that.
  TestPickerNode& makePicker(std::vector<Json> records, std::string defaultText = "") {
    // Above the farm's frame.
    owner = currentController().getSceneRootLayer().addChild(create<PickerOwner>(), 1000);
    owner->setName("PickerOwner");
    auto picker = create<TestPickerNode>(TestPickerNode::Params{
        .defaultText = std::move(defaultText), .target = Weak<Node>(owner.get()), .dataSource = std::move(records)});
    picker->setPosition({100, 600});
    picker->setName("picker");
    TestPickerNode* shown = owner->addChild(std::move(picker));
    driver().wait(0.1);
    return *shown;
  }

  // The "title" key is left out entirely when no title is given, so the grid has to fall back on
  // the name.
  static Json record(Json id, std::string name, std::optional<std::string> title = {}) {
    Json row = Json::Object{{"id", std::move(id)}, {"name", std::move(name)}};
    if (title) row.set("title", *title);
    return row;
  }

  // Works while the grid is open, as it looks the cell up inside TestPickerLayer.
  Color cellColor(std::string_view cell) {
    return driver().node<ZyButton>(std::string("TestPickerLayer/") + std::string(cell)).getBackground()->color();
  }

  // Weak, because the scene owns the node.
  Weak<PickerOwner> owner;
};

TEST_F(PickerTest, TypingAnIdTellsTheOwnerOnceAndChoosingAlways) {
  startDebug();
  TestPickerNode& picker = makePicker({record(5, "五"), record(7, "七", "标题")}, "5");
  EXPECT_EQ(picker.getLabelString(), "五") << "the default is shown at once";
  EXPECT_EQ(owner->calls, 0) << "without telling the owner";

  typeInto("picker/TestInputNode", "7");
  EXPECT_EQ(owner->calls, 1);
  EXPECT_EQ(picker.getLabelString(), "七") << "the node shows the name, not the title";
  // Hands over the same id without the input field, so the picker itself must notice that nothing
  // changed.
  picker.handleInputChangeValue("7");
  EXPECT_EQ(owner->calls, 1) << "the id already shown";

  typeInto("picker/TestInputNode", "9");
  EXPECT_EQ(owner->calls, 1) << "an id of no record";
  EXPECT_EQ(picker.getLabelString(), "七");
  // The id comes back as text although the record holds the number 7, and the unknown 9 has not
  // replaced it.
  EXPECT_EQ(picker.getId(), std::optional<std::string>("7"));

  typeInto("picker/TestInputNode", "7");
  press("picker/btnChoose");
  driver().until("TestPickerLayer");
  EXPECT_EQ(driver().text("TestPickerLayer/cell7/Label"), "7\n标题") << "the grid prefers the title";
  EXPECT_EQ(cellColor("cell7"), Color(0, 0, 200));
  EXPECT_EQ(cellColor("cell5"), Color(200, 200, 200));
  // Noted here because typing 7 again may or may not have told the owner; the step under test is
  // the choice in the grid.
  const int before = owner->calls;
  press("TestPickerLayer/cell7");
  driver().gone("TestPickerLayer");
  EXPECT_EQ(owner->calls, before + 1) << "choosing the record shown tells the owner again";
}

// The colour and the scroll position find the current record in different ways: the colour
// compares ids as texts, while the scroll index looks for a number, which the text "50" in these
// records does not match.
TEST_F(PickerTest, TextIdsAreHighlightedButNotScrolledTo) {
  startDebug();
  std::vector<Json> records;
  for (int id = 1; id <= 60; ++id) records.push_back(record(std::to_string(id), "r"));
  TestPickerNode& picker = makePicker(records, "50");
  picker.btnOnClicked();
  driver().until("TestPickerLayer");
  EXPECT_EQ(cellColor("cell50"), Color(0, 0, 200)) << "ids compare as texts";
  auto& grid = driver().node<GridViewLayer>("gridRecords");
  EXPECT_EQ(grid.getDefaultScrollIndex(), std::nullopt) << "but the number 50 is no text id";
}

// The rows hold 1 to 4, 5 to 8 and 9 alone. Heights grow upwards, so a smaller y means a lower
// row.
TEST_F(PickerTest, NineRecordsInFourColumnsFillThreeRowsFromTheTopLeft) {
  startDebug();
  std::vector<Json> records;
  for (int id = 1; id <= 9; ++id) records.push_back(record(id, "r"));
  makePicker(records).btnOnClicked();
  driver().until("TestPickerLayer");
  const auto at = [this](int id) { return driver().node(fmt::format("TestPickerLayer/cell{}", id)).worldPosition(); };
  EXPECT_LT(at(1).x, at(2).x);
  EXPECT_EQ(at(1).y, at(4).y);
  EXPECT_EQ(at(5).x, at(1).x);
  EXPECT_LT(at(5).y, at(1).y);
  EXPECT_EQ(at(9).x, at(1).x);
  EXPECT_LT(at(9).y, at(5).y);
  press("TestPickerLayer/btnClose");
  EXPECT_FALSE(driver().shows("TestPickerLayer")) << "its close button only removes it";
  EXPECT_TRUE(driver().shows("PickerOwner/picker"));
}

TEST_F(PickerTest, LongNamesStayInsideTheirCells) {
  startDebug();
  // Names from one character to far too long for a cell. The last id has 16 digits and must appear
  // in the cell's name in full, not rounded or with an exponent.
  const std::vector<Json> records = {
      record(1, "猫"),
      record(2, "大厅-网络异常提示"),
      record(3, "广点通-测试模板-浮层-上文下图"),
      record(4, "购买展示-钻石不足-去看视频领取钻石-再来一次"),
      record(1000000000000005, "合作方-测试模板-左图右文2"),
  };
  makePicker(records).btnOnClicked();
  driver().until("TestPickerLayer");
  for (const Json& row : records) {
    const std::string cell = "TestPickerLayer/cell" + pickerdata::idText(row["id"]);
    const Rect outer = driver().node(cell).worldBox();
    const auto& label = driver().node<Label>(cell + "/Label");
    const Rect inner = label.worldBox();
    // Two opposite corners are enough: if both lie in the cell, so does the whole box.
    EXPECT_TRUE(outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()}))
        << row["name"].dump() << " runs out of its cell";
    // Names shrink from 26 down to 12 at the least, to stay readable; what still does not fit has
    // to wrap.
    EXPECT_GE(label.style().size, 12) << row["name"].dump();
  }
  EXPECT_EQ(driver().node<Label>("TestPickerLayer/cell1/Label").style().size, 26) << "a short name keeps its size";
  // The id takes the first line and the name the second, so more than 2 lines means that the name
  // itself was broken.
  EXPECT_GT(driver().node<Label>("TestPickerLayer/cell4/Label").lineCount(), 2) << "too long to shrink: it wraps";
}

}  // namespace
}  // namespace lumora
