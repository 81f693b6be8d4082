/*
 * Downloads the pictures of the items that the card game, the item catalogue and the goods refer
 * to, then opens the dialogs that show such items. The first test checks that each download is a
 * readable picture. The second compares what the dialogs draw with the downloaded files, using
 * findDownloaded to get from a picture's address to its file.
 */
#include "app/configs/ItemIcons.h"
#include "app/models/pay/GoodsManager.h"
#include "app/models/pay/ItemManager.h"
#include "app/network/DownloadManager.h"
#include "app/uikit/NetImage.h"
#include "app/utils/ResourceNames.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/Sprite.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using ItemPicturesTest = UiTest;

/// The items that the card game's dialogs are shown with: its equipment and its award package.
constexpr int64_t kCardGameItems[] = {3001, 3002, 3003, 302};

// Walks the whole tree below the node. Item pictures are told from other net images by having the
// loading picture as their default, and those that are hidden themselves are left out.
void collectItemImages(Node& node, std::vector<NetImage*>& found) {
  auto* image = dynamic_cast<NetImage*>(&node);
  if (image && image->getDefaultSpriteName() == kLoadingPicture && node.isVisible()) found.push_back(image);
  for (const auto& child : node.children()) collectItemImages(*child, found);
}

TEST_F(ItemPicturesTest, EveryItemOfTheShopPayAndCardGameRecordsHasAPictureUnderEachIconName) {
  // A set, because the same item may be named by the card game, the catalogue and several goods.
  std::set<int64_t> ids(std::begin(kCardGameItems), std::end(kCardGameItems));
  for (const auto& [id, item] : gMgr->getItemManager().getItemConfigDict()) ids.insert(id);
  for (const auto& [id, goods] : gMgr->getGoodsManager().getGoodsDataDict()) {
    for (const auto* list : {&goods->items, &goods->firstItems}) {
      for (const GoodsItem& entry : *list) ids.insert(entry.id);
    }
  }
  // Stops the test when the catalogues were not loaded, as the loop would then have little to
  // check.
  ASSERT_GE(ids.size(), 11u);
  for (const int64_t id : ids) {
    // With nothing but an id, the item has to derive its icon names from that id.
    ItemData item;
    item.id = id;
    for (const std::string& url : {item.getIconUrl(), item.getMiddleIconUrl(), item.getSmallIconUrl(),
                                   item.getMaxIconUrl(), item.getSignIconUrl(), NetImageUrl(item.getCouponIcon())}) {
      ASSERT_TRUE(url.starts_with(kItemIconFolder)) << url;
      ASSERT_TRUE(gDownloadMgr->downloadImage(url));
      // The download runs on while frames pass, so the file is waited for, up to five seconds,
      // before it is opened.
      game.waitFor(
          url, [&] { return findDownloaded(url).has_value(); }, 5);
      EXPECT_TRUE(ResourceCache::isReadablePicture(*findDownloaded(url))) << url;
    }
  }
}

TEST_F(ItemPicturesTest, TheGoodsAndPaymentDialogsShowTheServedPicturesInPlaceOfTheLoadingPaw) {
  for (const char* line : {R"(open GoodsBuyAlertLayer {"goodsId":4021,"level":12,"vip":3})",
                           R"(open PaySuccessAlertLayer {"goodsId":300})",
                           R"(open PaySuccessAlertLayer {"goodsId":221,"firstItems":[{"id":201,"count":60}]})"}) {
    ASSERT_EQ(game.execute(line)["ok"], true) << line;
    game.wait(1);
    std::vector<NetImage*> images;
    collectItemImages(alertRoot(), images);
    // A dialog without any item picture would otherwise pass the loop below unchecked.
    ASSERT_FALSE(images.empty()) << line;
    for (const NetImage* image : images) {
      const auto served = findDownloaded(image->getUrl());
      ASSERT_TRUE(served) << line << ": " << image->getUrl();
      // The sprite must draw the downloaded file itself, which rules out that it still shows the
      // loading picture.
      EXPECT_EQ(image->getSprite().source(), *served) << line;
      EXPECT_TRUE(image->getSprite().isVisible()) << line;
    }
    // The next round collects from the same root and must not find this dialog's pictures.
    alertRoot().popAllAlertLayer(true);
    game.wait(0.5);
  }
}

}  // namespace
}  // namespace lumora
