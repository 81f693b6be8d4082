/*
 * Follows a purchase that the player's level or VIP level doesn't allow from its dialog into the
 * shop, checking the tab, the music and the scene history. The fixture sets both levels and
 * confirms the dialog; the test does this from the home screen, again inside the shop, and then
 * goes back.
 */
#include "app/controllers/StoreController.h"
#include "app/models/Managers.h"
#include "app/models/pay/GoodsManager.h"
#include "app/models/pay/VipManager.h"
#include "app/models/store/StoreData.h"
#include "app/uikit/controller/SceneBase.h"
#include "app/utils/ResourceNames.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

class StoreControllerTest : public GameTest {
 protected:
  /// From the purchase dialog of a goods whose level or VIP limit the player misses.
  void confirmWithLimits(int level, int vip) {
    // Both levels are set before the dialog is shown and confirmed, so each call starts from known
    // limits whatever the previous one left.
    gMgr->getVipManager().setUserLevel(level);
    gMgr->getVipManager().setCurrentVipLevel(vip);
    showGoodsBuyAlert(gMgr->getGoodsManager().getGoodsWithId(kLimitedGoods), "商城");
    driver().wait(0.3);
    driver().tap("GoodsBuyAlertLayer/btnConfirm");
    driver().wait(1);
  }

  static StoreController* store() { return dynamic_cast<StoreController*>(app->getController()); }

  static constexpr int64_t kLimitedGoods = 4021;
};

TEST_F(StoreControllerTest, TheShopOpensOnTheTabAskedForTurnsItInPlaceAndGoesBackAlongTheHistory) {
  drive::Driver& game = start();
  game.until("HomeFrameLayer", 60);
  game.wait(2);
  game.back();
  game.wait(0.5);

  confirmWithLimits(3, 2);
  ASSERT_NE(store(), nullptr);
  EXPECT_EQ(store()->getTabId(), static_cast<int64_t>(StoreTabId::kItem));
  EXPECT_EQ(store()->getSubTabId(), kStoreSubTabExp);
  EXPECT_EQ(app->sceneArr, (std::vector{SceneId::kHomeScene, SceneId::kStoreScene}));
  const auto* scene = dynamic_cast<const SceneBase*>(game.engine().stage().runningScene());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->getMusicName(), musicFile("hall"));

  // A weak handle doesn't keep the controller alive, so the comparison below can't pass merely
  // because the test held on to the first one.
  const Weak<StoreController> same = store();
  // Only the VIP level drops, from 2 to 0, and that alone moves the shop from the item tab to the
  // gold tab, with no sub-tab.
  confirmWithLimits(3, 0);
  ASSERT_EQ(store(), same.get());
  EXPECT_EQ(store()->getTabId(), static_cast<int64_t>(StoreTabId::kGold));
  EXPECT_EQ(store()->getSubTabId(), std::nullopt);

  game.wait(1);  // A screen takes the back key only after its first second.
  game.back();
  game.until("HomeFrameLayer", 5);
  EXPECT_EQ(app->sceneArr, std::vector{SceneId::kHomeScene});
}

}  // namespace
}  // namespace lumora
