/*
 * Copies the models' values into the farm's labels, marks and glows. reloadAll goes through most
 * of the reloads in turn, and the single ones serve later changes. The offer and the two speeds
 * are kept as last shown: canAffordBestBuy and reloadFreeEgg work from the stored offer, so
 * reloadPrice has to come first, and balance needs the speeds that reloadSpeed stores. Labels are
 * coloured and nodes set blinking through the helpers at the top.
 */
#include "app/views/home/FarmDisplay.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PlayerFlags.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/user/WumkManager.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/utils/NumberText.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/views/home/Facilities.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/entries/EventEntries.h"
#include "app/views/home/frame/TallScreen.h"
#include "app/views/home/hunt/Warehouse.h"
#include "app/views/home/hunt/WorkPath.h"
#include "app/views/public/ImgValueNode.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

/// Production may stray this far from collection before the bar complains.
constexpr double kLowProduction = 0.8;
constexpr double kHighProduction = 1.2;

constexpr float kSpeedBarMargins = 120;
constexpr float kSpeedBarHeight = 68;
constexpr Color kCalmSpeed{240, 255, 0};
constexpr Color kLaggingSpeed{255, 66, 0};
constexpr TextOutline kCalmOutline{Color::rgb(0x4A2C22), 2};
/// Red alone is hard to read on the dark bar.
constexpr TextOutline kLaggingOutline{Color::rgb(0xFFF8E4), 2};

void setLagging(Label& speed, bool lagging) {
  speed.setTextColor(lagging ? kLaggingSpeed : kCalmSpeed);
  speed.setOutline(lagging ? kLaggingOutline : kCalmOutline);
}

// One round takes a second and ends at the opacity it began with: from 0 it goes up to 255 and
// back, from 255 down to 0 and back.
ActionPtr blink(int from) { return act::forever(act::sequence(act::fadeTo(0.5, 255 - from), act::fadeTo(0.5, from))); }

void setBlinking(Node& node, bool blinking, int restingOpacity) {
  // The reloads call this again and again. A node that is already blinking is left alone, or each
  // call would throw it back to the start of its round.
  if (blinking && node.hasActions()) return;
  node.stopAllActions();
  node.setOpacity(restingOpacity);
  if (blinking) node.runAction(blink(restingOpacity));
}

}  // namespace

// node() looks into the farm's layout, so the layout has to be loaded before this part is
// constructed.
FarmDisplay::FarmDisplay(HomeMainLayer& farm) : FarmPart(farm), price_(farm.add<ImgValueNode>(node("btnBuy"))) {
  avoidNotch(node("nodeTop"));
  node("btnHongzuan").setVisible(gParamsManager->isRdOpen());
}

// The profile and the glow of the buy button are not covered here; reloadScore sees to them.
void FarmDisplay::reloadAll() {
  farm_.warehouse().reloadStorage();
  reloadRedDiamond();
  reloadSearch();
  reloadRunCount();
  reloadPrice();
  reloadSpeed();
  reloadFeatureMarks();
  view(node("btnSearch"), "redPoint").setVisible(pets().flags().getPlunderRedPointFlag());
  view(node("btnTower"), "redPoint").setVisible(pets().flags().getTowerRedPointFlag());
}

void FarmDisplay::reloadScore() {
  farm_.warehouse().reloadStorage();
  currentController().reloadProfile();
  // Above the beginner levels this leaves the glow as it is, so that whoever else sets it is not
  // overruled.
  if (isMainlineFinished() && topLevel() <= kLastBeginnerLevel) setBuyGlow(canAffordBestBuy());
}

// Measures against the price on the button, not against a freshly computed offer.
bool FarmDisplay::canAffordBestBuy() const { return pets().wallet().getGold() > bestBuy_.price; }

void FarmDisplay::setBuyGlow(bool glowing) { setBlinking(view(node("btnBuy"), "imgLight"), glowing, 0); }

void FarmDisplay::reloadPrice() {
  // Stored first, because reloadFreeEgg at the end counts the free eggs of this very level.
  bestBuy_ = pets().eggs().getBestBuyData();
  node<Label>("labBuyLevel").setText(std::to_string(bestBuy_.level));
  price_->setValue(getNumberStr(bestBuy_.price));
  reloadFreeEgg();
}

void FarmDisplay::reloadFreeEgg() {
  const int freeEggs = pets().eggs().getFreeEggCount(bestBuy_.level);
  // The price and the free text take turns: with 3 free eggs the price is hidden and the label
  // reads 免费购买(3), with none the label is emptied.
  node("nodeRich").setVisible(freeEggs <= 0);
  node<Label>("labFreeEggs").setText(freeEggs > 0 ? fmt::format("免费购买({})", freeEggs) : "");
  view(node("btnStore"), "redPoint").setVisible(pets().eggs().getEggShopRedPointFlag());
}

void FarmDisplay::reloadSpeed() {
  const ProductSpeed speed = pets().production().getProductSpeed();
  const bool hasStockman = pets().staff().getStockmanData().level > 0;
  Label& product = node<Label>("labSpeed");
  Label& collect = node<Label>("labCollect");
  product.setText(getNumberStr(speed.productSpeed) + " /秒");
  // Without a stockman the figure is an amount for each collection, not for each second. It cannot
  // be compared with production then, which is why the bounce and the balance below ask for him.
  collect.setText(getNumberStr(speed.collectSpeed) + (hasStockman ? " /秒" : " /次"));
  // Only a rise over the value last shown bounces. On the first call the optional is empty and
  // nothing moves.
  if (productSpeed_ && speed.productSpeed > *productSpeed_) scaleAndReverse(product);
  if (hasStockman && collectSpeed_ && speed.collectSpeed > *collectSpeed_) scaleAndReverse(collect);
  // Stored after the comparisons above, which need the old values, and before balance below, which
  // reads the new ones.
  productSpeed_ = speed.productSpeed;
  collectSpeed_ = speed.collectSpeed;

  // The two glows follow the bar's size.
  const float width = std::max(product.contentSize().width, collect.contentSize().width) + kSpeedBarMargins;
  // Both texts are set by now, so the wider one decides: 90 wide gives a bar of 210.
  node("imgSpeed").setContentSize({width, kSpeedBarHeight});
  showBalance(hasStockman && pets().staff().getFeederData().level > 0 ? balance() : Balance::kEven);
  farm_.facilities().reloadArrows();
}

FarmDisplay::Balance FarmDisplay::balance() const {
  // With a collection of 100, production of 70 means too few hunters, 130 a slow stockman, and 100
  // is even.
  if (*productSpeed_ < kLowProduction * *collectSpeed_) return Balance::kTooFewHunters;
  return *productSpeed_ > kHighProduction * *collectSpeed_ ? Balance::kSlowStockman : Balance::kEven;
}

void FarmDisplay::showBalance(Balance balance) {
  setLagging(node<Label>("labSpeed"), balance == Balance::kTooFewHunters);
  setLagging(node<Label>("labCollect"), balance == Balance::kSlowStockman);
  // The red glow rests at 0 and the yellow one at 255, so that they blink in opposite phase and
  // one fades in as the other fades out.
  setBlinking(node("imgBgRed"), balance != Balance::kEven, 0);
  setBlinking(node("imgBgYellow"), balance != Balance::kEven, 255);
}

void FarmDisplay::reloadRunCount() {
  // A full team shows the bonus text in place of the count; otherwise it reads like 3/5, the
  // runners against the number allowed now.
  const int runners = farm_.path().runnerCount();
  node<Label>("labIndicate")
      .setText(runners == Roster::kMaxHunters ? "+10%"
                                              : fmt::format("{}/{}", runners, pets().roster().getMaxRunCount()));
}

void FarmDisplay::reloadSearch() {
  node<Label>("labSearch").setText(fmt::format("{}/{}", pets().plunder().getPlunderCount(), Plunder::kMaxChances));
}

void FarmDisplay::reloadRedDiamond() {
  node<Label>("labRmb").setText(getRmbStr(static_cast<double>(pets().wallet().getRedDiamond()), ""));
  reloadActsRedPoint();
}

void FarmDisplay::reloadActsRedPoint() {
  // Until the main line is done the entries and the packet button stay as they are.
  if (!isMainlineFinished()) return;
  farm_.entries().reloadRedPoints();

  WumkManager& packet = gMgr->getWumkRdManager();
  const bool running = packet.getLeftTimeOfActivity() > 0;
  node("btnWumk").setVisible(running);
  // While the activity runs the point is lit if today's value is not set yet, or if something is
  // unread. Otherwise the button is hidden and its point does not matter.
  if (running) node("Image_rp").setVisible(!getTodayValue(kWdAmountActShowed) || packet.getWumkRdUnreadNum() > 0);
}

void FarmDisplay::reloadFeatureMarks() {
  node("imgSearch").setVisible(topLevel() >= HomeMainLayer::kPlunderLevel);
  node("imgTower").setVisible(topLevel() >= HomeMainLayer::kTowerLevel);
}

}  // namespace lumora
