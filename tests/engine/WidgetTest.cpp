/*
 * Drives the engine's widgets with simulated touches, wheel turns and typed text, then checks
 * their offsets, callbacks and keyboard focus. Each test hangs its widgets under the running scene
 * and sends input through the stage, so hit testing, clipping and stacking take part as well. Y
 * grows upwards: a scroll view 300 high over content 1000 high shows the top at offset 300 - 1000
 * = -700 and the bottom at 0. Movement that goes on after a release needs advance() before the
 * resting place can be checked.
 */
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/TableView.h"
#include "support/EngineTest.h"

namespace lumora {
namespace {

class WidgetTest : public EngineTest {
 protected:
  // The callback adds 1 for kEnded and 0 for every other event, so clicks counts completed clicks
  // of all the buttons in a test.
  Button* addButton(Node& parent, Vec2 center) {
    Button* button = parent.add<Button>();
    button->setContentSize({100, 100});
    button->setPosition(center);
    button->setTouchCallback([this](TouchEventType type) { clicks += type == TouchEventType::kEnded; });
    return button;
  }

  // Moves in five equal parts with a frame after each, the last one landing exactly on the end
  // point. No frame runs after the release, so a test sees the state right at that moment.
  void swipe(Vec2 from, Vec2 to) {
    constexpr int kSteps = 5;
    input.touchBegan(from);
    for (int i = 1; i <= kSteps; ++i) {
      input.touchMoved(lerp(from, to, static_cast<float>(i) / kSteps));
      step();
    }
    input.touchEnded(to);
  }

  void press(Vec2 point) { swipe(point, point); }

  Node& root = *Stage::current().runningScene();
  Input& input = Stage::current().input();
  int clicks = 0;
};

TEST_F(WidgetTest, AButtonClicksOnlyWhenReleasedOnItVisibleAndEnabled) {
  Panel* panel = root.add<Panel>();
  addButton(*panel, {50, 50});
  // The button spans 0 to 100, so a release at x = 200 is off it. The later release at (60, 60) is
  // still on it and counts despite the movement.
  swipe({50, 50}, {200, 50});
  panel->setVisible(false);
  press({50, 50});
  panel->setVisible(true);
  panel->setEnabled(false);
  press({50, 50});
  EXPECT_EQ(clicks, 0);
  panel->setEnabled(true);
  swipe({50, 50}, {60, 60});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ADragOnAButtonScrollsInsteadOfClickingAndBouncesBack) {
  ScrollView* view = root.add<ScrollView>(Size(200, 300));
  view->setInnerSize({200, 1000});
  addButton(view->container(), {50, 950});
  press({50, 250});
  EXPECT_EQ(clicks, 1);

  // The finger goes down 60 from the top of the content, which pulls the offset below -700 until
  // the bounce returns it.
  swipe({50, 280}, {50, 220});
  EXPECT_LT(view->contentOffset().y, -700);
  advance(2);
  EXPECT_EQ(view->contentOffset().y, -700);

  view->setContentOffset({0, -600});
  // At offset -600 the button's centre is at 950 - 600 = 350, above the view's upper edge at 300.
  press({50, 350});  // The button lies there now, clipped away.
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ATableReusesItsCellsOverRowsOfDifferentHeights) {
  int made = 0;
  std::vector<size_t> touched;
  TableView* table = root.add<TableView>(
      Size(200, 300), TableView::Source{.numberOfCells = [] { return 100; },
                                        .cellExtent = [](size_t row) { return row % 2 ? 50 : 100; },
                                        .makeCell = [&] { return ++made, create<Node>(); },
                                        .fillCell = [](Node& cell, size_t row) { cell.setName(std::to_string(row)); },
                                        .cellTouched = [&](size_t row) { touched.push_back(row); }});
  table->reloadData();
  // Row 0 fills 200 to 300 and row 1 fills 150 to 200, so this press hits row 1. The swipe that
  // follows must not count as a touch on a cell.
  press({50, 175});
  swipe({50, 20}, {50, 280});
  // 500 lies past the end, so the table has to settle at 0, with row 99 at 0 to 50 and row 98 from
  // 50 up.
  table->setContentOffset({0, 500}, true);
  advance(2);
  press({50, 25});

  EXPECT_EQ(touched, (std::vector<size_t>{1, 99}));
  EXPECT_EQ(table->cellAt(98)->name(), "98");
  EXPECT_EQ(table->cellAt(98)->worldPosition().y, 50);
  // A window of 300 over rows of 100 and 50 in turn cuts at most five rows, which leaves one cell
  // to spare.
  EXPECT_LE(made, 6);
}

TEST_F(WidgetTest, ATableMayBeReloadedWhileItFillsACellAndEndsItsSpareCells) {
  size_t rows = 3;
  TableView* table = nullptr;
  std::vector<Weak<Node>> cells;
  // Filling row 2 shrinks the table to two rows and reloads it from inside the outer reload. The
  // exchange lets that happen only once. The pointer is captured by reference and is null until
  // add() returns, so no cell may be filled before then.
  const auto fill = [&](Node& cell, size_t row) {
    cells.emplace_back(&cell);
    if (row == 2 && std::exchange(rows, 2) == 3) table->reloadData();
  };
  table = root.add<TableView>(Size(200, 300), TableView::Source{.numberOfCells = [&] { return rows; },
                                                                .cellExtent = [](size_t) { return 100; },
                                                                .makeCell = [] { return create<Node>(); },
                                                                .fillCell = fill});
  table->reloadData();
  EXPECT_EQ(table->container().children().size(), 2u);
  table->removeFromParent();
  // The weak references cover every cell ever filled, including those the nested reload put aside,
  // so a spare cell that outlived the table would show here.
  for (const Weak<Node>& cell : cells) EXPECT_FALSE(cell);
}

TEST_F(WidgetTest, ADragGoesOnFromWhereTheGameHasPutTheContent) {
  ScrollView* view = root.add<ScrollView>(Size(200, 300));
  view->setInnerSize({200, 1000});
  input.touchBegan({50, 20});
  input.touchMoved({50, 220});
  view->setContentOffset({0, -400});
  // Only the last 10 counts, from the new offset: -400 + 10 = -390. Measuring from the start of
  // the drag would give -700 + 210 = -490.
  input.touchMoved({50, 230});
  EXPECT_EQ(view->contentOffset().y, -390);
}

TEST_F(WidgetTest, TheWheelScrollsTheViewUnderThePointerAsADragWould) {
  ScrollView* view = root.add<ScrollView>(Size(200, 300));
  view->setInnerSize({200, 1000});
  addButton(view->container(), {50, 950});
  input.wheel({50, 250}, {0, 40});
  EXPECT_EQ(view->contentOffset().y, -660) << "a button under the pointer keeps nothing from the view";
  input.wheel({50, 250}, {0, -100});
  EXPECT_EQ(view->contentOffset().y, -700) << "no further than the top";
  input.wheel({250, 250}, {0, 40});
  EXPECT_EQ(view->contentOffset().y, -700) << "beside the view";

  // Added after the view, the panel lies above it and meets the wheel first.
  Panel* cover = root.add<Panel>();
  cover->setContentSize({200, 300});
  cover->setTouchEnabled(true);
  input.wheel({50, 250}, {0, 40});
  EXPECT_EQ(view->contentOffset().y, -700) << "under what takes touches";
  cover->setTouchEnabled(false);
  input.wheel({50, 250}, {0, 40});
  EXPECT_EQ(view->contentOffset().y, -660) << "under what lets them through";
  EXPECT_EQ(clicks, 0);

  ScrollView* across = root.add<ScrollView>(Size(200, 300), ScrollView::Direction::kHorizontal);
  across->setInnerSize({1000, 300});
  input.wheel({50, 250}, {0, 40});
  EXPECT_EQ(across->contentOffset().x, -40) << "turned towards the player, the wheel shows what lies to the right";
}

TEST_F(WidgetTest, AnEditBoxCountsCharactersAndGivesUpTheKeyboard) {
  EditBox* box = root.add<EditBox>(EditBox::Options{.size = {200, 60}, .maxLength = 4});
  box->setPosition({100, 30});
  press({100, 30});
  ASSERT_EQ(input.focus(), box);
  // The line break is dropped without using up the limit, and the emoji counts as one character
  // though it takes four bytes in UTF-8. That makes four, so "abc" no longer fits.
  box->insertText("九尾\n狐😀abc");
  EXPECT_EQ(box->text(), "九尾狐😀");
  box->deleteBackward();
  EXPECT_EQ(box->text(), "九尾狐");

  press({500, 500});
  EXPECT_EQ(input.focus(), nullptr);
  press({100, 30});
  // The box is removed while it holds the focus, which must not keep pointing at it.
  box->removeFromParent();
  EXPECT_EQ(input.focus(), nullptr);
}

TEST_F(WidgetTest, AnEditBoxRefusesControlCharactersHoweverTheyCome) {
  EditBox* box = root.add<EditBox>(EditBox::Options{.size = {200, 60}});
  // U+0085 and U+009F take two bytes each in UTF-8, so they must be recognised as characters, not
  // bytes. U+00A0 comes right after that control range and stays.
  const std::pair<std::string, std::string> cases[] = {
      {"abc\x7F", "abc"}, {"a\u0085b\u009F", "ab"}, {"\t名\r\n字\x1B", "名字"}, {"a b\u00A0c", "a b\u00A0c"}};
  for (const auto& [typed, kept] : cases) {
    box->setText("");
    box->insertText(typed);
    EXPECT_EQ(box->text(), kept) << "typed";
    box->setText(typed);
    EXPECT_EQ(box->text(), kept) << "set";
  }
}

TEST_F(WidgetTest, AFullMultiLineEditBoxSlidesUpToKeepTheCaretsLineInView) {
  // As the feedback box: 140 wide characters make more lines than it has room for.
  constexpr int kLength = 140;
  EditBox* box =
      root.add<EditBox>(EditBox::Options{.size = {560, 240}, .fontSize = 28, .maxLength = kLength, .multiLine = true});
  box->setPosition({360, 640});
  press({360, 640});
  // Label and caret are found by their place among the children, so this test depends on the order
  // in which the box adds them.
  const Node& label = *box->children()[1];
  const Node& caret = *box->children().back();
  const Vec2 top = label.position();
  const auto inView = [&] {
    const Rect frame = box->worldBox();
    const Rect mark = caret.worldBox();
    return frame.x <= mark.x && mark.right() <= frame.right() && frame.y <= mark.y && mark.top() <= frame.top() &&
           label.worldBox().y >= frame.y;
  };
  for (int i = 0; i < kLength; ++i) {
    box->insertText("一");
    ASSERT_TRUE(inView()) << "after " << i + 1;
  }
  EXPECT_GT(label.position().y, top.y);
  EXPECT_GT(label.worldBox().top(), box->worldBox().top()) << "the first lines have gone up, out of the box";
  // Stops with one character left, when the text is back on its first line and the label must be
  // exactly where it began.
  for (int i = kLength; i > 1; --i) {
    box->deleteBackward();
    ASSERT_TRUE(inView()) << "at " << i - 1;
  }
  EXPECT_EQ(label.position(), top);
  EXPECT_EQ(caret.position().y, top.y);
}

TEST_F(WidgetTest, AMultiLineEditBoxWrapsAndKeepsTheCaretAtTheEnd) {
  EditBox* box = root.add<EditBox>(EditBox::Options{.size = {200, 160}, .fontSize = 20, .multiLine = true});
  box->setPosition({100, 80});
  press({100, 80});
  const auto& caret = *box->children().back();
  const Vec2 start = caret.position();
  // Ten full-width characters of size 20 already take up the width of 200, so twelve must wrap.
  box->insertText("一二三四五六七八九十一二");
  EXPECT_LT(caret.position().y, start.y);  // on the second line
  const float afterTwelve = caret.position().x;
  box->insertText("三");
  EXPECT_GT(caret.position().x, afterTwelve);
}

}  // namespace
}  // namespace lumora
