// A fixture for the red-diamond, cash-out and sign-in dialogs, which it opens from the real farm.
#pragma once

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/home/FarmTest.h"
#include "devserver/Account.h"
#include "engine/text/Label.h"

namespace lumora {

/// Names a row of a table by its own name.
inline constexpr auto kRowName = [](const auto& info) { return std::string(info.param.name); };

class RedDiamondTest : public FarmTest {
 protected:
  using Account = devserver::Account;

  /// Arrives on a farm of level 12, where the sign-in dialog opens by itself.
  drive::Driver& arrive(
      std::function<void(Account&)> edit = [](Account&) {}, std::string rules = "{}", Json farm = fixture("mid.json")) {
    const auto prepare = [edit, rules](devserver::StandIn& server) {
      server.setOnlineRules(rules);
      server.editAccount(edit);
    };
    start({.farm = std::move(farm), .prepareServer = prepare}).until("SignNewAlertLayer");
    driver().wait(0.5);
    return driver();
  }
  /// Goes on to the idle farm.
  drive::Driver& begin(std::function<void(Account&)> edit = [](Account&) {}) {
    arrive(std::move(edit)).back();
    driver().wait(0.3);
    return driver();
  }

  /// Starts the game again, as a player does after a kill, and closes what greets them on the farm.
  drive::Driver& restartOnTheFarm() {
    driver().restart();
    driver().until("HomeFrameLayer");
    driver().wait(2);
    closeDialogs();
    driver().wait(0.5);
    return driver();
  }

  /// Taps the draw in the sign-in dialog, its send meeting `fault`, which leaves it in doubt; `before` is the account
  /// as it was, and the prizes are counted from there.
  void drawIntoDoubt(const char* fault, Account& before) {
    watch(kLook);
    prizesSeen_.clear();
    before = driver().server().account();
    driver().server().fail("signIn2", fault);
    press("btnDraw");
    watch(2);
    ASSERT_TRUE(pets().doubts().idInDoubt("signIn2"));
  }
  /// What the draw's prize shows of what the server has paid since `before`: red diamonds, or diamonds where those are
  /// off.
  std::string drawPrizeSince(const Account& before) {
    const Account& after = driver().server().account();
    const int64_t red = after.redDiamond - before.redDiamond;
    return red > 0 ? getRmbStr(static_cast<double>(red))
                   : getNumberStr(static_cast<double>(after.diamond - before.diamond));
  }

  /// Back on the farm through the sign-in dialog that a start shows first, noting what shows.
  void backOnTheFarmAfterTheSignIn() {
    driver().until("SignNewAlertLayer");
    watch(3);
    driver().back();
    watch(6);
    closeDialogs();
  }

  static int64_t held() { return pets().wallet().getRedDiamond(); }

  /// Waits `seconds`, noting every toast that shows meanwhile and the prize of every got-items dialog that comes up,
  /// each dialog once however long it stays: a claim's own steps may outlast a toast, and a prize shown twice is a
  /// second dialog. The toasts are those of the whole stack, a newer one pushing an older one up; each is noted in
  /// `toastsShown_` once however long it stays, so that a text told twice shows there twice.
  void watch(double seconds) {
    for (double waited = 0; waited < seconds; waited += kLook) {
      driver().wait(kLook);
      if (Node* toasts = driver().find("ToastRootLayer")) noteToasts(*toasts);
      for (const auto& alert : alertRoot().getAlertArr()) {
        const auto* prize = alert ? dynamic_cast<const GotItemAlertLayer*>(alert.get()) : nullptr;
        // By a handle that dies with its dialog: a new dialog may take the place of one that has gone.
        std::erase_if(dialogsSeen_, [](const Weak<const GotItemAlertLayer>& seen) { return !seen; });
        if (!prize || std::ranges::any_of(dialogsSeen_, [&](const auto& seen) { return seen == prize; })) continue;
        dialogsSeen_.emplace_back(prize);
        const auto* value = dynamic_cast<const Label*>(prize->findDescendant("labValue"));
        prizesSeen_.push_back(value ? value->text() : "");
      }
    }
  }
  void noteToasts(Node& node) {
    for (const auto& child : node.children()) {
      auto* label = dynamic_cast<Label*>(child.get());
      if (!label || label->name() != "labToast") {
        noteToasts(*child);
        continue;
      }
      toastsSeen_.insert(label->text());
      std::erase_if(toastLabels_, [](const Weak<Label>& seen) { return !seen; });
      if (std::ranges::none_of(toastLabels_, [&](const Weak<Label>& seen) { return seen == label; })) {
        toastLabels_.emplace_back(label);
        toastsShown_.push_back(label->text());
      }
    }
  }
  bool toastSeen(const std::string& text) const { return toastsSeen_.contains(text); }
  /// How many toasts of `text` have shown since `toastsShown_` was last cleared.
  int64_t timesShown(const std::string& text) const { return std::ranges::count(toastsShown_, text); }
  static constexpr double kLook = 0.1;
  std::set<std::string> toastsSeen_;
  std::vector<std::string> toastsShown_;
  std::vector<Weak<Label>> toastLabels_;
  std::vector<Weak<const GotItemAlertLayer>> dialogsSeen_;
  std::vector<std::string> prizesSeen_;

  /// The wheel's slot that lies nearest to where the pointer shows, by the nodes on the screen.
  std::string slotPointedAt(int slots) {
    const Node& pointer = driver().node("btnDraw");
    const Vec2 tip = pointer.toWorld(pointer.contentSize().center() + Vec2{0, 180});
    std::map<float, std::string> byDistance;
    for (int number = 1; number <= slots; ++number) {
      const std::string slot = "nodeCenter/node" + std::to_string(number);
      const Vec2 place = driver().node(slot).worldPosition();
      byDistance[std::hypot(place.x - tip.x, place.y - tip.y)] = slot;
    }
    return byDistance.begin()->second;
  }
};

}  // namespace lumora
