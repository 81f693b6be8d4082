#include <fmt/format.h>

#include "app/controllers/FightController.h"
#include "app/controllers/HomeController.h"
#include "app/controllers/StoreController.h"
#include "app/controllers/protocals/BagProtocals.h"
#include "app/controllers/protocals/CardGameProtocals.h"
#include "app/controllers/protocals/HomeProtocals.h"
#include "app/models/store/StoreData.h"
#include "app/network/SocketClient.h"
#include "app/network/proto/Proto.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "devserver/socket/SocketServer.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Used both by the fake and by the expected lines, so two boxes match when all four numbers print
// alike.
std::string box(Rect at) { return fmt::format("@{},{},{},{}", at.x, at.y, at.width, at.height); }

/// A card game in memory that writes down what it is asked.
class FakeCardGame : public BagService,
                     public ShopService,
                     public PlayerService,
                     public SocialService,
                     public TableService,
                     public CardDialogs,
                     public CardStatistics {
 public:
  void markSeen(const CardItem& item) override { note("bag.seen {}", item.id); }
  // Questions like this one are answered from the fields below without a line in the log. Expected
  // lists therefore hold orders, opened dialogs and statistics only.
  bool canInstall(const CardItem& /*item*/) const override { return installable; }
  // The part follows from the card's type, so kPhoneCard belongs to part 2. Dialogs and cells in
  // the tests say 3, which shows in the log whose part a handler took.
  int partFor(const CardItem& item) const override { return item.type; }
  std::optional<std::string> install(int64_t uid, int part, const CardItem& item) override {
    // Written down before the refusal is returned, so a refused install still shows up as asked
    // for.
    note("bag.install {} part {} item {}", uid, part, item.id);
    return installRefusal;
  }
  void uninstall(int64_t uid, int part) override { note("bag.uninstall {} part {}", uid, part); }
  void use(int64_t uid, const CardItem& item, int64_t count) override {
    note("bag.use {} item {} x{}", uid, item.id, count);
  }
  bool exchangeHuafei(const CardItem& item, const std::string& phone) override {
    note("bag.huafei {} {}", item.id, phone);
    return exchangeSent;
  }
  void merge(int64_t fragmentId, int64_t fragments, int64_t productId, int64_t products) override {
    note("bag.merge {}x{} into {}x{}", fragmentId, fragments, productId, products);
  }
  void sell(const CardItem& item, int64_t count, double price) override {
    note("bag.sell {} x{} at {}", item.id, count, price);
  }
  bool isCoupon(const CardItem& /*item*/) const override { return coupon; }

  void buyGoods(const CardGoods& goods, bool isRecharge, const std::string& reason,
                std::optional<int64_t> couponId) override {
    // A missing package or coupon is logged as 0 and cannot be told from a real id of 0. Tests use
    // other ids for that reason to stay meaningful.
    note("shop.buy {} package {} {} {} coupon {}", goods.id, goods.packageId.value_or(0),
         isRecharge ? "recharge" : "plain", reason, couponId.value_or(0));
  }
  std::optional<CardGoods> goodsForAdding(CardCurrency currency) const override {
    // Gives every currency its own goods id, counted from 30. The log then tells which currency
    // was asked for: 30 for gold, 31 for diamonds and 32 for beans.
    return CardGoods{.id = 30 + static_cast<int>(currency), .paidWithMoney = true};
  }
  std::optional<CardGoods> package20QuickCharge() const override { return package20; }
  bool isLeavingSurpassGame() const override { return false; }

  int getNewLevel() const override { return level; }
  double getBean() const override { return beans; }
  void addBean(double delta) override {
    // Really changes the balance, so that the next settlement in a test starts from the sum and
    // not from the old value.
    beans += delta;
    note("player.addBean {}", delta);
  }
  bool hasPaid() const override { return paid; }

  void requestMessageAward(int64_t messageId) override { note("social.award {}", messageId); }
  void sendChat(int64_t uid, const std::string& text) override { note("social.chat {} {}", uid, text); }
  std::optional<std::string> rankMatchRules() const override { return rules; }

  void setAutoPlay(bool on) override { note("table.autoPlay {}", on); }
  void pressSettleContinue() override { note("table.continue"); }
  void startNextGame() override { note("table.next"); }

  // The show functions only write a line and open nothing. A dialog asked for here does not count
  // among the open alerts and cannot be found by isOpen.
  void showItemDetail(const CardItem& item, Rect at) override { note("open detail {} {}", item.id, box(at)); }
  void showEquipPicker(int part, Rect at) override { note("open picker {} {}", part, box(at)); }
  // " timed" is added only for a timed sale, so the plain "open sale 501" also proves that the
  // flag was off.
  void showSale(const CardItem& item, bool timed) override { note("open sale {}{}", item.id, timed ? " timed" : ""); }
  void showMergeFragment(const CardItem& item) override { note("open merge {}", item.id); }
  void showLevelTooLow(const CardItem& item) override { note("open levelTooLow {}", item.id); }
  void showExchangeHuafei(const CardItem& item) override { note("open huafei {}", item.id); }
  void showExchangeReal(const CardItem& item) override { note("open real {}", item.id); }
  void showHongBaoKa(const CardItem& item) override { note("open hongBaoKa {}", item.id); }
  void showHongBaoKaConfirm(const CardItem& item, const std::string& phone, const std::string& name) override {
    note("open hongBaoKaConfirm {} {} {}", item.id, phone, name);
  }
  void showExchangeFailed(const CardItem& item) override { note("open exchangeFailed {}", item.id); }
  void showExchangeRealConfirm(const CardItem& item, const std::string& phone, const std::string& name,
                               const std::string& area, const std::string& address) override {
    note("open realConfirm {} {} {} {} {}", item.id, phone, name, area, address);
  }
  void showGuestLoginHint(GuestLimit limit, const std::string& text) override {
    note("open guestHint {} {}", static_cast<int>(limit), text);
  }
  void showVersionError(const std::string& text) override { note("open versionError {}", text); }
  void showPackage20(const CardGoods& goods) override { note("open package20 {}", goods.id); }
  void showQuickCharge(AlertId id, const CardGoods& goods, const std::string& reason) override {
    note("open quickCharge {} goods {} {}", static_cast<int>(id), goods.id, reason);
  }
  void showPlayerDetails() override { note("open playerDetails"); }

  void purchaseButtonClicked(std::string_view what) override { note("stat purchase {}", what); }
  void packageClicked(std::string_view package, std::string_view button) override {
    note("stat {} {}", package, button);
  }
  void rankMatchClicked(std::string_view what) override { note("stat rank match {}", what); }

  /// Everything asked since the last look.
  std::vector<std::string> take() { return std::exchange(calls_, {}); }

  // The fake fills each place in the list through a different base class. The pointers are raw, so
  // the entry has to be emptied before the fake goes away. Assigning a new value to the fake keeps
  // its address and so keeps them good.
  void plugIn() { cardGame() = {this, this, this, this, this, this, this}; }

  // The defaults let everything through: installs are accepted, exchanges are sent and the coupon
  // is there. A test changes only the answer it is about.
  bool installable = true;
  // nullopt accepts the install; a text refuses it and is the reason shown to the player.
  std::optional<std::string> installRefusal;
  bool exchangeSent = true;
  bool coupon = true;
  int level = 5;
  // The starting balance the self-playing table is measured against.
  double beans = 100;
  // While this is false and package20 is filled, the gold button offers the package instead of a
  // quick charge.
  bool paid = false;
  std::optional<CardGoods> package20;
  std::optional<std::string> rules;

 private:
  // fmt::format_string is checked against the argument types when compiling, so a wrong
  // placeholder does not wait for a test run to show up.
  template <class... Args>
  void note(fmt::format_string<Args...> format, Args&&... args) {
    calls_.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  // In the order of the calls. take() hands the list over and leaves an empty one.
  std::vector<std::string> calls_;
};

/// A controller that carries every set of card-game handlers.
class CardController : public ControllerBase,
                       public AchievementCompleteProtocal,
                       public ActivityAlertProtocal,
                       public ChangePasswordAlertProtocal,
                       public ChatAlertLayerProtocal,
                       public EquipNodeProtocal,
                       public EquipPickerProtocal,
                       public ExchangeHongBaoKaProtocal,
                       public ExchangeHuafeiProtocal,
                       public ExchangeRealProtocal,
                       public GoodsBuyAlertProtocal,
                       public ItemDetailProtocal,
                       public ItemListViewProtocal,
                       public LoginAlertProtocal,
                       public MergeFragmentProtocal,
                       public MessageAlertProtocal,
                       public PackageAlertProtocal,
                       public PlayerInfoProtocal,
                       public ProfileNodeProtocal,
                       public RankmatchAlertProtocal,
                       public SaleItemProtocal,
                       public TestGameProtocal,
                       public TitleCompleteProtocal,
                       public UploadHeadProtocal {
 public:
  // ControllerBase comes first among the bases and is therefore built before the handler sets that
  // receive a reference to it. The cast picks that base by name, because a bare *this would fit
  // each set's copy constructor as well. A new set needs an entry both in the base list and here.
  CardController()
      : ControllerBase(SceneId::kTowerScene),
        AchievementCompleteProtocal(static_cast<ControllerBase&>(*this)),
        ActivityAlertProtocal(static_cast<ControllerBase&>(*this)),
        ChangePasswordAlertProtocal(static_cast<ControllerBase&>(*this)),
        ChatAlertLayerProtocal(static_cast<ControllerBase&>(*this)),
        EquipNodeProtocal(static_cast<ControllerBase&>(*this)),
        EquipPickerProtocal(static_cast<ControllerBase&>(*this)),
        ExchangeHongBaoKaProtocal(static_cast<ControllerBase&>(*this)),
        ExchangeHuafeiProtocal(static_cast<ControllerBase&>(*this)),
        ExchangeRealProtocal(static_cast<ControllerBase&>(*this)),
        GoodsBuyAlertProtocal(static_cast<ControllerBase&>(*this)),
        ItemDetailProtocal(static_cast<ControllerBase&>(*this)),
        ItemListViewProtocal(static_cast<ControllerBase&>(*this)),
        LoginAlertProtocal(static_cast<ControllerBase&>(*this)),
        MergeFragmentProtocal(static_cast<ControllerBase&>(*this)),
        MessageAlertProtocal(static_cast<ControllerBase&>(*this)),
        PackageAlertProtocal(static_cast<ControllerBase&>(*this)),
        PlayerInfoProtocal(static_cast<ControllerBase&>(*this)),
        ProfileNodeProtocal(static_cast<ControllerBase&>(*this)),
        RankmatchAlertProtocal(static_cast<ControllerBase&>(*this)),
        SaleItemProtocal(static_cast<ControllerBase&>(*this)),
        TestGameProtocal(static_cast<ControllerBase&>(*this)),
        TitleCompleteProtocal(static_cast<ControllerBase&>(*this)),
        UploadHeadProtocal(static_cast<ControllerBase&>(*this)) {}

 private:
};

/// The bag scene's controller shows what a slot holds.
class BagController : public CardController, public BagScene {};

// The numbers differ from each other so that a mix-up shows in the log: "x4" is the count, "part
// 2" the type, and 501 the id rather than the instance 9.
const CardItem kPhoneCard{
    .id = 501, .instanceId = 9, .name = "手机", .count = 4, .level = 3, .type = 2, .roomLevels = {1, 2}};

// Stands in for the item detail, the sale dialog and the exchange forms alike, as their handlers
// are all called with it.
class ItemDialog : public SaleItemAlertLayer {
 public:
  explicit ItemDialog(CardItem item) : item_(std::move(item)) { addBlockLayer(); }
  const CardItem& getItem() const override { return item_; }
  // Less than the 4 of getMaxCount for kPhoneCard, so "sell chosen" (x2) and "sell all" (x4) give
  // different lines.
  int64_t getChosenCount() const override { return 2; }
  int64_t getMaxCount() const override { return item_.count; }
  double getPrice() const override { return 15; }

 private:
  CardItem item_;
};

// Holds the goods on offer and, if they are to be paid for by a recharge, the goods to buy in
// their place.
class GoodsDialog : public GoodsAlertLayer {
 public:
  GoodsDialog(CardGoods goods, std::optional<CardGoods> recharge) : goods_(goods), recharge_(recharge) {
    addBlockLayer();
  }
  // Not const: a handler can write into the dialog's own goods, and later calls on the same dialog
  // see the change.
  CardGoods& getGoods() override { return goods_; }
  std::optional<CardGoods> getRechargeGoods() const override { return recharge_; }
  std::string getReason() const override { return "钻石不足"; }

 private:
  CardGoods goods_;
  std::optional<CardGoods> recharge_;
};

class MergeDialog : public MergeFragmentAlertLayer {
 public:
  explicit MergeDialog(FragmentMerge merge) : merge_(merge) { addBlockLayer(); }
  const FragmentMerge& getMerge() const override { return merge_; }

 private:
  FragmentMerge merge_;
};

// Its uid is the one expected in the "social.chat 1234" lines.
class ChatDialog : public ChatAlertLayerBase {
 public:
  ChatDialog() { addBlockLayer(); }
  int64_t getUid() const override { return 1234; }
};

// Names part 3, which differs from the type of kPhoneCard, so an install from the picker shows
// that the picked part wins.
class PickerDialog : public EquipPickerAlertLayer {
 public:
  PickerDialog() { addBlockLayer(); }
  int getPart() const override { return 3; }
};

class PlainDialog : public AlertLayerBase {
 public:
  PlainDialog() { addBlockLayer(); }
};

// A bag cell that can be filled, empty, or the take-off entry. The last two both hold no item and
// differ in the uninstall mark only.
class Cell : public BagCellView {
 public:
  explicit Cell(std::optional<CardItem> item, bool uninstall = false) : item_(std::move(item)), uninstall_(uninstall) {
    // Gives the cell an area, which the position tests read back through worldBox.
    setContentSize({100, 80});
  }
  // Points into the cell itself, so it is good only as long as the cell lives. Null means an empty
  // slot.
  const CardItem* getItem() const override { return item_ ? &*item_ : nullptr; }
  int getPart() const override { return 3; }
  bool isUninstallCell() const override { return uninstall_; }

 private:
  std::optional<CardItem> item_;
  bool uninstall_;
};

class MessageCell : public MessageCellView {
 public:
  int64_t getMessageId() const override { return 42; }
};

// Looks for the dialog by address among the open alerts, so two dialogs of the same type are told
// apart. The object must still exist: callers hold on to it and pass a reference.
bool isOpen(const AlertLayerBase& dialog) {
  return std::ranges::any_of(alertRoot().getAlertArr(), [&](const auto& alert) { return alert.get() == &dialog; });
}

class CardGameHandlersTest : public UiTest {
 protected:
  CardGameHandlersTest() {
    // The frame after this lets the new scene become the current one, which handlers() depends on.
    game.engine().stage().replaceScene(create<SceneBase>([] { return create<CardController>(); }, ""), 0);
    game.frame();
    fake.plugIn();
  }
  // Runs before the members are destroyed, so cardGame() never points at a fake that is already
  // gone.
  ~CardGameHandlersTest() override { cardGame() = {}; }

  // Looks the controller up on every call, so it follows a change of scene. If the current
  // controller is not a CardController, the cast throws std::bad_cast.
  static CardController& handlers() { return dynamic_cast<CardController&>(currentController()); }
  // As text, because it is pasted into the expected lines.
  static std::string pid() { return std::to_string(getValue(kPid)); }

  FakeCardGame fake;
};

// One button and what pressing it leads to. The lambdas capture nothing and so turn into plain
// function pointers.
struct ItemCase {
  const char* name;
  void (*press)(CardController&, ItemDialog&);
  std::vector<std::string> calls;
  // True if the dialog has to be gone after the press.
  bool hides;
};

TEST_F(CardGameHandlersTest, EachItemButtonAsksForItsStepAndClosesTheDetailUnlessRefused) {
  const std::string player = pid();
  fake.level = 5;
  // Install and uninstall take the part from partFor, hence part 2. "use" takes a single item and
  // "use all" the card's whole count of 4.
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
    // Adds the button's name to any failure below, as the checks are the same lines for every
    // case.
    SCOPED_TRACE(c.name);
    const auto dialog = showAlert<ItemDialog>(kPhoneCard);
    c.press(handlers(), *dialog);
    EXPECT_EQ(fake.take(), c.calls);
    EXPECT_EQ(isOpen(*dialog), !c.hides);
    // Dialogs that stay open would pile up and be there for the next case.
    if (dialog) dialog->hide();
  }
  EXPECT_EQ(getValue(Key<std::string>{"exchangeAddress"}), "西湖路1号") << "the form is filled in next time";

  // Last, as it leaves the scene: a coupon leads to the shop's gold tab.
  const auto coupon = showAlert<ItemDialog>(kPhoneCard);
  // After this the shop's controller is current, and another handlers() call would throw.
  handlers().itemDetailDidClickedCoupon(*coupon);
  EXPECT_TRUE(fake.take().empty());
  EXPECT_FALSE(isOpen(*coupon));
  const auto* store = dynamic_cast<const StoreController*>(app->getController());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getTabId(), static_cast<int64_t>(StoreTabId::kGold));
}

TEST_F(CardGameHandlersTest, RefusedItemButtonsOpenTheirExplanationAndKeepTheDetail) {
  // Like ItemCase, with a step that makes the fake refuse first. The dialog stays open in every
  // case, so no flag is needed for it.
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
    FakeCardGame& game = fake;
    // A whole new fake rather than single fields set back, so a field added later is covered too.
    game = {};
    game.plugIn();
    c.setUp(game);
    const auto dialog = showAlert<ItemDialog>(kPhoneCard);
    c.press(handlers(), *dialog);
    EXPECT_EQ(game.take(), c.calls);
    EXPECT_TRUE(isOpen(*dialog));
    dialog->hide();
  }
}

TEST_F(CardGameHandlersTest, GuestsAreAskedToLogInInsteadOfExchanging) {
  // Checked before any exchange dialog: the list below holds hints and no "open huafei" or "open
  // real".
  setValue(kIsGuest, true);
  const auto dialog = showAlert<ItemDialog>(kPhoneCard);
  handlers().itemDetailDidClickedExchangeHuafei(*dialog);
  handlers().itemDetailDidClickedExchangeReal(*dialog);
  handlers().itemDetailDidClickedHongBaoKa(*dialog);
  // The 3 is the GuestLimit as a number and is the same for all three. Only the text changes with
  // what the guest wanted.
  EXPECT_THAT(fake.take(), ElementsAre("open guestHint 3 兑换<div1 fontcolor=#ff0000>话费</div1>",
                                       "open guestHint 3 领取<div1 fontcolor=#ff0000>手机</div1>",
                                       "open guestHint 3 兑换<div1 fontcolor=#ff0000>红包</div1>"));
  EXPECT_FALSE(isOpen(*dialog));
}

TEST_F(CardGameHandlersTest, AnExchangeThatCannotBeSentOpensTheFailure) {
  fake.exchangeSent = false;
  const auto dialog = showAlert<ItemDialog>(kPhoneCard);
  handlers().exchangeHuafeiLayerClickedConfirm(*dialog, "13800000000");
  // The phone number reaches the bag as typed, and the failure dialog gets the item, not the
  // number.
  EXPECT_THAT(fake.take(), ElementsAre("bag.huafei 501 13800000000", "open exchangeFailed 501"));
  EXPECT_FALSE(isOpen(*dialog));
}

TEST_F(CardGameHandlersTest, AnInstallRefusedByTheBagToastsItsReasonAndClosesThePicker) {
  fake.installRefusal = "装备已过期";
  const auto picker = showAlert<PickerDialog>();
  Cell& cell = place(create<Cell>(kPhoneCard));
  handlers().equipPickerDidClickedCell(*picker, cell);
  EXPECT_THAT(fake.take(), ElementsAre("bag.install " + pid() + " part 3 item 501"));
  EXPECT_FALSE(isOpen(*picker));
  // The toast is looked for after a frame has run.
  game.frame();
  EXPECT_TRUE(toasts("装备已过期"));
}

TEST_F(CardGameHandlersTest, ThePickerInstallsIntoItsPartRefusesLowLevelsAndTakesOff) {
  const auto picker = showAlert<PickerDialog>();
  Cell& empty = place(create<Cell>(std::nullopt));
  handlers().equipPickerDidClickedCell(*picker, empty);
  EXPECT_THAT(fake.take(), IsEmpty());
  EXPECT_TRUE(isOpen(*picker));

  // Checked before the bag is asked, since no "bag.install" line appears. That is how this differs
  // from a refusal by install itself.
  fake.installable = false;
  Cell& equipment = place(create<Cell>(kPhoneCard));
  handlers().equipPickerDidClickedCell(*picker, equipment);
  EXPECT_THAT(fake.take(), IsEmpty());
  EXPECT_TRUE(isOpen(*picker));
  game.frame();
  EXPECT_TRUE(toasts("等级不足，可前往商城购买经验"));

  Cell& takeOff = place(create<Cell>(std::nullopt, /*uninstall=*/true));
  handlers().equipPickerDidClickedCell(*picker, takeOff);
  // The part is the only thing sent: there is no item in the take-off cell to name.
  EXPECT_THAT(fake.take(), ElementsAre("bag.uninstall " + pid() + " part 3"));
  EXPECT_FALSE(isOpen(*picker));
}

TEST_F(CardGameHandlersTest, CellsOpenTheDetailOrThePickerWhereTheyStand) {
  Cell& cell = place(create<Cell>(kPhoneCard), {300, 500});
  // Taken before the click, as the expected lines are built from the place where the cell stood.
  const Rect at = cell.worldBox();
  Node& list = place(create<Node>());
  handlers().bagItemListDidClickedCell(list, cell);
  EXPECT_THAT(fake.take(), ElementsAre("open detail 501 " + box(at), "bag.seen 501"));

  Rect left = at;
  left.x -= 10;
  // The very cell that showed its detail as a list entry above. As a slot of a controller that is
  // no BagScene it opens the picker, though it is filled.
  EXPECT_TRUE(handlers().bagEquipNodeDidClickedCell(list, cell)) << "outside a bag scene a slot opens the picker";
  EXPECT_THAT(fake.take(), ElementsAre("open picker 3 " + box(left)));
}

TEST_F(CardGameHandlersTest, InTheBagAFilledSlotShowsItsItemAndAnEmptyOneThePicker) {
  // BagController adds only BagScene to the same handlers, so the different result for a filled
  // slot comes from that type alone.
  game.engine().stage().replaceScene(create<SceneBase>([] { return create<BagController>(); }, ""), 0);
  game.frame();
  Cell& filled = place(create<Cell>(kPhoneCard));
  // Placed away from the filled cell, so the two boxes in the log cannot be confused.
  Cell& empty = place(create<Cell>(std::nullopt), {100, 100});
  Node& slots = place(create<Node>());
  Rect left = empty.worldBox();
  left.x -= 10;
  EXPECT_TRUE(handlers().bagEquipNodeDidClickedCell(slots, filled));
  EXPECT_TRUE(handlers().bagEquipNodeDidClickedCell(slots, empty));
  EXPECT_THAT(fake.take(),
              ElementsAre("open detail 501 " + box(filled.worldBox()), "bag.seen 501", "open picker 3 " + box(left)));
}

TEST_F(CardGameHandlersTest, TheEquipmentPickerWaitsWhileTooManyDialogsAreOpen) {
  Cell& cell = place(create<Cell>(kPhoneCard));
  Node& slots = place(create<Node>());
  const auto first = showAlert<PlainDialog>();
  // `first` and `second` stay open to the end of the test; each click is judged by how many alerts
  // are open at that moment.
  const auto second = showAlert<PlainDialog>();
  EXPECT_TRUE(handlers().bagEquipNodeDidClickedCell(slots, cell)) << "two beneath it are allowed";
  fake.take();

  // The slot's place in the tree decides the limit: on the scene two open dialogs are fine, on a
  // dialog the same two are one too many.
  Node& slotsOnDialog = *second->addChild(create<Node>());
  EXPECT_FALSE(handlers().bagEquipNodeDidClickedCell(slotsOnDialog, cell)) << "one besides its own dialog";
  // The third dialog takes the slot on the scene over its limit as well.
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
  // "Too few" means 2 held where 3 are needed, so 2 / 3 gives no merge. The rule of 0 fragments is
  // tried on both buttons because dividing by it would be undefined.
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
    // An empty list of calls means nothing was merged, and then the dialog has to stay.
    EXPECT_EQ(isOpen(*dialog), c.calls.empty());
    if (dialog) dialog->hide();
  }
}

TEST_F(CardGameHandlersTest, GoodsAreBoughtWithMoneyOrFromTheGameServer) {
  // The dialog offers goods 12 but carries recharge goods 88. The purchase is for 88 and is marked
  // as a recharge, with the reason and the coupon passed along.
  const auto diamonds = showAlert<GoodsDialog>(CardGoods{.id = 12}, CardGoods{.id = 88, .paidWithMoney = true});
  handlers().goodsBuyAlertDidClickedConfirm(*diamonds, 5);
  EXPECT_THAT(fake.take(), ElementsAre("shop.buy 88 package 0 recharge 钻石不足 coupon 5", "stat purchase 购买钻石"));
  EXPECT_FALSE(isOpen(*diamonds));

  const auto item = showAlert<GoodsDialog>(CardGoods{.id = 12}, std::nullopt);
  handlers().goodsBuyAlertDidClickedConfirm(*item, std::nullopt);
  // The game server's socket is not connected, so the purchase goes nowhere.
  EXPECT_THAT(fake.take(), ElementsAre("stat purchase 购买道具"));
  EXPECT_FALSE(isOpen(*item));
  // Called directly to see the message, which the handler above gives no sign of: the statistic
  // was written and the dialog closed all the same.
  EXPECT_EQ(cardgame::requestBuyGoods(getValue(kPid), 12).message, "网络未连接无法请求");

  // Connected, it goes over the socket.
  devserver::SocketServer server{game.clock(), {protoTexts().socket_c2s, protoTexts().socket_s2c}};
  // The server has to exist before the client connects, as its port is asked for here.
  ASSERT_TRUE(gSocketClient->connect("127.0.0.1", server.port()));
  ASSERT_TRUE(gSocketClient->isConnected());
  EXPECT_TRUE(cardgame::requestBuyGoods(getValue(kPid), 12));
  // The server is driven from the test: the poll stands between sending the request and looking at
  // what arrived.
  server.poll();
  const auto calls = server.takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, "shopping_buy_goods");
  // Compares the whole record, so a further field or a number sent as text would fail.
  EXPECT_EQ(calls[0].record, Json(Json::Object{{"uid", getValue(kPid)}, {"goodsId", 12}}));
  // The client is global and would outlive the local server it is connected to.
  gSocketClient->close(true);
}

TEST_F(CardGameHandlersTest, PackagesAreBoughtWithTheirReasonAndTheLuckyOneStaysOpen) {
  const auto package = showAlert<GoodsDialog>(CardGoods{.id = 77}, std::nullopt);
  // Goods 77 start without a package id, yet the line says package 7. The confirmation further
  // down says it too, which is why getGoods hands out a reference that can be written to.
  handlers().package07OnGetClicked(*package, 3);
  EXPECT_THAT(fake.take(), ElementsAre("shop.buy 77 package 7 plain 转运大礼包 coupon 3", "stat 转运大礼包 立即购买"));
  EXPECT_TRUE(isOpen(*package));
  // Closing writes the statistic only and leaves the package open.
  handlers().package07FrameNodeDidClickedClose(*package);
  EXPECT_TRUE(isOpen(*package)) << "the second question comes on top";
  EXPECT_THAT(fake.take(), ElementsAre("stat 转运大礼包 关闭"));

  // The same dialog through the general package handler: another reason, no coupon (logged as 0),
  // and this time it closes.
  handlers().packageAlertDidClickedConfirm(*package, std::nullopt);
  EXPECT_THAT(fake.take(), ElementsAre("shop.buy 77 package 7 plain 充值礼包 coupon 0"));
  EXPECT_FALSE(isOpen(*package));
}

TEST_F(CardGameHandlersTest, PasswordsGoToTheGameServerAndTheDialogWaits) {
  // Stored first so that the check at the end can show that neither refused request replaced it.
  setValue(kPassword, "first");
  const auto dialog = showAlert<PlainDialog>();
  // The socket is never connected in this game: the user manager's request is refused, and the dialog stays.
  for (const SendResult& refused : {handlers().changePasswordConfirmClicked(*dialog, "old", "new"),
                                    handlers().confirmOriginalPasswordClicked(*dialog, "newer")}) {
    // A SendResult is false when nothing was sent, and its message tells why.
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message, "网络未连接无法请求");
  }
  EXPECT_TRUE(isOpen(*dialog));
  EXPECT_EQ(getValue(kPassword), "first");
  // The socket is just as unconnected here, but the answer is about the missing player: the
  // arguments are checked before the connection.
  EXPECT_EQ(cardgame::requestBuyGoods(std::nullopt, 12).message, "参数错误");
}

TEST_F(CardGameHandlersTest, SwitchingAccountsShowsTheWaitAndKeepsTheDialog) {
  const auto dialog = showAlert<PlainDialog>();
  handlers().switchAccountConfirmClicked(*dialog, 1001, "secret");
  game.frame();
  // The dialog stays open underneath while the wait is shown.
  EXPECT_TRUE(game.shows("LoadingRootLayer/text=切换账号中..."));
  EXPECT_TRUE(isOpen(*dialog));
  // The overlay is not part of the dialog, so the test takes it down itself.
  loadingRoot().hideLoading();
}

TEST_F(CardGameHandlersTest, ChatIsThrottledAndObeysTheSwitch) {
  // The switch is tried before any message is sent, so the silence cannot come from the throttle.
  setValue(kChatState, false);
  const auto closed = showAlert<ChatDialog>();
  handlers().chatAlertLayerSendChatData(*closed, "你好");
  EXPECT_THAT(fake.take(), IsEmpty());
  EXPECT_TRUE(isOpen(*closed));
  closed->hide();

  setValue(kChatState, true);
  const auto first = showAlert<ChatDialog>();
  handlers().chatAlertLayerSendChatData(*first, "你好");
  EXPECT_THAT(fake.take(), ElementsAre("social.chat 1234 你好"));
  EXPECT_FALSE(isOpen(*first));

  const auto soon = showAlert<ChatDialog>();
  // One second short of the interval since the first message, so this one is held back and its
  // dialog stays. A further 1.5 seconds make it interval + 0.5, and the same text goes out from
  // the same dialog.
  game.wait(ChatAlertLayerProtocal::kChatInterval - 1);
  handlers().chatAlertLayerSendChatData(*soon, "再见");
  EXPECT_THAT(fake.take(), IsEmpty());
  EXPECT_TRUE(isOpen(*soon));
  game.wait(1.5);
  handlers().chatAlertLayerSendChatData(*soon, "再见");
  EXPECT_THAT(fake.take(), ElementsAre("social.chat 1234 再见"));
}

TEST_F(CardGameHandlersTest, TheProfileBarOffersPackageTwentyUntilThePlayerHasPaid) {
  Node& bar = place(create<Node>());
  // Set for the whole test, so the change from package to quick charge on the second press is due
  // to `paid` alone.
  fake.package20 = CardGoods{.id = 20};
  handlers().profileDidClickedAddGold(bar);
  fake.paid = true;
  handlers().profileDidClickedAddGold(bar);
  handlers().profileDidClickedAddDiamond(bar);
  handlers().profileDidClickedAddBean(bar);
  handlers().profileDidClickedHead(bar);
  // The alert ids count down (128, 127, 126) while the goods count up (30, 31, 32), so mixing up
  // two of the buttons would show in both numbers.
  EXPECT_THAT(fake.take(), ElementsAre("open package20 20", "open quickCharge 128 goods 30 快速购买-加金币",
                                       "open quickCharge 127 goods 31 快速购买-加钻石",
                                       "open quickCharge 126 goods 32 快速购买-加金豆", "open playerDetails"));
}

TEST_F(CardGameHandlersTest, TheRankMatchRulesOpenAsALeftAlignedMessage) {
  fake.rules = "每周一开赛";
  const auto dialog = showAlert<PlainDialog>();
  handlers().rankmatchAlertDidClickedRule(*dialog);
  game.frame();
  // The message is found by its id on the alert root. It is a real dialog, unlike those the fake
  // writes down.
  const auto* rules = dynamic_cast<NormalAlertLayer*>(alertRoot().getAlertLayerWithId(AlertId{1}));
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->getEnableBackKeyToClose());
  EXPECT_TRUE(rules->getEnableOutside());
  EXPECT_TRUE(game.shows("NormalAlertLayer/text=每周一开赛"));
  // Checks that the back key really closes it, and clears the root for the second opening.
  game.back();
  EXPECT_EQ(alertRoot().getAlertLayerWithId(AlertId{1}), nullptr);

  const Node& button = place(create<Node>());
  // With a button the statistic says the player asked for the rules, without one that they opened
  // by themselves. Both lines are read together here, as nothing was taken after the first call.
  handlers().rankmatchAlertDidClickedRule(*dialog, &button);
  EXPECT_THAT(fake.take(), ElementsAre("stat rank match 自动弹规则", "stat rank match 规则"));
}

TEST_F(CardGameHandlersTest, TheSelfPlayingTableGetsItsBeansBackAfterEachGame) {
  handlers().initGame();
  // The switch was off when initGame ran, so the settlement finds nobody listening.
  sendMsg(EVENT_TEST_DID_SHOW_SETTLE);
  EXPECT_THAT(fake.take(), IsEmpty()) << "off unless switched on";

  setValue(Key<bool>{"kDebugAutoGame"}, true);
  // The switch is read in initGame, so setting it is not enough: the game has to be started again.
  handlers().initGame();
  // Lost 40 of the 100 it began with, so the settlement adds 100 - 60 = 40 before it goes on.
  fake.beans = 60;
  sendMsg(EVENT_TEST_DID_SHOW_SETTLE);
  EXPECT_THAT(fake.take(), ElementsAre("table.autoPlay true", "player.addBean 40", "table.continue", "table.next"));
  fake.beans = 130;
  sendMsg(EVENT_TEST_DID_SHOW_SETTLE);
  // At 130 there is nothing to make up and no addBean line. Autoplay is not switched on again
  // either.
  EXPECT_THAT(fake.take(), ElementsAre("table.continue", "table.next")) << "winnings are kept";

  // From here on the settlement event has no effect, though the debug switch is still on.
  handlers().exitGame();
  sendMsg(EVENT_TEST_DID_SHOW_SETTLE);
  EXPECT_THAT(fake.take(), IsEmpty());
}

TEST_F(CardGameHandlersTest, SimpleButtonsCloseTheirDialogsOrPutTheControllerBack) {
  using Close = void (*)(CardController&, AlertLayerBase&);
  // These handlers take any AlertLayerBase, so a plain dialog will do. A new button that only
  // closes its dialog can be added as one more line.
  const Close closes[] = {
      [](auto& c, auto& d) { c.achievementCompleteAlertDidClickedConfirm(d); },
      [](auto& c, auto& d) { c.achievementCompleteAlertDidClickedClose(d); },
      [](auto& c, auto& d) { c.titleCompleteAlertDidClickedConfirm(d); },
      [](auto& c, auto& d) { c.titleCompleteAlertDidClickedClose(d); },
      [](auto& c, auto& d) { c.changePasswordCancelClicked(d); },
      [](auto& c, auto& d) { c.cancelOriginalPasswordClicked(d); },
      [](auto& c, auto& d) { c.switchAccountCancelClicked(d); },
      [](auto& c, auto& d) { c.packageAlertDidClickedCancel(d); },
      [](auto& c, auto& d) { c.packageAlertDidClickedClose(d); },
      [](auto& c, auto& d) { c.playerInfoAlertLayerClickedClose(d); },
      [](auto& c, auto& d) { c.mergeFragmentLayerDidClickedCancel(d); },
      [](auto& c, auto& d) { c.goodsBuyAlertDidClickedClose(d); },
      [](auto& c, auto& d) { c.exchangeRealLayerClickedClose(d); },
  };
  for (const Close close : closes) {
    const auto dialog = showAlert<PlainDialog>();
    close(handlers(), *dialog);
    EXPECT_FALSE(isOpen(*dialog));
  }

  // From here to the end of the test `box` is this dialog and hides the function that formats a
  // Rect.
  const auto box = showAlert<PlainDialog>();
  // The controller has to know its message box before closing can be seen to clear it, which the
  // getMessageBox check below does.
  handlers().setMessageBox(box);
  MessageCell& cell = place(create<MessageCell>());
  // The id comes from the cell, not from the dialog.
  handlers().messageAlertDidClickedAward(*box, cell);
  EXPECT_THAT(fake.take(), ElementsAre("social.award 42"));
  handlers().messageAlertDidClickedClose(*box);
  EXPECT_FALSE(handlers().getMessageBox());
  EXPECT_FALSE(isOpen(*box));

  Node& menu = place(create<Node>());
  // The return value says whether the tab may be selected. No tab at all counts as a refusal.
  EXPECT_TRUE(handlers().tabMenuDidSelectedTab(menu, 1000003));
  EXPECT_FALSE(handlers().tabMenuDidSelectedTab(menu, 1000006));
  EXPECT_FALSE(handlers().tabMenuDidSelectedTab(menu, std::nullopt));

  // Moves the controller aside first, since at (0, 0) the check could not tell whether the handler
  // did anything. The node passed in is just any node.
  handlers().setPosition({-720, 0});
  handlers().uploadHeadLayerDidHide(menu);
  EXPECT_EQ(handlers().position(), Vec2(0, 0));
}

TEST_F(CardGameHandlersTest, WithoutACardGameTheHandlersStopWhereItWouldBegin) {
  // Empties every service at once. The fake still exists, so the check at the end shows that no
  // handler kept an old pointer to it.
  cardGame() = {};
  const auto detail = showAlert<ItemDialog>(kPhoneCard);
  handlers().itemDetailDidClickedInstall(*detail);
  EXPECT_TRUE(isOpen(*detail)) << "nothing to install with";
  handlers().itemDetailDidClickedSale(*detail);
  // Unlike the install, the sale closes the detail first and has merely no dialog to open
  // afterwards.
  EXPECT_FALSE(isOpen(*detail));

  const auto chat = showAlert<ChatDialog>();
  handlers().chatAlertLayerSendChatData(*chat, "你好");
  // The throttle starts even though there was nobody to send the text to.
  EXPECT_TRUE(handlers().isChatThrottled());

  const auto goods = showAlert<GoodsDialog>(CardGoods{.id = 12}, std::nullopt);
  handlers().goodsBuyAlertDidClickedConfirm(*goods, std::nullopt);
  // Closes as usual; not even the purchase statistic is written, as that too goes through the card
  // game.
  EXPECT_FALSE(isOpen(*goods));
  EXPECT_THAT(fake.take(), IsEmpty());
}

/// The home scene itself.
class HomeHandlersTest : public GameTest {};

TEST_F(HomeHandlersTest, OnlyTheHomeControllerCarriesItsFiveSets) {
  drive::Driver& game = start();
  // Runs the game up to the home screen, as the current controller cannot be cast to
  // HomeController before that.
  game.until("HomeMainLayer");
  auto& home = dynamic_cast<HomeController&>(currentController());
  // findHandlers searches the current controller and gives null for a set it does not carry. The
  // four found here and the UploadHeadProtocal below are the five.
  EXPECT_NE(findHandlers<PackageAlertProtocal>(), nullptr);
  EXPECT_NE(findHandlers<MessageAlertProtocal>(), nullptr);
  EXPECT_NE(findHandlers<ChangePasswordAlertProtocal>(), nullptr);
  EXPECT_NE(findHandlers<LoginAlertProtocal>(), nullptr);
  EXPECT_EQ(findHandlers<GoodsBuyAlertProtocal>(), nullptr);
  EXPECT_EQ(findHandlers<ItemDetailProtocal>(), nullptr);
  home.setPosition({-720, 0});
  // The set was found on its own, yet it moves the home controller: it works on the controller it
  // belongs to.
  findHandlers<UploadHeadProtocal>()->uploadHeadLayerDidHide(home);
  EXPECT_EQ(home.position(), Vec2(0, 0));

  // The same lookups must now fail, which shows that they follow the current scene and do not
  // remember the home controller.
  game.engine().stage().replaceScene(create<SceneBase>([] { return create<FightController>(FightParams{}); }, ""), 0);
  game.frame();
  EXPECT_EQ(findHandlers<PackageAlertProtocal>(), nullptr);
  EXPECT_EQ(findHandlers<UploadHeadProtocal>(), nullptr);
}

}  // namespace
}  // namespace lumora
