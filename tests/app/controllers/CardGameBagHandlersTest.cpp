/*
 * Calls the item, sale, exchange, picker and merge handlers of the current controller directly and
 * compares what they asked of the in-memory card game, written down as lines of text. A step
 * typically opens a dialog, calls a handler on it, empties the log with take() and checks whether
 * the dialog is still open. The log is shared within a test, so lines that are not taken turn up
 * in the next check. Fields of the fake, such as installable or coupon, decide its answers and
 * have to be set before the handler runs.
 */
#include "app/controllers/CardGameTest.h"
#include "app/controllers/StoreController.h"
#include "app/models/store/StoreData.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(CardGameHandlersTest, EachItemButtonAsksForItsStepAndClosesTheDetailUnlessRefused) {
  const std::string player = pid();
  // Enough for kPhoneCard, whose level is 3. With 2 the use button is refused, as the next test
  // shows.
  fake.level = 5;
  const ItemCase cases[] = {
      {"sale", [](auto& c, auto& d) { c.itemDetailDidClickedSale(d); }, {"open sale 501"}, true},
      {"merge", [](auto& c, auto& d) { c.itemDetailDidClickedMerge(d); }, {"open merge 501"}, true},
      {"install",
       [](auto& c, auto& d) { c.itemDetailDidClickedInstall(d); },
       {"bag.install " + player + " part 2 item 501"},
       true},
      {"uninstall",
       [](auto& c, auto& d) { c.itemDetailDidClickedUninstall(d); },
       {"bag.uninstall " + player + " part 2"},
       true},
      {"use", [](auto& c, auto& d) { c.itemDetailDidClickedUse(d); }, {"bag.use " + player + " item 501 x1"}, true},
      {"use all",
       [](auto& c, auto& d) { c.itemDetailDidClickedBatchUse(d); },
       {"bag.use " + player + " item 501 x4"},
       true},
      {"phone credit", [](auto& c, auto& d) { c.itemDetailDidClickedExchangeHuafei(d); }, {"open huafei 501"}, true},
      {"real goods", [](auto& c, auto& d) { c.itemDetailDidClickedExchangeReal(d); }, {"open real 501"}, true},
      {"red packet", [](auto& c, auto& d) { c.itemDetailDidClickedHongBaoKa(d); }, {"open hongBaoKa 501"}, true},
      {"seat", [](auto& c, auto& d) { c.itemDetailDidClickedGoSeat(d); }, {}, true},
      {"rank match", [](auto& c, auto& d) { c.itemDetailDidClickedGoRankMatch(d); }, {}, true},
      {"sell chosen", [](auto& c, auto& d) { c.saleItemLayerDidClickedSale(d); }, {"bag.sell 501 x2 at 15"}, true},
      {"sell all", [](auto& c, auto& d) { c.saleItemLayerDidClickedSaleAll(d); }, {"bag.sell 501 x4 at 15"}, true},
      {"sale cancelled", [](auto& c, auto& d) { c.saleItemLayerDidClickedCancel(d); }, {}, true},
      {"red packet form",
       [](auto& c, auto& d) { c.exchangeHongBaoKaLayerClickedConfirm(d, "13800000000", "张三"); },
       {"open hongBaoKaConfirm 501 13800000000 张三"},
       true},
      {"phone credit form",
       [](auto& c, auto& d) { c.exchangeHuafeiLayerClickedConfirm(d, "13800000000"); },
       {"bag.huafei 501 13800000000"},
       true},
      {"real goods form",
       [](auto& c, auto& d) { c.exchangeRealLayerClickedConfirm(d, "13800000000", "张三", "浙江", "西湖路1号"); },
       {"open realConfirm 501 13800000000 张三 浙江 西湖路1号"},
       true},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dialog = showAlert<ItemDialog>(kPhoneCard);
    c.press(handlers(), *dialog);
    // The whole list is compared, so an extra request fails the case just as a missing one does.
    // Seat, rank match and cancel expect an empty list.
    EXPECT_EQ(fake.take(), c.calls);
    EXPECT_EQ(isOpen(*dialog), !c.hides);
    if (dialog) dialog->hide();
  }
  // Left behind by the "real goods form" case above, which confirmed this address. Without that
  // case there would be nothing to find here.
  EXPECT_EQ(getValue(Key<std::string>{"exchangeAddress"}), "西湖路1号") << "the form is filled in next time";

  // Last, as it leaves the scene: a coupon leads to the shop's gold tab.
  const auto coupon = showAlert<ItemDialog>(kPhoneCard);
  handlers().itemDetailDidClickedCoupon(*coupon);
  EXPECT_TRUE(fake.take().empty());
  EXPECT_FALSE(isOpen(*coupon));
  // The current controller is now the shop's. The cast gives null for any other, and the assertion
  // stops the test before getTabId is called on it.
  const auto* store = dynamic_cast<const StoreController*>(app->getController());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getTabId(), static_cast<int64_t>(StoreTabId::kGold));
}

TEST_F(CardGameHandlersTest, RefusedItemButtonsOpenTheirExplanationAndKeepTheDetail) {
  struct Refusal {
    const char* name;
    void (*setUp)(FakeCardGame&);
    void (*press)(CardController&, ItemDialog&);
    std::vector<std::string> calls;
  };
  const Refusal cases[] = {
      {"install above the level",
       [](auto& f) { f.installable = false; },
       [](auto& c, auto& d) { c.itemDetailDidClickedInstall(d); },
       {"open levelTooLow 501"}},
      {"use above the level",
       [](auto& f) { f.level = 2; },
       [](auto& c, auto& d) { c.itemDetailDidClickedUse(d); },
       {"open levelTooLow 501"}},
      {"coupon not in the bag",
       [](auto& f) { f.coupon = false; },
       [](auto& c, auto& d) { c.itemDetailDidClickedCoupon(d); },
       {"open versionError 需要更新到最新版本"}},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    // Inside this loop `game` means the fake and hides the fixture's driver of the same name.
    FakeCardGame& game = fake;
    // Puts back every default answer and empties the log, so the level of 2 from one case does not
    // reach the coupon case after it.
    game = {};
    game.plugIn();
    c.setUp(game);
    const auto dialog = showAlert<ItemDialog>(kPhoneCard);
    c.press(handlers(), *dialog);
    EXPECT_EQ(game.take(), c.calls);
    // Refused, so the detail stays and has to be hidden by hand before the next case.
    EXPECT_TRUE(isOpen(*dialog));
    dialog->hide();
  }
}

TEST_F(CardGameHandlersTest, GuestsAreAskedToLogInInsteadOfExchanging) {
  setValue(kIsGuest, true);
  const auto dialog = showAlert<ItemDialog>(kPhoneCard);
  // All three buttons are pressed on one dialog. The check at the end therefore shows that it is
  // closed by then, not which press closed it.
  handlers().itemDetailDidClickedExchangeHuafei(*dialog);
  handlers().itemDetailDidClickedExchangeReal(*dialog);
  handlers().itemDetailDidClickedHongBaoKa(*dialog);
  EXPECT_THAT(fake.take(), ElementsAre("open guestHint 3 兑换<div1 fontcolor=#ff0000>话费</div1>",
                                       "open guestHint 3 领取<div1 fontcolor=#ff0000>手机</div1>",
                                       "open guestHint 3 兑换<div1 fontcolor=#ff0000>红包</div1>"));
  EXPECT_FALSE(isOpen(*dialog));
}

TEST_F(CardGameHandlersTest, AnExchangeThatCannotBeSentOpensTheFailure) {
  // This is what the fake's exchangeHuafei returns. The request is written down before the answer,
  // so the log shows both the attempt and the failure dialog.
  fake.exchangeSent = false;
  const auto dialog = showAlert<ItemDialog>(kPhoneCard);
  handlers().exchangeHuafeiLayerClickedConfirm(*dialog, "13800000000");
  EXPECT_THAT(fake.take(), ElementsAre("bag.huafei 501 13800000000", "open exchangeFailed 501"));
  EXPECT_FALSE(isOpen(*dialog));
}

TEST_F(CardGameHandlersTest, AnInstallRefusedByTheBagToastsItsReasonAndClosesThePicker) {
  // A text returned by install is the reason for the refusal, and nullopt means accepted. The
  // picker closes in either case, unlike for a level that is too low, where install is never
  // reached.
  fake.installRefusal = "装备已过期";
  const auto picker = showAlert<PickerDialog>();
  Cell& cell = place(create<Cell>(kPhoneCard));
  handlers().equipPickerDidClickedCell(*picker, cell);
  // Part 3 is the picker's, not the card's own type 2. The detail dialog's install button goes by
  // the card and asks for part 2.
  EXPECT_THAT(fake.take(), ElementsAre("bag.install " + pid() + " part 3 item 501"));
  EXPECT_FALSE(isOpen(*picker));
  game.frame();
  EXPECT_TRUE(toasts("装备已过期"));
}

TEST_F(CardGameHandlersTest, ThePickerInstallsIntoItsPartRefusesLowLevelsAndTakesOff) {
  const auto picker = showAlert<PickerDialog>();
  // No item and no uninstall mark: the click is ignored and the picker stays open.
  Cell& empty = place(create<Cell>(std::nullopt));
  handlers().equipPickerDidClickedCell(*picker, empty);
  EXPECT_THAT(fake.take(), IsEmpty());
  EXPECT_TRUE(isOpen(*picker));

  // The picker answers a low level with a toast and stays open, while the detail dialog's install
  // button opens levelTooLow for the same refusal.
  fake.installable = false;
  Cell& equipment = place(create<Cell>(kPhoneCard));
  handlers().equipPickerDidClickedCell(*picker, equipment);
  EXPECT_THAT(fake.take(), IsEmpty());
  EXPECT_TRUE(isOpen(*picker));
  game.frame();
  EXPECT_TRUE(toasts("等级不足，可前往商城购买经验"));

  // Also without an item, but marked as the take-off cell. That mark alone separates it from the
  // ignored cell above.
  Cell& takeOff = place(create<Cell>(std::nullopt, /*uninstall=*/true));
  handlers().equipPickerDidClickedCell(*picker, takeOff);
  EXPECT_THAT(fake.take(), ElementsAre("bag.uninstall " + pid() + " part 3"));
  EXPECT_FALSE(isOpen(*picker));
}

TEST_F(CardGameHandlersTest, CellsOpenTheDetailOrThePickerWhereTheyStand) {
  Cell& cell = place(create<Cell>(kPhoneCard), {300, 500});
  const Rect at = cell.worldBox();
  Node& list = place(create<Node>());
  handlers().bagItemListDidClickedCell(list, cell);
  EXPECT_THAT(fake.take(), ElementsAre("open detail 501 " + box(at), "bag.seen 501"));

  Rect left = at;
  // The picker is asked for at the slot's box moved 10 to the left, with its size unchanged.
  left.x -= 10;
  EXPECT_TRUE(handlers().bagEquipNodeDidClickedCell(list, cell)) << "outside a bag scene a slot opens the picker";
  EXPECT_THAT(fake.take(), ElementsAre("open picker 3 " + box(left)));
}

TEST_F(CardGameHandlersTest, InTheBagAFilledSlotShowsItsItemAndAnEmptyOneThePicker) {
  // The cells are placed only after this scene is in, since they belong to the scene that is
  // current when they are added.
  game.engine().stage().replaceScene(create<SceneBase>([] { return create<BagController>(); }, ""), 0);
  game.frame();
  Cell& filled = place(create<Cell>(kPhoneCard));
  Cell& empty = place(create<Cell>(std::nullopt), {100, 100});
  Node& slots = place(create<Node>());
  Rect left = empty.worldBox();
  left.x -= 10;
  // The same call as for an empty slot, but in a bag scene a filled one shows its item and counts
  // it as seen.
  EXPECT_TRUE(handlers().bagEquipNodeDidClickedCell(slots, filled));
  EXPECT_TRUE(handlers().bagEquipNodeDidClickedCell(slots, empty));
  EXPECT_THAT(fake.take(),
              ElementsAre("open detail 501 " + box(filled.worldBox()), "bag.seen 501", "open picker 3 " + box(left)));
}

TEST_F(CardGameHandlersTest, TheEquipmentPickerWaitsWhileTooManyDialogsAreOpen) {
  Cell& cell = place(create<Cell>(kPhoneCard));
  Node& slots = place(create<Node>());
  const auto first = showAlert<PlainDialog>();
  const auto second = showAlert<PlainDialog>();
  EXPECT_TRUE(handlers().bagEquipNodeDidClickedCell(slots, cell)) << "two beneath it are allowed";
  // Drops the "open picker" line of the allowed click, so that the last check covers the refused
  // ones alone. The fake opens no real dialog, which keeps the count at two.
  fake.take();

  Node& slotsOnDialog = *second->addChild(create<Node>());
  // Still two dialogs open, but the slot now sits on one of them, where fewer others are allowed.
  EXPECT_FALSE(handlers().bagEquipNodeDidClickedCell(slotsOnDialog, cell)) << "one besides its own dialog";
  showAlert<PlainDialog>();
  EXPECT_FALSE(handlers().bagEquipNodeDidClickedCell(slots, cell));
  EXPECT_THAT(fake.take(), IsEmpty());
}

TEST_F(CardGameHandlersTest, FragmentsMergeOnceOrAsOftenAsTheyAllow) {
  struct MergeCase {
    const char* name;
    FragmentMerge merge;
    bool batch;
    std::vector<std::string> calls;
  };
  // The numbers are fragment id, fragments held, fragments per merge, product id and products per
  // merge. With 7 held at 3 each, "all" makes 7 / 3 = 2 merges: 6 fragments go in and 1 is left.
  // With 9 held and 2 products each it is 3 merges, so 9 into 6. A rule of 0 fragments asks for
  // nothing.
  const MergeCase cases[] = {
      {"once", {601, 7, 3, 602, 1}, false, {"bag.merge 601x3 into 602x1"}},
      {"all", {601, 7, 3, 602, 1}, true, {"bag.merge 601x6 into 602x2"}},
      {"all, two each", {601, 9, 3, 602, 2}, true, {"bag.merge 601x9 into 602x6"}},
      {"too few once", {601, 2, 3, 602, 1}, false, {}},
      {"too few for all", {601, 2, 3, 602, 1}, true, {}},
      {"a rule without fragments", {601, 5, 0, 602, 1}, true, {}},
      {"a rule without fragments once", {601, 5, 0, 602, 1}, false, {}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dialog = showAlert<MergeDialog>(c.merge);
    if (c.batch) {
      handlers().mergeFragmentLayerDidClickedBatchHe(*dialog);
    } else {
      handlers().mergeFragmentLayerDidClickedMerge(*dialog);
    }
    EXPECT_EQ(fake.take(), c.calls);
    // The dialog closes exactly when a merge was asked for; too few fragments leave it open.
    EXPECT_EQ(isOpen(*dialog), c.calls.empty());
    if (dialog) dialog->hide();
  }
}

}  // namespace
}  // namespace lumora
