// A card game in memory, a controller that carries every set of card-game handlers, and the dialogs they drive.
#pragma once

#include <fmt/format.h>

#include "app/controllers/FightController.h"
#include "app/controllers/HomeController.h"
#include "app/controllers/protocals/BagProtocals.h"
#include "app/controllers/protocals/CardGameProtocals.h"
#include "app/controllers/protocals/HomeProtocals.h"
#include "app/network/socket/SocketClient.h"
#include "app/network/socket/proto/Proto.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/utils/GameStateConfig.h"
#include "app/utils/UserDefaultManager.h"
#include "devserver/socket/SocketServer.h"
#include "support/UiTest.h"

namespace lumora {

// Renders a rect as text so that the place a dialog opens at can be compared inside a log line: a
// rect at 10, 20 that is 100 wide and 80 high becomes "@10,20,100,80".
inline std::string box(Rect at) { return fmt::format("@{},{},{},{}", at.x, at.y, at.width, at.height); }

/// A card game in memory that writes down what it is asked.
class FakeCardGame : public BagService,
                     public ShopService,
                     public PlayerService,
                     public SocialService,
                     public TableService,
                     public CardDialogs,
                     public CardStatistics {
 public:
  // Every command of the seven interfaces goes into the same log, prefixed by its area ("bag.",
  // "shop.", "open ", "stat "), so a test can check the order between, say, a service call and the
  // dialog that follows it.
  void markSeen(const CardItem& item) override { note("bag.seen {}", item.id); }
  // The const queries answer from the arguments or the public fields and write no line, so
  // expected logs list commands and opened dialogs but not lookups.
  bool canInstall(const CardItem& /*item*/) const override { return installable; }
  int partFor(const CardItem& item) const override { return item.type; }
  // The line is written before the refusal is returned, so a refused install still shows up in the
  // log. An empty installRefusal is handed back as an empty optional.
  std::optional<std::string> install(int64_t uid, int part, const CardItem& item) override {
    note("bag.install {} part {} item {}", uid, part, item.id);
    return installRefusal;
  }
  void uninstall(int64_t uid, int part) override { note("bag.uninstall {} part {}", uid, part); }
  void use(int64_t uid, const CardItem& item, int64_t count) override {
    note("bag.use {} item {} x{}", uid, item.id, count);
  }
  // Logged whatever the result; exchangeSent decides the answer, so a test can steer the caller
  // down the failure path and still see the phone number that was passed.
  bool exchangeHuafei(const CardItem& item, const std::string& phone) override {
    note("bag.huafei {} {}", item.id, phone);
    return exchangeSent;
  }
  void merge(int64_t fragmentId, int64_t fragments, int64_t productId, int64_t products) override {
    note("bag.merge {}x{} into {}x{}", fragmentId, fragments, productId, products);
  }
  // The price is printed as a plain number: selling two of item 501 at 15.0 gives "bag.sell 501 x2
  // at 15".
  void sell(const CardItem& item, int64_t count, double price) override {
    note("bag.sell {} x{} at {}", item.id, count, price);
  }
  bool isCoupon(const CardItem& /*item*/) const override { return coupon; }

  void buyGoods(const CardGoods& goods, bool isRecharge, const std::string& reason,
                std::optional<int64_t> couponId) override {
    // A missing package or coupon prints as 0, so the log can't tell it from an id that really is
    // 0. Plain goods 30 with neither reads "shop.buy 30 package 0 plain", then the reason, then
    // "coupon 0".
    note("shop.buy {} package {} {} {} coupon {}", goods.id, goods.packageId.value_or(0),
         isRecharge ? "recharge" : "plain", reason, couponId.value_or(0));
  }
  // The goods id encodes the currency asked for: the enum value 1 gives goods 31. The result is
  // never empty, so the case of a currency without goods can't be reached through this fake.
  std::optional<CardGoods> goodsForAdding(CardCurrency currency) const override {
    return CardGoods{.id = 30 + static_cast<int>(currency), .paidWithMoney = true};
  }
  std::optional<CardGoods> package20QuickCharge() const override { return package20; }
  bool isLeavingSurpassGame() const override { return false; }

  int getNewLevel() const override { return level; }
  double getBean() const override { return beans; }
  // The total changes before the line is written, and the line holds the change, not the total.
  // Adding 50 to the initial 100 makes getBean() return 150 and logs "player.addBean 50".
  void addBean(double delta) override {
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

  void showItemDetail(const CardItem& item, Rect at) override { note("open detail {} {}", item.id, box(at)); }
  void showEquipPicker(int part, Rect at) override { note("open picker {} {}", part, box(at)); }
  // The word "timed" is appended with its own leading space, so an untimed sale of item 501 is
  // exactly "open sale 501" with nothing trailing.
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
  // The limit is logged as its enum number, as is the alert id in showQuickCharge(), so
  // renumbering either enum changes the lines that tests expect.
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

  // One object fills all seven entries, converted to a different base interface for each, so their
  // order must match the fields of the registry. The fake has to outlive this registration; the
  // fixture's destructor clears it.
  void plugIn() { cardGame() = {this, this, this, this, this, this, this}; }

  // The defaults describe a player for whom things go through: items can be installed, no refusal
  // is set and exchanges are sent. A test changes just the field its case is about before it
  // triggers the handler.
  bool installable = true;
  std::optional<std::string> installRefusal;
  bool exchangeSent = true;
  bool coupon = true;
  int level = 5;
  double beans = 100;
  bool paid = false;
  // Empty by default, so package20QuickCharge() offers nothing until a test puts goods here.
  std::optional<CardGoods> package20;
  std::optional<std::string> rules;

 private:
  // The format string is checked against the argument types at compile time, so a line with a
  // missing argument or a type that can't be formatted fails the build instead of a test.
  template <class... Args>
  void note(fmt::format_string<Args...> format, Args&&... args) {
    calls_.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  // Lines in call order. take() swaps in an empty list as it hands these out, so a second take()
  // right after the first returns nothing.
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
  // The handler sets keep no order among themselves here, but ControllerBase must stay first in
  // the base list: bases are built in that order, whatever the initializers say, and each set is
  // given a reference to it. Further down, it would be handed out before it was constructed.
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

// The numbers differ on purpose-relevant fields: id 501 against instance 9 shows which one a
// handler passed on, and count 4 differs from the 2 that ItemDialog reports as chosen. Its type 2
// is what partFor() returns, distinct from the part 3 of PickerDialog and Cell.
inline const CardItem kPhoneCard{
    .id = 501, .instanceId = 9, .name = "手机", .count = 4, .level = 3, .type = 2, .roomLevels = {1, 2}};

// Stands in for the dialogs about a single item. It owns a copy, so a test may alter an item
// before passing it in, and the reference from getItem() lasts as long as the dialog.
class ItemDialog : public SaleItemAlertLayer {
 public:
  explicit ItemDialog(CardItem item) : item_(std::move(item)) { addBlockLayer(); }
  const CardItem& getItem() const override { return item_; }
  // Lower than the maximum of 4 that kPhoneCard gives, so a handler that took the maximum instead
  // of the choice would log x4 rather than x2.
  int64_t getChosenCount() const override { return 2; }
  int64_t getMaxCount() const override { return item_.count; }
  double getPrice() const override { return 15; }

 private:
  CardItem item_;
};

class GoodsDialog : public GoodsAlertLayer {
 public:
  GoodsDialog(CardGoods goods, std::optional<CardGoods> recharge) : goods_(goods), recharge_(recharge) {
    addBlockLayer();
  }
  // Gives write access to the dialog's own copy: a change made through it is seen by later calls
  // of getGoods() but not in the CardGoods the test passed in.
  CardGoods& getGoods() override { return goods_; }
  std::optional<CardGoods> getRechargeGoods() const override { return recharge_; }
  std::string getReason() const override { return "钻石不足"; }

 private:
  CardGoods goods_;
  std::optional<CardGoods> recharge_;
};

class MergeDialog : public MergeFragmentAlertLayer {
 public:
  // Takes the merge by value, so a test can build it in place; getMerge() then refers to the
  // member, not to the argument.
  explicit MergeDialog(FragmentMerge merge) : merge_(merge) { addBlockLayer(); }
  const FragmentMerge& getMerge() const override { return merge_; }

 private:
  FragmentMerge merge_;
};

class ChatDialog : public ChatAlertLayerBase {
 public:
  ChatDialog() { addBlockLayer(); }
  // A fixed uid, so a chat sent to this dialog's player logs as "social.chat 1234" followed by the
  // text.
  int64_t getUid() const override { return 1234; }
};

class PickerDialog : public EquipPickerAlertLayer {
 public:
  PickerDialog() { addBlockLayer(); }
  int getPart() const override { return 3; }
};

// Carries no data, for handlers that need nothing from a dialog beyond the base class.
class PlainDialog : public AlertLayerBase {
 public:
  PlainDialog() { addBlockLayer(); }
};

class Cell : public BagCellView {
 public:
  explicit Cell(std::optional<CardItem> item, bool uninstall = false) : item_(std::move(item)), uninstall_(uninstall) {
    setContentSize({100, 80});
  }
  // Null stands for an empty slot. Otherwise the pointer leads into the cell's own optional and is
  // valid only while the cell lives.
  const CardItem* getItem() const override { return item_ ? &*item_ : nullptr; }
  int getPart() const override { return 3; }
  // Set independently of the item, so a test can build an uninstall cell with or without one.
  bool isUninstallCell() const override { return uninstall_; }

 private:
  std::optional<CardItem> item_;
  bool uninstall_;
};

class MessageCell : public MessageCellView {
 public:
  int64_t getMessageId() const override { return 42; }
};

// Compares addresses, so two dialogs of the same class are told apart. The caller must still hold
// the dialog after it closes, since the check needs a live object to refer to.
inline bool isOpen(const AlertLayerBase& dialog) {
  return std::ranges::any_of(alertRoot().getAlertArr(), [&](const auto& alert) { return alert.get() == &dialog; });
}

// Puts a CardController on stage and routes the card-game services to the fake, so a test calls a
// handler and then reads fake.take() and isOpen().
class CardGameHandlersTest : public UiTest {
 protected:
  CardGameHandlersTest() {
    game.engine().stage().replaceScene(create<SceneBase>([] { return create<CardController>(); }, ""), 0);
    // One frame runs after the scene is replaced and before the test body, because handlers()
    // relies on the current controller being the new one.
    game.frame();
    fake.plugIn();
  }
  // This body runs before the member fake is destroyed, so the registry never keeps pointers to a
  // dead object, nor does the next test inherit them.
  ~CardGameHandlersTest() override { cardGame() = {}; }

  // Casts to a reference, so if another controller is current this throws std::bad_cast instead of
  // returning null.
  static CardController& handlers() { return dynamic_cast<CardController&>(currentController()); }
  static std::string pid() { return std::to_string(getValue(kPid)); }

  FakeCardGame fake;
};

// One row of a table of item-dialog cases. The press is a plain function pointer, so a lambda used
// for it can't capture and must work from the controller and dialog it is given.
struct ItemCase {
  const char* name;
  void (*press)(CardController&, ItemDialog&);
  std::vector<std::string> calls;
  bool hides;
};

}  // namespace lumora
