#include "app/models/marquee/MarqueeManager.h"
#include "app/uikit/MarqueeBox.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using MarqueeBoxTest = UiTest;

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

}  // namespace
}  // namespace lumora
