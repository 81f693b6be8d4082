/*
 * Takes in what the hunters bring and sells it in batches on a timer. putIn adds to the wallet's
 * storage and, with a stockman hired, arms the timer; checkAndSellOff sells one batch and arms it
 * again while something is left. The player can also sell by hand, through the same sellBatch. The
 * wallet holds the amounts, so the order of adding, selling and arming matters.
 */
#include "app/views/home/hunt/Warehouse.h"

#include <fmt/format.h>

#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/views/home/FarmDisplay.h"
#include "app/views/home/FarmGuides.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/hunt/StaffNodes.h"
#include "app/views/home/hunt/WorkBar.h"
#include "app/views/home/hunt/WorkPath.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Vec2 kGainStart{74, 174};

}  // namespace

Warehouse::Warehouse(HomeMainLayer& farm)
    : FarmPart(farm),
      stockman_(node("btnStockman").addChild(create<HomeStockmanNode>(FarmOwner::kPlayer), -1)),
      labStorage_(convertToRichLabel(node<Label>("labStorage"), {.lineSpace = 0})),
      labAddGold_(convertToRichLabel(node<Label>("labAddGold"), {.lineSpace = 0})) {}

void Warehouse::reloadStorage() {
  labStorage_->setString(
      fmt::format("<div1 fontsize=18 outline=2,#000000>库存 : </div1><div1 fontsize=20 outline=2,#000000>{}</div1>",
                  getNumberStr(pets().wallet().getStorage())));
}

void Warehouse::putIn(double amount) {
  const bool fullTeam = farm_.path().runnerCount() == Roster::kMaxHunters;
  pets().wallet().addStorage(fullTeam ? amount * Production::kFullTeamBonus : amount);
  reloadStorage();
  if (pets().staff().getStockmanData().level == 0) return farm_.guides().didStoreWithoutStockman();
  // The storage must be filled by now, since an empty one arms nothing.
  startSellOffhandle();
  stockman_->didStorageChange();
}

void Warehouse::startSellOffhandle() {
  const StockmanRow& stockman = pets().staff().getStockmanData();
  if (pets().wallet().getStorage() <= 0 || stockman.level == 0 || handleSellOff_.pending()) return;
  // The frequency is in milliseconds: 5000 with a factor of 2 gives 2.5 seconds. The factor is
  // fixed here, so a skill that starts later counts from the next sale.
  const double seconds = stockman.frequency / pets().skills().factor(SkillId::kCollectTime) / 1000;
  handleSellOff_ = runtime().scheduler.after(farm_, seconds, [this] { checkAndSellOff(); });
  runWorkBar(view(node("btnCangku"), "imgProgBg"), seconds);
}

void Warehouse::checkAndSellOff(bool byHand) {
  // This also drops the stockman's pending sale when the player sells by hand.
  handleSellOff_.cancel();
  // Asked before the sale, which may empty the storage.
  const bool sells = pets().wallet().getStorage() > 0;
  if (sells) sellBatch();

  if (!byHand) {
    startSellOffhandle();
    return stockman_->didStorageChange();
  }
  if (!sells) {
    playEffect("click");
    showToast(ToastId::kStorageEmpty);
  }
  farm_.guides().didCollectByHand(sells ? pets().production().collectByHand() : 0);
}

void Warehouse::sellBatch() {
  Wallet& wallet = pets().wallet();
  const Skills& skills = pets().skills();
  // With 30 in store and a batch of up to 100, 30 leave the storage; a multiplier of 3 turns them
  // into 90 gold.
  const double batch =
      std::min(wallet.getStorage(), pets().staff().getStockmanData().amount * skills.factor(SkillId::kCollectAmount));
  const double multiplier = skills.factor(SkillId::kCollectGold);
  wallet.addStorage(-batch);
  wallet.addGold(batch * multiplier);

  showGain(batch, multiplier);
  farm_.display().reloadScore();
  node("animsGold").add<ParticleSystem>("particle/particle_warehouse_gold.plist");
  playEffect("gaingold");
}

void Warehouse::showGain(double batch, double multiplier) {
  std::string text =
      fmt::format("<img src='#public_gold_small_rich.png' scale=0.6 /><div1 fontsize=22 outline=2,#000000>+{}</div1>",
                  getNumberStr(batch));
  // Such a sale reads +30 x3: the first number is the batch before the multiplier.
  if (multiplier > 1) {
    text += fmt::format("<div1 fontcolor=#ff0000 fontsize=26 outline=2,#ffffff> x{}</div1>", numberText(multiplier));
  }
  labAddGold_->setString(text);
  // Successive sales share this label, so the last one's actions are stopped, and the position and
  // opacity that they changed are set back.
  labAddGold_->stopAllActions();
  labAddGold_->setPosition(kGainStart);
  labAddGold_->setOpacity(255);
  labAddGold_->runAction(act::sequence(act::moveBy(0.2, {0, 30}), act::delay(1), act::fadeOut(0.5)));
}

}  // namespace lumora
