/*
 * Lays out a quantity field, buttons that clear or add three currencies, and a level field for
 * adding a pet. Gold and trial coins change in the wallet at once, while diamonds go out as a
 * request whose answer comes back as a message. Clearing a large diamond balance links the two:
 * each good answer starts the next request until the remainder fits in one. The fields are read
 * when a button is pressed, so the latest text counts.
 */
#include "app/views/test/layers/TestAddItemsLayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/configs/AdPosition.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/Logging.h"
#include "base/Bounded.h"
#include "base/Text.h"

namespace lumora {
namespace {

constexpr float kRowSpacing = 240;
constexpr float kClearRowY = 240;
constexpr float kFieldLeft = -350;
constexpr Vec2 kBottomLeft{0, 0};

PetManager& pets() { return gMgr->getPetManager(); }

constexpr auto kLargestChange = static_cast<double>(kLargestDiamondChange);

}  // namespace

void TestAddItemsLayer::init() {
  TestLayerBase::init();
  const Vec2 centre = contentSize().center();

  // The label takes the row's first 160 points, so the box is cut to what is left of the portrait screen.
  constexpr float kCountBoxWidth = 530;
  editBox2_ = addChild(newInput("物品数量", kCountBoxWidth, {.text = "10000"}), 1);
  testui::placeAt(editBox2_.get(), kBottomLeft, centre + Vec2{kFieldLeft, 80});
  editBox2_->setName("inputCount");

  const struct {
    const char* title;
    const char* name;
    Vec2 offset;
    void (TestAddItemsLayer::*action)();
  } buttons[] = {
      {"金币清零", "btnClearGold", {-kRowSpacing, kClearRowY}, &TestAddItemsLayer::clearGold},
      {"钻石清零", "btnClearDiamond", {0, kClearRowY}, &TestAddItemsLayer::clearDiamonds},
      {"试炼币清零", "btnClearTrial", {kRowSpacing, kClearRowY}, &TestAddItemsLayer::clearTrial},
      {"增加金币", "btnAddGold", {-kRowSpacing, 0}, &TestAddItemsLayer::addGold},
      {"增加钻石", "btnAddDiamond", {0, 0}, &TestAddItemsLayer::addDiamonds},
      {"增加试炼币", "btnAddTrial", {kRowSpacing, 0}, &TestAddItemsLayer::addTrial},
  };
  for (const auto& row : buttons) {
    std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewYellowButton, row.title);
    // A button that could not be made is left out, and the rest of the grid keeps its places.
    if (!made) continue;
    ZyButton* button = addChild(std::move(made), 1);
    button->setPosition(centre + row.offset);
    button->setName(row.name);
    // The action is copied into the handler because the table is local to init() and is gone by
    // the time of a click.
    button->onButtonClicked([this, action = row.action] { (this->*action)(); });
  }

  regMsg(
      this,
      [this](const DiamondAnswer& answer) {
        // Answers are ignored unless a clearing is under way and they carry this panel's action
        // id.
        if (!clearing_ || answer.actId != kDebugAddDiamond) return;
        // The flag drops before the next step, as clearDiamonds() raises it again if more than one
        // change is still left. A failed answer therefore ends the clearing.
        clearing_ = false;
        if (answer.ok()) clearDiamonds();
      },
      EVENT_RESPONSE_CHANGE_DIAMOND);

  petLevel_ = addChild(newInput("宠物级别", 100, {.text = "1"}), 1);
  testui::placeAt(petLevel_.get(), kBottomLeft, centre + Vec2{kFieldLeft, -150});
  petLevel_->setName("inputLevel");
  if (std::unique_ptr<ZyButton> made = ButtonHelper::createButtonWithType(kNewYellowButton, "增加宠物")) {
    ZyButton* button = addChild(std::move(made), 1);
    testui::placeAt(button, kBottomLeft, centre + Vec2{100, -160});
    button->setName("btnAddPet");
    button->onButtonClicked([this] { addPet(); });
  }
}

std::optional<double> TestAddItemsLayer::quantity() const {
  const std::optional<double> number = parseNumber(editBox2_->text());
  // Negative numbers pass, so -500 in the field turns an add button into a removal of 500.
  if (!number || *number == 0) return std::nullopt;
  return number;
}

// Clearing adds the negated balance, so it takes the same path as adding and sends the same event.
void TestAddItemsLayer::clearGold() { changeGold(-pets().wallet().getGold()); }

// One change moves no more than the server's limit: a larger balance goes in several, each once the last is answered.
void TestAddItemsLayer::clearDiamonds() {
  const int64_t balance = pets().wallet().getDiamond();
  if (balance <= 0) return;
  // The balance is read afresh on every call. Starting from two and a half times the limit, the
  // requests take the limit, the limit again and then the remaining half.
  const SendResult sent = pets().diamonds().requestChangeDiamond(
      {.actId = kDebugAddDiamond, .chgValue = -std::min(balance, kLargestDiamondChange)});
  // Stays false when the request was not sent, as no answer would come to continue from, and for
  // the last part, which needs no successor.
  clearing_ = sent && balance > kLargestDiamondChange;
}

void TestAddItemsLayer::clearTrial() { pets().wallet().addTrial(-pets().wallet().getTrial()); }

void TestAddItemsLayer::addGold() {
  if (const auto amount = quantity()) changeGold(*amount);
}

void TestAddItemsLayer::addDiamonds() {
  if (const auto amount = quantity()) requestDiamonds(*amount);
}

void TestAddItemsLayer::addTrial() {
  if (const auto amount = quantity()) pets().wallet().addTrial(*amount);
}

void TestAddItemsLayer::changeGold(double change) {
  Wallet& wallet = pets().wallet();
  wallet.addGold(change);
  // The event carries the new balance, not the change, so it has to follow addGold().
  sendMsg(EVENT_RES_CHANGE, {wallet.getGold()});
}

// The server's own limit, told here, since its refusal would read as a network failure.
void TestAddItemsLayer::requestDiamonds(double change) {
  // Fractions are turned away before the conversion to int64_t below, so 2.5 gives a toast and no
  // request.
  if (std::trunc(change) != change) return showToast("钻石数量须为整数");
  // The size is compared as a double, before the conversion, so a huge number never reaches the
  // integer type. A change of exactly the limit is still allowed, in either direction.
  if (std::abs(change) > kLargestChange) {
    return showToast(fmt::format("钻石数量超出上限，一次最多增减{}", kLargestDiamondChange));
  }
  if (change == 0) return;
  pets().diamonds().requestChangeDiamond({.actId = kDebugAddDiamond, .chgValue = wholeOf<int64_t>(change)});
}

void TestAddItemsLayer::addPet() {
  const std::optional<double> level = parseNumber(petLevel_->text());
  const int maxLevel = pets().tables().getMaxPetLevel();
  // The empty case is tested first, which makes the later dereferences valid. Whole levels from 1
  // up to and including the maximum pass; 0, 1.5 or plain text end the press without a message.
  if (!level || std::trunc(*level) != *level || *level < 1 || *level > maxLevel) return;
  Roster& roster = pets().roster();
  // The free seat is checked before a pet is made, so a full roster leaves nothing to undo.
  if (!roster.isCanGetPet()) {
    printInfo("宠物室满了！不能再加了");
    return;
  }
  const PetPtr pet = roster.getPet(wholeOf<int>(*level));
  if (!pet) return;
  // The pet is flagged as obtained before the event goes out, so listeners find the roster already
  // changed.
  roster.setPetGotFlag(pet, "调试");
  sendMsg(EVENT_ADD_PET);
}

}  // namespace lumora
