/*
 * Slides the menu in and out behind the cat's button and keeps its badges and the cat's mood in
 * step with the unread counts. menuOpen_ and hasUnread_ are the shared state: setOpen() changes
 * the first, reloadRedPoint() the second, and playCatClip() chooses clips from both. The
 * constructor makes the badges before it hooks up the entries, because their handlers reload the
 * counts.
 */
#include "app/views/home/frame/SideMenu.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Cashout.h"
#include "app/models/pet/social/Invitations.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/account/HelpAlertLayer.h"
#include "app/views/alert/account/SettingAlertLayer.h"
#include "app/views/alert/cashout/LjbAlertLayer.h"
#include "app/views/alert/sign/SignNewAlertLayer.h"
#include "app/views/alert/social/MailAlertLayer.h"
#include "app/views/alert/social/ShareAlertLayer.h"
#include "app/views/alert/social/TaskAlertLayer.h"
#include "app/views/home/frame/TallScreen.h"
#include "app/views/public/RedPointNode.h"
#include "base/Runtime.h"
#include "engine/action/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr Key<bool> kMenuShowed{"kMenuShowed"};
constexpr Key<bool> kMailUnreadFlg{"kMailUnreadFlg"};

constexpr int kMenuLevel = 3;
constexpr int kChannelWithoutService = 25;
constexpr float kClosedX = 5;
constexpr float kOpenX = 186;
constexpr std::array<std::string_view, 2> kCalmClips{"wuhongdian1", "wuhongdian2"};

PetManager& pets() { return gMgr->getPetManager(); }

struct CountedEntry {
  std::string_view button;
  int (*unread)();
};

// The order is shared with entryBadges_: a badge belongs to the entry at the same index. The
// lambdas capture nothing and so become plain function pointers, which ask the managers anew at
// each reload.
constexpr std::array<CountedEntry, 4> kCountedEntries{{
    {"btnSign", [] { return gMgr->getSignManager().getSignUnreadNum(); }},
    {"btnMail", [] { return pets().mailbox().getMailUnreadNum(); }},
    {"btnTask", [] { return gMgr->getAdManager().tasks().getTaskUnreadNum(); }},
    {"btnShare", [] { return pets().invitations().getShareUnreadNum(); }},
}};

}  // namespace

SideMenu::SideMenu(Node& btnMenu) : Mediator(btnMenu), cat_(&view<Skeleton>(btnMenu, "nodeSpine")) {
  cat_->play(kCalmClips.front());
  cat_->setCompleteCallback([cat = cat_](std::string_view clip) {
    // Only a calm clip is followed by a random calm one. The clips for unread items are not in the
    // list, so the idle clip queued behind them is left to play.
    if (std::ranges::count(kCalmClips, clip) > 0) cat->play(runtime().random.pick(kCalmClips));
  });
  totalBadge_ = part("nodeRed").add<RedPointNode>(0);
  std::ranges::transform(kCountedEntries, entryBadges_.begin(), [this](const CountedEntry& entry) {
    return view(part(entry.button), "nodeRed").add<RedPointNode>(0);
  });

  avoidNotch(btnMenu);
  setVisible(pets().roster().getTopPetLevel() >= kMenuLevel);
  setClickHandler(dynamic_cast<Button&>(btnMenu), [this] {
    gZySTMgr->stLEHomeButtonClicked("悬浮猫咪");
    setOpen(!menuOpen_);
  });
  initEntries();
  dropMissingEntries();
  reloadSignQiPao();
}

Node& SideMenu::part(std::string_view name) const { return view(*getComponent(), name); }

void SideMenu::initEntries() {
  const auto entry = [this](std::string_view button, std::string_view label, auto open) {
    setClickHandler(*getComponent(), button, [label, open] {
      gZySTMgr->stLEHomeButtonClicked(label);
      open();
    });
  };
  entry("btnMail", "邮件", [this] {
    setTodayValue(kMailUnreadFlg, true);
    reloadRedPoint();
    showMailAlert();
  });
  entry("btnTask", "任务", [this] {
    reloadRedPoint();
    showTaskAlert();
  });
  entry("btnSign", "签到", [] { showSignAlertLayer(); });
  entry("btnShare", "分享", [] { showShareAlert(); });
  entry("btnSetting", "设置", [] { showSettingAlert(); });
  entry("btnHelp", "规则", [] { showHelpAlert(); });
  entry("btnCall", "客服", [] { gAppMiddleMgr->device_callService(0, ""); });
  // Does not go through entry(), so no click is reported from here.
  setClickHandler(*getComponent(), "btnLjb", [] { showLjbAlert(); });
}

void SideMenu::dropMissingEntries() {
  // Each entry moves up one place into the gap left by the tasks. btnCall has to move first, while
  // btnMail still stands at its old place; the other way round, both would end up where btnTask
  // was. For the same reason this may run only once per menu.
  if (!gParamsManager->isRdOpen()) {
    part("btnCall").setPosition(part("btnMail").position());
    part("btnMail").setPosition(part("btnTask").position());
    part("btnTask").setVisible(false);
  }
  part("btnCall").setVisible(gAppMiddleMgr->device_getChannelId() != kChannelWithoutService);
}

void SideMenu::hideMenu() {
  // Without the check, hiding a closed menu would replay the cat's clip and the slide.
  if (menuOpen_) setOpen(false);
}

void SideMenu::didGetNewPet(int level) {
  if (level < kMenuLevel) return;
  setVisible(true);
  // The menu opens by itself only the first time a pet of level 3 or above arrives. The stored
  // flag keeps later pets from opening it again.
  if (getValue(kMenuShowed)) return;
  setValue(kMenuShowed, true);
  setOpen(true);
}

void SideMenu::setOpen(bool open) {
  // Set first, because playCatClip() and reloadRedPoint() both read it.
  menuOpen_ = open;
  if (hasUnread_) playCatClip();
  reloadRedPoint();
  part("btnLjb").setVisible(pets().cashout().isNeedShowLjb());

  Node& button = *getComponent();
  // Drops a slide that is still under way, so that two moves do not pull at the button. The target
  // is absolute, so a slide cut off halfway still ends at 186 or 5.
  button.stopAllActions();
  button.runAction(act::moveTo(open ? 0.1 : 0.2, {open ? kOpenX : kClosedX, button.position().y}));
}

void SideMenu::playCatClip() {
  if (!hasUnread_) return cat_->play(kCalmClips.front());
  cat_->play(menuOpen_ ? "chuxian" : "xiaoshi");
  cat_->queue(menuOpen_ ? "chuxian_idle" : "xiaoshi_idle", true);
}

void SideMenu::reloadRedPoint() {
  int total = 0;
  for (size_t index = 0; index < kCountedEntries.size(); ++index) {
    const int unread = kCountedEntries[index].unread();
    // Counts show on the entries while the menu is open, and as one sum on the cat while it is
    // closed. Unread counts of 2, 0, 1 and 0 give a 3 on the closed menu.
    entryBadges_[index]->showCount(menuOpen_ ? unread : 0);
    total += unread;
  }
  totalBadge_->showCount(menuOpen_ ? 0 : total);
  // The cat changes clips only when unread items first appear or are all gone. A reload that turns
  // 3 into 2 does not restart its clip.
  if (std::exchange(hasUnread_, total > 0) != (total > 0)) playCatClip();
}

void SideMenu::reloadSignQiPao() {
  SignManager& sign = gMgr->getSignManager();
  if (!sign.activity().boolInSignActTime()) return;
  const int signedDays = sign.activity().getSignCount();
  // The bubble promises the reward at once only when one day is signed and today is not. With no
  // day signed, or with the first signed today, it says tomorrow; from two days on it is hidden.
  const bool dueToday = signedDays == 1 && !sign.boolTodayIsSignAction();
  part("Panel_qipao").setVisible(signedDays < 2);
  view<Label>(*getComponent(), "Text_1").setText(dueToday ? "马上签到可领10元" : "明天签到可领10元");
}

}  // namespace lumora
