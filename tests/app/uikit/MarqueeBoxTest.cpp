#include <set>

#include "app/configs/Colors.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/uikit/MarqueeBox.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "engine/text/Label.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

class MarqueeBoxTest : public UiTest {
 protected:
  /// The banner's label once these system notices and cash-out entries have been handed to it.
  RichLabel& shown(const std::vector<std::string>& notices, const std::vector<std::string>& cashouts = {}) {
    MarqueeManager& marquee = gMgr->getMarqueeManager();
    marquee.addSysInfo(notices);
    marquee.addInfo(cashouts);
    if (!box) box = &place(create<MarqueeBox>(MarqueeBox::Params{}));
    box->stopScroll();
    box->clearShowContent();
    box->showMessage();
    return game.node<RichLabel>("MarqueeBox/RichLabel");
  }

  MarqueeBox* box = nullptr;
};

TEST_F(MarqueeBoxTest, ANoticeRunsByOnceAndTheNextFollowsAfterAPause) {
  MarqueeManager& notices = gMgr->getMarqueeManager();
  MarqueeBox& box = place(create<MarqueeBox>(MarqueeBox::Params{}));
  notices.addSysInfo({"第一条"});
  box.showMessage();
  const float width = game.node("MarqueeBox/RichLabel").contentSize().width;

  notices.addSysInfo({"第二条"});
  box.showMessage();
  int frames = 0;
  for (; box.isShowing() && frames < 1000; ++frames) game.frame();
  EXPECT_NEAR(frames, 480 + width + 10, 2);

  game.wait(4.9);
  EXPECT_FALSE(box.isShowing());
  game.until("MarqueeBox/text=第二条", 15.2);
}

TEST_F(MarqueeBoxTest, ANoticeWithLineBreaksRunsByOnOneLine) {
  const float oneLine = shown({"系统维护通知"}).getHeight();
  RichLabel& label = shown({"系统维护通知\n今晚十点\r\n<div1 fontcolor=#ff0000>停服\n两小时</div1>"});
  EXPECT_EQ(label.getHeight(), oneLine);
  EXPECT_EQ(label.plainText(), "系统维护通知 今晚十点 停服 两小时");
}

TEST_F(MarqueeBoxTest, ANoticeKeepsItsMarkUpToItself) {
  RichLabel& label = shown({"<div fontcolor=#ff0000>维护公告", "第二条"}, {"阿狸|12|0.3"});
  EXPECT_EQ(label.plainText(), "维护公告　　　　　第二条　　　　　恭喜阿狸升级到12级，兑换了0.3元红包");
  // A <div> makes a node of each character.
  const std::set<std::string> redOnes = {"维", "护", "公", "告"};
  for (const Node* node : label.elements()) {
    const bool red = static_cast<const Label*>(node)->style().color == Color::rgb(0xFF0000);
    EXPECT_EQ(red, redOnes.contains(*node->plainText())) << *node->plainText();
  }

  // A stray closing tag would close the banner's own element, and a lone "<" would take the next notice's ">".
  EXPECT_EQ(shown({"开服</div1>", "1 < 2", "3 > 2"}).plainText(), "开服　　　　　1 ＜ 2　　　　　3 > 2");
  // Nor may the gap between two notices that are elements fall outside every element.
  EXPECT_EQ(shown({"<div1>甲</div1>", "<div1 fontcolor=#ff0000>乙</div1>"}).plainText(), "甲　　　　　乙");
}

}  // namespace
}  // namespace lumora
