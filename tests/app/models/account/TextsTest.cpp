/*
 * Covers the texts shown to the player: placeholders, alerts and toasts from their tables, banned
 * words, the notices of the banner and the names of award items. A shared concern is that names
 * and values put into a text stay plain text.
 */
#include "app/models/alert/AlertManager.h"
#include "app/models/item/AwardData.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/sensitive/SensitiveWordManager.h"
#include "app/models/toast/ToastManager.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class TextsTest : public ModelTest {};

// The hash in the image path opens no passed key, so it stays and the next one can still open a.
// The neighbours a and b give 3 and 1.5, read as 31.5, and c was not passed. Below, a value that
// looks like a key or a format is not replaced again.
TEST(PlaceholdersTest, OnlyPassedKeysAreReplacedAndOnlyOnce) {
  EXPECT_EQ(fillPlaceholders("<img src='#gold.png'/>#a#, #a##b# #c#", {{"a", 3}, {"b", 1.5}}),
            "<img src='#gold.png'/>3, 31.5 #c#");
  EXPECT_EQ(fillPlaceholders("#a# #b# #", {{"a", "#b#"}, {"b", "%s{}"}}), "#b# %s{} #");
}

TEST_F(TextsTest, EachLookUpWithValuesStartsFromTheTable) {
  AlertManager& alerts = gMgr->getAlertManager();
  alerts.getAlertData(AlertId::kPetRecycle, Placeholders{{"name", "First"}, {"price", 1}});
  alerts.getAlertData(AlertId::kPetRecycle, Placeholders{{"name", "Second"}});
  // Asked without values, the alert keeps the last filling. The second one passed no price, so its
  // mark is back: the first filling did not wear the table's text away.
  EXPECT_THAT(alerts.getAlertData(AlertId::kPetRecycle)->msg,
              AllOf(HasSubstr("Second"), HasSubstr("#price#"), Not(HasSubstr("First"))));
  EXPECT_EQ(alerts.getAlertData(AlertId{4711}), nullptr);

  addToastByConfigId(ToastId::kReceiveFreeEggs, {{"count", 3}});
  // An unknown id adds no toast, hence the single one expected below.
  addToastByConfigId(ToastId{4711}, {});
  EXPECT_THAT(host.toasts, ElementsAre(AllOf(HasSubstr("3"), Not(HasSubstr("#count#")))));

  EXPECT_EQ(alerts.getAllGiftDesc("", ""), "");
  EXPECT_EQ(alerts.getAllGiftDesc("", "金币"), "首充赠送金币");
}

TEST_F(TextsTest, BannedWordsMatchLiterally) {
  SensitiveWordManager& filter = gMgr->getSensitiveWordManager();
  EXPECT_TRUE(filter.checkWord("小" + filter.getWordList().at(1) + "猫"));
  // The empty word must be skipped, or it would match all names. The dot stands for itself, so abc
  // passes. The blank before bad counts, so bad alone passes but so bad does not. Capitals are
  // different letters.
  filter.setWordList({"", "a.c", " bad"});
  for (const char* name : {"", "abc", "bad", "A.C"}) EXPECT_FALSE(filter.checkWord(name)) << name;
  for (const char* name : {"xa.cx", "so bad"}) EXPECT_TRUE(filter.checkWord(name)) << name;
}

TEST_F(TextsTest, TheBannerTakesThreeNoticesAndNoNameIsMarkup) {
  MarqueeManager& marquee = gMgr->getMarqueeManager();
  // The first notice has too few fields and is dropped. Of the second, the name, level and amount
  // are used and the fourth field is ignored.
  marquee.addInfo({"two|fields", "<img src=x>|12|0.3|ignored"});
  marquee.addSysInfo({"a", "b", "c", "<div1>d</div1>"});
  // System notices go first although they were added later, three to a message. The fourth keeps
  // its markup and shares the second message with the player's notice, whose name has its brackets
  // turned full-width.
  EXPECT_EQ(marquee.getMessage(), "a　　　　　b　　　　　c");
  EXPECT_EQ(marquee.getMessage(),
            "<div1>d</div1>　　　　　恭喜<div1 fontcolor=#00ff00>＜img src=x＞</div1>升级到12级，"
            "兑换了<div1 fontcolor=#ff245d>0.3元</div1>红包");
  EXPECT_EQ(marquee.getMessage(), std::nullopt);
}

TEST_F(TextsTest, NoticesAreFetchedOnlyWhileNoneWaits) {
  login();
  MarqueeManager& marquee = gMgr->getMarqueeManager();
  const auto fetchesWithin = [&](double seconds) {
    advance(seconds, 10);
    return std::ranges::count(takeMethods(), "getPublicMsgList");
  };
  // These wait for the whole first span, so nothing is fetched. Nobody reads them, yet within the
  // second span they no longer hold back the fetch, and its answer is the message read next.
  marquee.addClientInfo(std::vector<std::string>(6, "expires"));
  EXPECT_EQ(fetchesWithin(300), 0);
  EXPECT_EQ(fetchesWithin(300), 1);
  EXPECT_TRUE(marquee.getMessage());

  EXPECT_TRUE(marquee.requestMarqueeInfo());
  // A second request right behind the first is turned down.
  EXPECT_FALSE(marquee.requestMarqueeInfo());
}

TEST_F(TextsTest, AnAwardListsItsFirstPurchaseItemsLast) {
  EXPECT_FALSE(AwardData::create(*Json::parse(R"({"id": 1, "items": [], "vipItems": {}})")));
  // The 5 among the items is no object and is skipped; the rest is kept. The first-purchase items
  // follow the normal ones and are marked, here those with ids above 2.
  const auto award = AwardData::create(*Json::parse(R"({
    "items": [{"id": 1, "name": "钻石"}, 5, {"id": 2, "name": "月卡", "hasLastDate": true}],
    "firstItems": [{"id": 3, "name": "券", "type": 74}, {"id": 4, "name": "宝箱"}]})"));
  std::vector<std::string> names;
  for (const ItemData& item : award.value().getNormalItemDataArr()) {
    names.push_back(item.getNameWithCount(30));
    EXPECT_EQ(item.isFirstGift, item.id > 2);
  }
  // The count of 30 goes in front for diamonds, counts days for an item with a last date, is left
  // out for type 74 and follows an x otherwise.
  EXPECT_THAT(names, ElementsAre("30钻石", "月卡30天", "券", "宝箱x30"));

  ItemData item = award->items.front();
  item.setMiddleIcon("https://icons.example/1.png");
  EXPECT_EQ(item.getMiddleIconUrl(), "https://icons.example/1.png");
  // Setting the middle icon leaves the big one as it was.
  EXPECT_EQ(item.getIconUrl(), "icon_img/item_big_a_1.png");
}

}  // namespace
}  // namespace lumora
