// The offers of gold and diamonds on the farm, as the player reaches and takes them, for the tables that drive them
// over a bad network and under attack.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/FarmDialogTest.h"
#include "app/views/public/Offers.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

/// The server's diamonds as the player arrives.
constexpr int64_t kBalance = 1000;

/// An offer as the player reaches it on the farm, and what it pays once.
struct DiamondOffer {
  const char* name;
  AdPosition position;
  /// The button that takes the offer, once its dialog is open.
  const char* button;
  bool video = false;
  /// What one taking of the offer changes of the server's diamonds.
  int64_t diamonds = 0;
  bool paysGold = false;
  /// The count and the cool-down of the video, where it has them: the store's good or the frog's task.
  std::optional<int> sub = {};
  /// Whether the reward rests the offer afterwards.
  bool rests = true;
};

void PrintTo(const DiamondOffer& offer, std::ostream* out) { *out << offer.name; }

constexpr DiamondOffer kTenExchanges{.name = "TenExchanges",
                                     .position = kDiamondExgGold,
                                     .button = "pnl2/btnExchange",
                                     .diamonds = -100,
                                     .paysGold = true,
                                     .rests = false};
constexpr DiamondOffer kFreeExchange{
    .name = "FreeExchange", .position = kAdGoldExg1, .button = "pnl1/btnExchange", .video = true, .paysGold = true};
constexpr DiamondOffer kStorePack{.name = "StorePack",
                                  .position = kAdPosDiamondStore,
                                  .button = "good101",
                                  .video = true,
                                  .diamonds = 10,
                                  .sub = 101};
constexpr DiamondOffer kReliefForVideo{.name = "ReliefForVideo",
                                       .position = kAdPosRelieve,
                                       .button = "node_btn_vedio_rwrate/button",
                                       .video = true,
                                       .paysGold = true};
constexpr DiamondOffer kReliefForDiamonds{.name = "ReliefForDiamonds",
                                          .position = kAdPosRelieve,
                                          .button = "node_btn_diamond/button",
                                          .diamonds = -10,
                                          .paysGold = true};
constexpr DiamondOffer kFrog{
    .name = "Frog", .position = kAdPosFrog, .button = "pnlCell1/btnVedio", .video = true, .diamonds = 15, .sub = 1};

/// Reaches the offer that the row names and notes what the player is told meanwhile.
class DiamondOffersTest : public FarmDialogTest {
 protected:
  virtual const DiamondOffer& offer() const = 0;

  /// Arrives on a farm with gold to spare and the server's `kBalance` diamonds; `prepare` sets the rest of the server.
  void arrive(std::function<void(devserver::StandIn&)> prepare = {}) {
    const auto withTheBalance = [prepare = std::move(prepare)](devserver::StandIn& server) {
      server.editAccount([](devserver::Account& account) { account.diamond = kBalance; });
      if (prepare) prepare(server);
    };
    std::vector<PetData> records;
    for (const int level : {20, 20, 9, 9}) records.push_back(pet(level));
    Json save = saveWith(std::move(records));
    save.set("kGold", 1e13);
    play(std::move(save), {.prepareServer = withTheBalance}).wait(2);
    closeDialogs();
  }

  void open() {
    switch (offer().position) {
      case kDiamondExgGold:
      case kAdGoldExg1:
        press("imgAddGold");
        break;
      case kAdPosDiamondStore:
        press("imgAddDiamond");
        break;
      case kAdPosRelieve:
        buyWithoutGold();
        break;
      case kAdPosFrog:
        adPositions().setAdTaskComplete(kAdPosLiaoshi);
        driver().until("frogNode/button", 130);
        driver().wait(2);
        press("frogNode/button");
        break;
      default:
        FAIL();
    }
    driver().wait(0.5);
  }

  /// Notes every toast that shows meanwhile, and whether the store opened to tell of diamonds short.
  void watch(double seconds) {
    constexpr double kLook = 0.1;
    for (double waited = 0; waited < seconds; waited += kLook) {
      driver().wait(kLook);
      if (Node* toasts = driver().find("ToastRootLayer")) note(*toasts);
      if (driver().shows("DiamondStoreAlertLayer/imgTitle2")) shortageShown_ = true;
    }
  }
  void note(Node& node) {
    for (const auto& child : node.children()) {
      if (const auto* label = dynamic_cast<Label*>(child.get()); label && label->name() == "labToast") {
        toasts_.insert(label->text());
      } else {
        note(*child);
      }
    }
  }

  int64_t serverDiamonds() { return driver().server().account().diamond; }
  int64_t serverVideos() { return driver().server().account().videos; }
  int awarded() { return adPositions().getAwardedCountById(offer().position, offer().sub); }
  int64_t restEnd() {
    return offer().position == kAdPosFrog ? adPositions().getTaskCoolEndTime(kAdPosFrog)
                                          : adPositions().getCoolEndTime(offer().position, offer().sub);
  }

  std::set<std::string> toasts_;
  bool shortageShown_ = false;
  int videosWatched_ = 0;
};

}  // namespace
}  // namespace lumora
