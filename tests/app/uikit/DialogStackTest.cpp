/*
 * Opens dialogs, loading overlays and toasts on a running game, and checks which of them are left
 * after back keys, taps and waits. The dialogs are a small test class or are built from rows of
 * the alert table, and all of them go through alertRoot(), whose list openIds() reads. Several
 * tests change that list from within a dialog's own close handler, or close a dialog before it is
 * listed. Many of the waits sit just before and just after a time limit, so their lengths matter.
 */
#include "app/configs/Events.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/MessageRows.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "engine/widget/ScrollView.h"
#include "support/Heard.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using enum AlertId;
using DialogStackTest = UiTest;

constexpr Vec2 kOutside{10, 10};

/// Runs `onClose` after it has hidden itself.
class Dialog : public AlertLayerBase {
 public:
  explicit Dialog(AlertId id, std::function<void()> onClose = {}) : AlertLayerBase(id), onClose_(std::move(onClose)) {
    addBlockLayer();
  }

  // Hides first, so that a handler which opens or removes other dialogs finds this one already
  // gone from the list.
  void close() override {
    hide();
    if (onClose_) onClose_();
  }

 private:
  std::function<void()> onClose_;
};

// Lists the dialogs in the order they were opened, which need not be the order they are drawn in.
// Each one must have an id, since value() does not accept an empty one.
std::vector<AlertId> openIds() {
  std::vector<AlertId> ids;
  for (const auto& alert : alertRoot().getAlertArr()) ids.push_back(alert->getId().value());
  return ids;
}

TEST_F(DialogStackTest, TheBackKeyGoesToLoadingThenTheLastDialogThenTheScene) {
  game.back();
  EXPECT_EQ(controller().backKeys, 0) << "not in the first second";
  game.wait(2);

  const auto advertisement = showAlert<Dialog>(kAdAlertLayer);
  advertisement->setEnableBackKeyToClose(false);
  showAlert<Dialog>(kGotItems);
  // The advertisement is drawn on top although it was opened first. The back key goes by the list,
  // so it still reaches kGotItems before it.
  EXPECT_EQ(alertRoot().children().back().get(), advertisement.get());
  loadingRoot().showLoading({});

  game.back();
  // The loading overlay takes the back key and nothing below hears it, so both dialogs are still
  // there.
  EXPECT_THAT(openIds(), testing::ElementsAre(kAdAlertLayer, kGotItems));
  loadingRoot().hideLoading();
  // The first key closes kGotItems. The second reaches the advertisement, which refuses to close
  // but still uses the key up, so the scene hears nothing.
  game.back();
  game.back();
  EXPECT_THAT(openIds(), testing::ElementsAre(kAdAlertLayer));
  EXPECT_EQ(controller().backKeys, 0);
  advertisement->hide();
  game.back();
  EXPECT_EQ(controller().backKeys, 1);
}

TEST_F(DialogStackTest, DialogsCloseAndOpenOneAnotherFromTheirHandlers) {
  const Heard emptied(EVENT_UI_CLOSE_ALL_ALERT);
  showAlert<Dialog>(kServiceAndSecret);
  int closes = 0;
  showAlert<Dialog>(kDailyTask, [&] { ++closes; });
  // Closing this dialog removes one that the same sweep is to close and opens a new one in the
  // middle of it.
  showAlert<Dialog>(kGotItems, [] {
    alertRoot().removeAlertLayerWithId(kDailyTask);
    showAlert<Dialog>(kGotNewPet, [] { alertRoot().popAllAlertLayer(/*includeTopIds=*/true); })->setEnableOutside(true);
  });

  alertRoot().popAllAlertLayer();
  // kServiceAndSecret stays because top ids were not included, and kGotNewPet because it was
  // opened after the sweep began. kDailyTask is closed exactly once, whoever gets to it first.
  EXPECT_THAT(openIds(), testing::ElementsAre(kServiceAndSecret, kGotNewPet));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(emptied.size(), 0u);

  alertRoot().removeAlertLayerWithId(kServiceAndSecret);
  // Closes the last dialog, whose handler then sweeps a list that is already empty; the event for
  // an emptied list must still come only once.
  game.tap(kOutside);
  game.wait(0.4);
  EXPECT_EQ(emptied.size(), 1u);
  EXPECT_THAT(alertRoot().children(), testing::IsEmpty());
}

TEST_F(DialogStackTest, ADialogThatClosesWhileItIsBuiltLeavesNoEntry) {
  auto dialog = create<Dialog>(kDailySign);
  dialog->close();
  // The push must still return something to call show() on, even though the dialog has closed
  // already and must not be listed.
  alertRoot().pushAlertLayer(std::move(dialog))->show();
  game.frame();
  EXPECT_FALSE(alertRoot().isExistsAlert());
}

TEST_F(DialogStackTest, ABlockLayerTellsATapFromALongPress) {
  struct : Owner, BlockLayerDelegate {
    void blockLayerDidClicked() override { heard += "click "; }
    void blockLayerDidLongClicked() override { heard += "long "; }
    void blockLayerTouchEnd() override { heard += "end "; }
    std::string heard;
  } target;
  BlockLayer& layer = place(create<BlockLayer>(kAlertBgColor), {});
  layer.setTarget(&target);
  layer.setIsCanLongClick(true);
  // Held for 0.5 s the touch is a click, and for 0.7 s a long press. The end of the touch is
  // reported only after the long press, as the expected text shows.
  for (const double held : {0.5, 0.7}) {
    game.engine().input().touchBegan(kMiddle);
    game.wait(held);
    game.engine().input().touchEnded(kMiddle);
  }
  EXPECT_EQ(target.heard, "click long end ");
}

TEST_F(DialogStackTest, OfTwoWithOneIdTheNewerIsFound) {
  const auto older = showAlert<Dialog>(kGotItems);
  showAlert<Dialog>(kGotItems);
  alertRoot().removeAlertLayerWithId(kGotItems);
  // The removal by id took the newer dialog as well, so the same id now leads to the older one.
  EXPECT_EQ(alertRoot().getAlertLayerWithId(kGotItems), older.get());
}

TEST_F(DialogStackTest, EveryRowOfTheAlertTableFitsItsPanel) {
  for (const AlertRow& row : gTables->alerts()) {
    const auto dialog = alertRoot().addAlertLayer(row);
    const auto& window = game.node<ScrollView>("pnlScroll/ScrollView");
    // An inner area as large as the window means that there is nothing to scroll: the whole text
    // of each row is visible.
    EXPECT_EQ(window.innerSize(), window.contentSize()) << row.name;
    EXPECT_LE(view(*dialog, "labMessage").contentSize().width, window.contentSize().width) << row.name;
    // Hidden before the next row, so that the search by node name finds the new dialog and not
    // this one.
    dialog->hide();
  }
}

TEST_F(DialogStackTest, AMessagePanelGrowsWithItsTextUpToALimit) {
  alertRoot().addAlertLayer({.msg = "短", .rightBtnIcon = "btn_word_qd.png"});
  EXPECT_EQ(game.node("pnlMain").contentSize().height, 456);
  // A button that stands alone is centred.
  EXPECT_EQ(game.node("btnRight").worldPosition().x, kMiddle.x);
  game.back();
  game.tap(kOutside);
  game.tap("btnRight");
  EXPECT_FALSE(alertRoot().isExistsAlert());

  alertRoot().addAlertLayer({.msg = std::string(40, '\n') + "长"});
  // Forty line breaks would need more than the panel may have. It stops at a height of 1024, and
  // the text goes on in the scroll view's taller inner area.
  EXPECT_EQ(game.node("pnlMain").contentSize().height, 1024);
  EXPECT_GT(game.node<ScrollView>("pnlScroll/ScrollView").innerSize().height, 1024);
}

TEST_F(DialogStackTest, AMarkedUpMessageScrollsWholeToItsEnding) {
  // The size is counted in bytes, and these characters take three each in UTF-8, so 15,000 bytes
  // are about 5,000 characters.
  std::string message = "<div fontcolor=#ff0000>公告</div>\n";
  while (message.size() < 15'000) message += "农场公告的内容。";
  message += "以上，祝您游戏愉快！";
  alertRoot().addAlertLayer({.msg = message});
  // Compares the text without its markup. A label that has no plain text counts as empty and
  // fails.
  EXPECT_EQ(game.node("labMessage").plainText().value_or("").ends_with("祝您游戏愉快！"), true);
}

TEST_F(DialogStackTest, OnlyADialogThatATouchOpenedHoldsTheNextTouchBack) {
  const AlertRow row{.msg = "短", .rightBtnIcon = "btn_word_qd.png"};
  alertRoot().addAlertLayer(row);
  // Kept as a point, because the same row puts its button in the same place each time; later
  // strokes can then aim there whether or not a dialog is open.
  const Vec2 confirm = game.node("btnRight").worldBox().center();
  stroke({confirm});
  EXPECT_FALSE(alertRoot().isExistsAlert()) << "one that the game opened by itself hears at once";
  // A dialog that a touch has closed holds the next touch back from what lay beneath it, as one that a touch opened.
  game.wait(0.3);

  // The hold runs from the lifting of the finger that opened the dialog, however long it was down.
  for (const auto& [opensOn, heldFor] :
       {std::pair(TouchEventType::kEnded, 0.0), std::pair(TouchEventType::kBegan, 1.0)}) {
    SCOPED_TRACE(heldFor);
    // Covers the whole stage, so a touch at the confirm point reaches it while no dialog lies
    // above it.
    Button& opener = place(create<Button>());
    opener.setAnchorPoint(kAnchorCenter);
    opener.setContentSize(game.engine().stage().size());
    // In the second case the dialog opens when the finger goes down and has stood for 1 s when it
    // is lifted. If the hold ran from the opening, it would be over by then.
    opener.setTouchCallback([&, opensOn](TouchEventType type) {
      if (type == opensOn) alertRoot().addAlertLayer(row);
    });
    game.engine().input().touchBegan(confirm);
    game.wait(heldFor);
    game.engine().input().touchEnded(confirm);
    // A tap 0.2 s after the lifting is still ignored, and one at 0.3 s presses the button.
    game.wait(0.2);
    stroke({confirm});
    EXPECT_TRUE(alertRoot().isExistsAlert()) << "0.2 s after the tap that opened it";
    game.wait(0.1);
    stroke({confirm});
    EXPECT_FALSE(alertRoot().isExistsAlert());
    // Taken away so that the next round has only its own opener, and the wait after it lets the
    // hold from the closing run out.
    opener.removeFromParent();
    game.wait(0.3);
  }
}

TEST_F(DialogStackTest, ButtonsAreRoutedByTheDialogsId) {
  const struct {
    AlertId id;
    const char* button;
    bool confirms;
  } cases[] = {{kPetRecycle, "btnRight", true}, {kPetRecycle, "btnClose", false}, {kResetTrial, "btnRight", true},
               {kResetTrial, "btnLeft", false}, {kSyyUpConform, "btnLeft", true}, {kSyyUpConform, "btnRight", false},
               {kExit1, "btnLeft", false}};
  // The same button can mean different things: btnRight confirms kPetRecycle but not
  // kSyyUpConform. The dialog closes either way.
  for (const auto& [id, button, confirms] : cases) {
    bool confirmed = false;
    alertRoot().addAlertLayerWithConfig(id)->setConfirmAction(controller(), [&] { confirmed = true; });
    game.tap(button);
    EXPECT_EQ(confirmed, confirms) << static_cast<int>(id) << button;
    EXPECT_FALSE(alertRoot().isExistsAlert());
  }

  alertRoot().showExit();
  game.tap("btnRight");
  // Allows up to a second, since the game need not have quit by the time the tap returns.
  game.waitFor(
      "the exit", [&] { return game.hasQuit(); }, 1);
}

TEST_F(DialogStackTest, ANetworkErrorReplacesOrdinaryDialogsOnceAndLogsOut) {
  showAlert<Dialog>(kAdAlertLayer);
  showAlert<Dialog>(kDailyTask);
  loadingRoot().showLoading({.needBlock = true});
  alertRoot().showNetworkError("first");
  // With one network error already open, the second call adds nothing.
  alertRoot().showNetworkError("second");
  game.back();
  // The error has removed the ordinary dialog but not the advertisement, and the back key does not
  // close it.
  EXPECT_THAT(openIds(), testing::ElementsAre(kAdAlertLayer, kNetworkError));
  EXPECT_FALSE(game.shows("LoadingLayer") || game.shows("btnClose"));
  EXPECT_FALSE(gMgr->getLoginManager().getIsLogin());
}

TEST_F(DialogStackTest, ALoadingTimeOutOutlastsAReset) {
  loadingRoot().showLoading({.delayShowTime = 0.2, .text = "一", .delayTime = 10});
  EXPECT_FALSE(game.shows("labHint"));
  game.wait(5);
  // Changes the text but does not start the time anew. The 10 s run from the first call, so the
  // overlay is there at 9.9 s and gone at 10.1 s.
  loadingRoot().showLoading({.text = "二"});
  game.wait(4.9);
  EXPECT_EQ(game.text("labHint"), "二");
  game.wait(0.2);
  EXPECT_FALSE(game.shows("LoadingLayer"));
}

TEST_F(DialogStackTest, AnOverlayThatWasHiddenInItsLastFrameDoesNotTimeOut) {
  // The time-out would fall due within the wait below, so hiding the overlay has to cancel its
  // callback too.
  loadingRoot().showLoading({.delayTime = 0.01, .callBack = [](AlertLayerBase&) { ADD_FAILURE(); }});
  loadingRoot().hideLoading();
  game.wait(0.1);
}

TEST_F(DialogStackTest, TheNewestToastStandsOnTheMiddleLine) {
  showToast("旧");
  // Long enough to reach the greatest width of a toast, 720.
  showToast(std::string(200, 'x'));
  game.wait(0.4);
  const Rect newest = game.node("ToastNode").worldBox();
  EXPECT_NEAR(newest.y, kMiddle.y, 0.01);
  EXPECT_NEAR(newest.width, 720, 0.01);
  // The older toast has moved up and stands directly on the upper edge of the newer one.
  EXPECT_NEAR(game.node("text=旧").parent()->worldBox().y, newest.top(), 0.01);
  game.gone("ToastNode", 3);
}

}  // namespace
}  // namespace lumora
