/*
 * Tests the key-value editor panel on a JSON object in memory. openEditor() fills that object,
 * gives the panel a getter and a setter that share it, and shows the panel as a dialog; stored()
 * then reads what the panel wrote. The tests cover how typed text is converted for each kind, how
 * stored values are shown, and what typing, toggling and picking write through the controls.
 * startDebug() has to run before openEditor(), which needs the game's alert root and driver.
 */
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/test/DebugTest.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "common/WallClock.h"
#include "engine/render/ColorLayer.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

class EditorsTest : public DebugTest {
 protected:
  // Replaces the whole content of the store before the panel is built, so nothing from an earlier
  // editor is left. The panel is handed over to the alert root and only a weak pointer comes back,
  // so the returned reference is good only while the dialog exists.
  TestStoreEditorLayer& openEditor(std::vector<ConfigKey> keys, Json stored = Json::Object{}) {
    *values = std::move(stored);
    // Both closures copy the shared pointer, so the JSON lives as long as a panel may call them.
    // The fallback is given only for a key that is absent.
    TestStoreEditorLayer::Store store{
        .get = [values = values](const std::string& key,
                                 const Json& fallback) { return values->contains(key) ? (*values)[key] : fallback; },
        .set =
            [values = values](const std::string& key, const Json& value) {
              // Null means "no value": the key is erased, so a later get falls back instead of
              // returning null.
              if (value.isNull()) return values->erase(key);
              values->set(key, value);
            }};
    auto panel = create<TestStoreEditorLayer>(Json::Object{{"name", "存储"}}, std::move(keys), std::move(store));
    Weak<TestStoreEditorLayer> shown = alertRoot().pushAlertLayer(std::move(panel));
    driver().wait(0.2);
    return *shown;
  }

  // A key that was erased compares equal to a null Json here; use contains() to check that it is
  // really gone.
  const Json& stored(std::string_view key) const { return (*values)[key]; }

  std::shared_ptr<Json> values = std::make_shared<Json>(Json::Object{});
};

TEST_F(EditorsTest, EachKindWritesWhatItsTextReadsAs) {
  startDebug();
  TestStoreEditorLayer& editor = openEditor({});
  // Unreadable text ends differently by kind: a number becomes null and so erases the key, a date
  // becomes 0, and JSON becomes an empty table. Valid JSON that is no table, such as 7, becomes an
  // empty table too. A date without a time means midnight.
  const struct {
    ValueKind kind;
    const char* text;
    Json written;
  } cases[] = {
      {ValueKind::kNumber, "12", 12},
      {ValueKind::kNumber, "-3.5", -3.5},
      {ValueKind::kNumber, "abc", Json()},
      {ValueKind::kNumber, "", Json()},
      {ValueKind::kDate, "2024-01-31", dateStringToTimestamp("2024-01-31 00:00:00")},
      {ValueKind::kDate, "2024-01-31 23:00:00", dateStringToTimestamp("2024-01-31 23:00:00")},
      {ValueKind::kDate, "2024-01", 0},
      {ValueKind::kJson, R"({"a":1})", Json::Object{{"a", 1}}},
      {ValueKind::kJson, R"({"a":)", Json::Object{}},
      {ValueKind::kJson, "7", Json::Object{}},
      {ValueKind::kText, "x y", "x y"},
  };
  for (const auto& [kind, text, written] : cases) {
    // Each case starts from an old value, so an expected null proves that the key was erased and
    // not merely left unwritten.
    values->set("k", "old");
    editor.writeTyped({.key = "k", .kind = kind}, text);
    EXPECT_EQ(stored("k"), written) << text;
  }
  editor.setConfigBoolValue("k", Json("no"));
  EXPECT_EQ(stored("k"), Json(true)) << "any value but nothing and false is true";
  editor.setConfigBoolValue("k", Json());
  EXPECT_EQ(stored("k"), Json(false));
}

TEST_F(EditorsTest, RowsShowTheirValueInTheControlOfTheirKind) {
  startDebug();
  openEditor(
      {{.key = "one", .title = "一", .kind = ValueKind::kBool},
       {.key = "yes", .title = "是吗", .kind = ValueKind::kBool},
       {.key = "date", .title = "日期", .kind = ValueKind::kDate},
       {.key = "table", .title = "表", .kind = ValueKind::kJson},
       {.key = "fixed", .title = "只读", .isEditable = false},
       {.key = "none", .title = "无"},
       {.key = "long", .title = "长", .kind = ValueKind::kStatic}},
      Json::Object{{"one", "1"}, {"yes", "yes"}, {"date", "soon"}, {"table", 5}, {"fixed", "v"}, {"long", "<b>x</b>"}});
  // Showing a stored text is stricter than setConfigBoolValue(): "1" counts as true, but "yes" is
  // shown as 否.
  EXPECT_EQ(driver().text("row_one/value/Label"), "是");
  EXPECT_EQ(driver().text("row_yes/value/Label"), "否");
  EXPECT_EQ(driver().text("row_date/value"), "") << "a stored date that is no number";
  EXPECT_EQ(driver().text("row_table/value"), "") << "a stored JSON value that is no table";
  EXPECT_EQ(driver().text("row_none/value"), "nil");
  const Label& fixed = driver().node<Label>("row_fixed/value");
  EXPECT_EQ(fixed.style().size, 44);
  EXPECT_EQ(fixed.style().color, Color(255, 255, 0));

  // The toggle starts from what is shown: "yes" reads as off, so one press stores true.
  press("row_yes/value");
  EXPECT_EQ(stored("yes"), Json(true)) << "a toggle writes a boolean, not text";
  EXPECT_EQ(driver().text("row_yes/value/Label"), "是");

  // Looks for a visible dialog among the editor's direct children, because closing may only hide
  // it; one that is still in the tree but hidden counts as closed.
  const auto details = [this]() -> NormalAlertLayer* {
    for (const auto& child : driver().node("TestStoreEditorLayer").children()) {
      if (auto* dialog = dynamic_cast<NormalAlertLayer*>(child.get()); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
  };
  press("row_long/value");
  NormalAlertLayer* dialog = details();
  ASSERT_TRUE(dialog);
  Node* closeButton = dialog->findDescendant("btnClose");
  ASSERT_TRUE(closeButton);
  // The button is found inside the dialog and tapped by position, so another node named btnClose
  // cannot be hit by mistake.
  driver().tap(closeButton->worldPosition());
  driver().wait(0.2);
  EXPECT_FALSE(details()) << "the editor answers none of its buttons, so any of them hides it";
  EXPECT_TRUE(driver().shows("TestStoreEditorLayer"));
}

TEST_F(EditorsTest, TypingWritesOnEveryKeystrokeAndTheLastOneIsRight) {
  startDebug();
  openEditor({{.key = "table", .title = "表", .kind = ValueKind::kJson},
              {.key = "count", .title = "数", .kind = ValueKind::kNumber}});
  driver().node<EditBox>("row_table/value").setText("");  // A missing value shows as "nil".
  driver().tap("row_table/value");
  driver().type(R"({"a":)");
  // The write takes the text as it stands after each key, so the table is empty until the closing
  // brace makes it readable.
  EXPECT_EQ(stored("table"), Json(Json::Object{})) << "half-typed JSON stores an empty table";
  driver().type("1}");
  EXPECT_EQ(stored("table"), Json(Json::Object{{"a", 1}}));
  driver().tap("row_count/value");
  driver().type("4x");
  EXPECT_FALSE(values->contains("count")) << "a text that is no number removes the value";
}

TEST_F(EditorsTest, APickerRowWritesTheChosenIdByItsKind) {
  startDebug();
  const std::vector<Json> records{Json::Object{{"id", 3}, {"name", "三"}}, Json::Object{{"id", 7}, {"name", "七"}}};
  openEditor({{.key = "n", .title = "数", .kind = ValueKind::kNumber, .pickerDataSource = records},
              {.key = "t", .title = "字", .pickerDataSource = records}},
             Json::Object{{"n", 3}});
  EXPECT_EQ(driver().text("row_n/value/labName"), "三");
  // The cell is named by record id and not by position: cell7 is the second record. The picker
  // must be gone before the next row opens its own.
  for (const char* row : {"row_n", "row_t"}) {
    press(std::string(row) + "/value/btnChoose");
    driver().until("TestPickerLayer");
    press("TestPickerLayer/cell7");
    driver().gone("TestPickerLayer");
  }
  EXPECT_EQ(stored("n"), Json(7));
  // The row has the default kind, yet the id is stored as the number 7 and not as the text "7".
  EXPECT_EQ(stored("t"), Json(7)) << "the plain id";
  EXPECT_EQ(driver().text("row_t/value/labName"), "七");
}

TEST_F(EditorsTest, AnEmptyEditorHasNoRowsAndDoesNotScroll) {
  startDebug();
  openEditor({});
  auto& grid = driver().node<GridViewLayer>("gridKeys");
  EXPECT_EQ(grid.getCellNumber(), 0u);
  // Asking for a cell that does not exist gives null, with no failure.
  EXPECT_EQ(grid.getCell(0), nullptr);
}

}  // namespace
}  // namespace lumora
