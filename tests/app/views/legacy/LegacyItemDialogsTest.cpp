// The card game's equipment dialog, expiring-items notice and head button.
#include "app/uikit/NetImage.h"
#include "app/views/legacy/EquipInfoAlertLayer.h"
#include "app/views/legacy/HeadButtonNode.h"
#include "app/views/legacy/ItemTimeOverAlertLayer.h"
#include "base/JsonFields.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using LegacyItemDialogsTest = UiTest;

// The parse result is dereferenced unchecked, so the text must be valid JSON.
Json paramsOf(std::string_view json) { return *Json::parse(json); }

TEST_F(LegacyItemDialogsTest, ExpiringItemsComeHighestSequenceFirstAndTheButtonsAreConfigured) {
  pushAlert<ItemTimeOverAlertLayer>(paramsOf(R"({"data": {"items": [
      {"id": 1, "name": "甲", "seq": 2, "count": 1}, {"id": 2, "name": "乙", "seq": 9, "count": 1, "qa": 2},
      {"id": 3, "name": "丙", "count": 1}]}, "info": {"rightBtnType": 1, "rightBtnTitle": "续 费"}})"));
  game.frame();
  const auto& dialog = dynamic_cast<ItemTimeOverAlertLayer&>(game.node("ItemTimeOverAlertLayer"));
  std::vector<int64_t> ids;
  for (const ItemData& item : dialog.getItems()) ids.push_back(item.id);
  // The items were given as 1, 2, 3 with seq 2, 9 and none. Sorting puts 9 before 2, and the item
  // without a seq goes last.
  EXPECT_THAT(ids, testing::ElementsAre(2, 1, 3));
  // The info part sets neither a title nor a message, so the dialog falls back on its own.
  EXPECT_EQ(game.text("labTitle"), "温馨提示");
  EXPECT_EQ(game.text("labMsg"), "报告主人，以下装备剩余的天数不多了。");
  // The name takes the colour of the item's qa, here 2. An item without one stays white.
  EXPECT_EQ(game.node<Label>("text=乙").style().color, getQualityColor(2));
  EXPECT_EQ(game.node<Label>("text=丙").style().color, kWhite);
  // A single button stands in the middle, and no close button was asked for.
  EXPECT_NEAR(game.node("btnRight").worldPosition().x, 360, 1);
  EXPECT_FALSE(game.shows("btnLeft"));
  EXPECT_FALSE(game.shows("btnClose"));
  // The back key leaves this dialog open, so the configured button is what ends it.
  game.back();
  EXPECT_TRUE(game.shows("ItemTimeOverAlertLayer"));
  game.tap("btnRight");
  game.frame();
  EXPECT_FALSE(game.shows("ItemTimeOverAlertLayer"));
}

// Counts the close calls and hides the dialog itself, since the dialog leaves that to its target.
class EquipTarget : public Owner, public EquipInfoDelegate {
 public:
  void equipInfoAlertDidClickedClose(EquipInfoAlertLayer& alert) override {
    ++closes;
    alert.hide();
  }
  int closes = 0;
};

TEST_F(LegacyItemDialogsTest, TheEquipmentDialogClosesByItsTargetAndSharesIt) {
  EquipTarget target;
  const auto dialog =
      pushAlert<EquipInfoAlertLayer>(paramsOf(R"({"equip": {"id": 7, "name": "剑", "detail": "锋利"}})"));
  dialog->setEquipTarget(&target);
  game.frame();
  EXPECT_EQ(game.text("labName"), "剑");
  EXPECT_EQ(game.text("labDetail"), "锋利");
  // The target was set on the dialog alone. The equipment node inside must have received it too.
  EXPECT_TRUE(dialog->getEquipNode()->getTarget());
  game.tap("btnClose");
  game.frame();
  EXPECT_EQ(target.closes, 1);
  EXPECT_FALSE(game.shows("EquipInfoAlertLayer"));

  // Without a target an outside touch hides it.
  pushAlert<EquipInfoAlertLayer>(std::optional<ItemData>{});
  game.frame();
  game.tap(Vec2{30, 30});
  game.frame();
  EXPECT_FALSE(game.shows("EquipInfoAlertLayer"));
}

TEST_F(LegacyItemDialogsTest, AHeadShowsTheDefaultOfItsSexUntilItsPictureComes) {
  HeadButtonNode& head = place(create<HeadButtonNode>());
  EXPECT_EQ(head.contentSize(), Size(100, 100));
  EXPECT_EQ(head.getOnScale(), 1.05f);
  // A new head that has been told no sex shows the female picture.
  EXPECT_EQ(head.getIcon()->getDefaultSpriteName(), kDefaultHeadFemale);
  head.setSex(HeadButtonNode::kMale);
  EXPECT_EQ(head.getIcon()->getDefaultSpriteName(), kDefaultHeadMale);
  // A number that stands for no known sex falls back to the female picture, even though the male
  // one was showing before.
  head.setSex(7);
  EXPECT_EQ(head.getIcon()->getDefaultSpriteName(), kDefaultHeadFemale);
  // The second argument replaces the default picture that setSex(7) has just chosen, so the
  // caller's choice wins over the sex.
  head.setIconUrl("", std::string(kDefaultHeadMale));
  EXPECT_EQ(head.getIcon()->getDefaultSpriteName(), kDefaultHeadMale);
}

/// The card game's round head: the picture clipped to a disc, in a ring.
class RoundHead : public HeadButtonNode {
 protected:
  // These two overrides are all that sets a round head apart from the plain one: the first gives
  // the shape to clip to, the second the ring.
  std::unique_ptr<Node> getMarkSprite() override { return create<Sprite>("#table_head_mask.png"); }
  std::unique_ptr<Node> getFrameSprite() override { return create<Sprite>("#table_head_frame.png"); }
};

TEST_F(LegacyItemDialogsTest, APortraitCoversTheBoxThatIsTouchedWithOrWithoutAMask) {
  HeadButtonNode& square = place(create<HeadButtonNode>(), {200, 640});
  HeadButtonNode& round = place(create<RoundHead>(), {500, 640});
  game.frame();
  // The picture's box must equal the head's touch box, and the sprite must sit on the head's own
  // position. Clipping puts further nodes around the picture, and neither they nor the ring may
  // shift or resize it.
  for (const HeadButtonNode* head : {&square, &round}) {
    EXPECT_EQ(head->getIcon()->worldBox(), head->worldBox());
    EXPECT_EQ(head->getIcon()->getSprite().worldPosition(), head->worldPosition());
  }
}

}  // namespace
}  // namespace lumora
