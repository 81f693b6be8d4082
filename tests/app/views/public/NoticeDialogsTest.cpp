/*
 * Tests the notice dialog, which adds its content item by item and sizes its text area by whether
 * it has a button, and the agreement dialog, which reads a file and adds its lines in batches. For
 * the agreement, supply writes a file into a temporary directory and puts that directory first in
 * the search path. The counts after single frames depend on the loaders' pace.
 */
#include <fstream>

#include "app/views/public/NoticeAlertLayer.h"
#include "app/views/public/ServiceProtocolAlertLayer.h"
#include "base/Runtime.h"
#include "engine/widget/ScrollView.h"
#include "support/TempDirectory.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

class NoticeDialogsTest : public UiTest {
 protected:
  /// Puts a file of that name in front of the packaged one.
  void supply(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((files / name).parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before anything looks the file up.
    std::ofstream(files / name) << text;
    runtime().files.addFront(files.path());
  }
  // This body runs before the members are destroyed, so the directory leaves the search path while
  // files still exists.
  ~NoticeDialogsTest() override { runtime().files.remove(files.path()); }

  size_t agreementLines() { return game.node<TextColumn>("ServiceProtocolAlertLayer/columnText").labels().size(); }

  TempDirectory files;
};

TEST_F(NoticeDialogsTest, TheButtonDecidesTheTextArea) {
  NoticeData notice{.content = {NoticeText{.text = "第一行"}, NoticeSpace{.height = 30}, NoticeText{.text = "末行"}}};
  auto plain = showNotice(notice);
  game.frame();
  EXPECT_EQ(plain->shownItems(), 1u);  // one item a frame
  game.wait(0.1);
  // The space between the two texts counts as an item as well.
  EXPECT_EQ(plain->shownItems(), 3u);
  EXPECT_EQ(game.node("NoticeAlertLayer/scrollNotice").contentSize().height, 496);
  EXPECT_FALSE(game.shows("NoticeAlertLayer/btnGoto"));
  EXPECT_FALSE(plain->getEnableBackKeyToClose());
  plain->close();

  // An action that the controller does not know gives a button that only closes.
  notice.btnTitle = "前往活动";
  notice.actionInfo = NoticeData::Action{.id = 9999};
  showNotice(notice);
  game.wait(0.1);
  // A button takes 100 from the height: 496 without one, 396 with it.
  EXPECT_EQ(game.node("NoticeAlertLayer/scrollNotice").contentSize().height, 396);
  // The unknown action also drops the given title in favour of the plain confirm text.
  EXPECT_EQ(game.text("NoticeAlertLayer/btnGoto"), "确   定");
  game.tap("NoticeAlertLayer/btnGoto");
  game.wait(0.3);
  EXPECT_FALSE(game.shows("NoticeAlertLayer"));
}

TEST_F(NoticeDialogsTest, ALongButtonTitleIsShrunkToTheNotice) {
  showNotice({.content = {NoticeText{.text = "新版本上线了！"}},
              .btnTitle = "前往新版本活动页面领取超级大礼包还有更多惊喜等着你快来看看吧前往新版本活动页面",
              .actionInfo = NoticeData::Action{.id = 1}});
  game.wait(0.1);
  const Rect frame = game.node("NoticeAlertLayer/scrollNotice").worldBox();
  const Rect button = game.node("NoticeAlertLayer/btnGoto").worldBox();
  const Rect title = game.node("NoticeAlertLayer/btnGoto/RichLabel").worldBox();
  // The button may be as wide as the text area, but the title must lie strictly inside the button.
  EXPECT_TRUE(frame.x <= button.x && button.right() <= frame.right()) << button.x << " to " << button.right();
  EXPECT_TRUE(button.x < title.x && title.right() < button.right()) << title.x << " to " << title.right();
}

TEST_F(NoticeDialogsTest, TheAgreementFillsInOverFramesAndShowsItsLastLine) {
  std::string text;
  for (int line = 1; line <= 12; ++line) text += "第" + std::to_string(line) + "行\n";
  supply(ServiceProtocolAlertLayer::kFile, text + "没有换行的末行");
  showServiceProtocolAlertLayer();
  // Opening the dialog puts the first five lines up at once; the loader adds the rest.
  EXPECT_EQ(agreementLines(), 5u);
  game.frame();  // the loader's first run only waits
  EXPECT_EQ(agreementLines(), 5u);
  game.frame();
  EXPECT_EQ(agreementLines(), 10u);
  game.wait(0.1);
  // Twelve lines end in a newline and the thirteenth does not. After 5 and 10 the last batch holds
  // three, and the unfinished line has to be among them.
  ASSERT_EQ(agreementLines(), 13u);
  EXPECT_TRUE(game.shows("ServiceProtocolAlertLayer/text=没有换行的末行"));
  alertRoot().popAllAlertLayer();

  // Overwrites the first text. The second dialog must read the file again, and a text shorter than
  // one batch and without a newline must still show.
  supply(ServiceProtocolAlertLayer::kFile, "一行，没有换行");
  showServiceProtocolAlertLayer();
  game.frame();
  EXPECT_TRUE(game.shows("ServiceProtocolAlertLayer/text=一行，没有换行"));
}

}  // namespace
}  // namespace lumora
