/*
 * Drives the invitation dialog: its tabs, the entry of an inviter's code and the sharing of the
 * player's own. What it shows is read from the invitations model; requests go out from here, and
 * their answers come back as events that reload the view or free the copy button. initTabs() has
 * to run before the first tabOnClicked() and reloadView(), which use the lists and the red point
 * it creates. The reward and friend lists load their own data when their tab is opened.
 */
#include "app/views/alert/social/ShareAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/save/SaveKeys.h"
#include "app/models/st/STManager.h"
#include "app/uikit/EditBoxHelper.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/social/ShareAwardNode.h"
#include "app/views/alert/social/ShareFriendNode.h"
#include "app/views/alert/social/SocialTexts.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/RedPointNode.h"
#include "base/Text.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

/// Only a newcomer can name an inviter.
constexpr int64_t kEntrySeconds = 48 * kSecondsPerHour;
constexpr int kEntryLevelLimit = 20;
// About 70% of the full 255.
constexpr int kIdleTabOpacity = 178;

Invitations& invitations() { return gMgr->getPetManager().invitations(); }

// Before the first answer this is a blank record, whose empty code shows as dashes and cannot be
// shared.
InviteInfo inviteInfo() { return invitations().getInviteInfoData().value_or(InviteInfo{}); }

int topLevel() { return gMgr->getPetManager().roster().getTopPetLevel(); }

// The 48 hours are 172,800 seconds. While the registration time is unknown, the present stands in
// for it, so the deadline moves along and stays ahead.
int64_t entryDeadline() {
  return gMgr->getLoginManager().getRegisterTime().value_or(ZyTime::GetCurrentTime()) + kEntrySeconds;
}

// The tab's number ends the node's name, as in btnTab2 for kAwardTab, so the order of the Tab
// values has to match the layout.
Node& ofTab(const Node& root, const std::string& name, int tab) { return view(root, name + std::to_string(tab)); }

}  // namespace

void ShareAlertLayer::init() {
  setLayout("ccs/app/alert/layer_share_alert");
  setCloseButton();
  btnCopy_ = setClickHandler(*this, "btnCopy", [this] { copyOnClicked(); });
  initTabs();
  initCodeEntry();
  // `tab_` starts as kNoTab, so this call is not dropped as a repeat.
  tabOnClicked(kCodeTab);
  reloadView();
}

void ShareAlertLayer::initTabs() {
  for (const Tab tab : {kCodeTab, kAwardTab, kFriendTab}) {
    setClickHandler(*this, "btnTab" + std::to_string(tab), [this, tab] { tabOnClicked(tab); });
  }
  lists_[kAwardTab] = ofTab(*this, "panel", kAwardTab).add<ShareAwardNode>();
  lists_[kFriendTab] = ofTab(*this, "panel", kFriendTab).add<ShareFriendNode>();
  redPoint_ = view(*this, "nodeRed").add<RedPointNode>(0);
}

void ShareAlertLayer::initCodeEntry() {
  editBox_ = EditBoxHelper::addField(view(*this, "panelInviter"), "editBox",
                                     {.textColor = Color::rgb(0x8B5B11),
                                      .fontSize = 30,
                                      .placeHolder = "填写邀请您的人的邀请码",
                                      .placeHolderColor = Color::rgb(0xB89868),
                                      .placeHolderFontSize = 25,
                                      .maxLength = 20});
  setClickHandler(*this, "btnOk", [this] { okOnClicked(); }, {.sound = "click3"});
}

void ShareAlertLayer::onEnterTransitionFinish() {
  const auto reload = [this] { reloadView(); };
  regMsg(this, reload, EVENT_RESPONSE_GET_INVITE_DATA);
  regMsg(this, reload, EVENT_RESPONSE_REC_INVITE_ACHIEVE);
  regMsg(this, reload, EVENT_RESPONSE_SET_PARENT_CODE);
  // The answer itself is not looked at: a failed share frees the button too.
  regMsg(
      this, [this] { btnCopy_->setEnabled(true); }, EVENT_RESPONSE_SHARE_LINK);

  // Asked after the handlers are registered, so that the answer finds them in place.
  if (!invitations().getInviteInfoData() || invitations().isInvitationInDoubt()) invitations().requestGetInviteData();
  if (!getTodayValue(petkey::kShareAlertOpened)) setTodayValue(petkey::kShareAlertOpened, true);
}

void ShareAlertLayer::close() {
  sendMsg(EVENT_REFRESH_REDPOINT);
  hide();
}

void ShareAlertLayer::reloadView() {
  const InviteInfo info = inviteInfo();
  view<Label>(*this, "labMyCode").setText(info.code.empty() ? "----" : info.code);
  redPoint_->showCount(invitations().getInviteAchieveAwardNum());
  reloadInviter(info.parentPid);
}

void ShareAlertLayer::reloadInviter(int64_t inviter) {
  const int64_t deadline = entryDeadline();
  // An account registered 47 hours ago has one hour left, which the countdown below shows; an
  // inviter already named closes the entry whatever the time.
  const bool open = inviter == 0 && ZyTime::GetCurrentTime() < deadline && topLevel() < kEntryLevelLimit;
  view(*this, "nodeEntry").setVisible(open);

  auto& labInviter = view<Label>(*this, "labInviter");
  labInviter.setVisible(!open);
  labInviter.setText(inviter != 0 ? "邀请我的人的账号：" + std::to_string(inviter) : "已经不能填写邀请码");

  auto& labRemTime = view<Label>(*this, "labRemTime");
  if (!open) return stopCountdown(labRemTime);
  startCountdown(labRemTime, deadline, {.prefix = "填写倒计时：", .onEnd = [this] { reloadView(); }});
}

void ShareAlertLayer::tabOnClicked(Tab tab) {
  // std::exchange stores the new tab and returns the old one, so a tap on the open tab ends here
  // and its list is not reloaded.
  if (std::exchange(tab_, tab) == tab) return;
  for (const Tab other : {kCodeTab, kAwardTab, kFriendTab}) {
    const Node& button = ofTab(*this, "btnTab", other);
    view(button, "imgOn").setVisible(other == tab);
    view(button, "imgTab").setOpacity(other == tab ? 255 : kIdleTabOpacity);
    ofTab(*this, "panel", other).setVisible(other == tab);
  }
  // The code tab has no list; without this test operator[] would add an empty entry for it.
  if (lists_.contains(tab)) lists_[tab]->reloadView();
}

void ShareAlertLayer::okOnClicked() {
  const InviteInfo info = inviteInfo();
  if (info.parentPid != 0) return;
  if (ZyTime::GetCurrentTime() > entryDeadline() || topLevel() > kEntryLevelLimit) {
    return showToast("您已经超过了填写邀请码的限制");
  }
  const std::string code(trim(editBox_->text()));
  if (const auto refusal = inviteCodeRefusal(code, info.code)) return showToast(std::string(*refusal));
  invitations().requestSetParentCode(code);
}

void ShareAlertLayer::copyOnClicked() {
  const std::string code = inviteInfo().code;
  if (code.empty()) return;
  gZySTMgr->stLEShareGameAlertClicked(topLevel());
  // Switched off before the request, so that even an immediate answer comes after it and can turn
  // the button on again.
  btnCopy_->setEnabled(false);
  invitations().requestShareLink(code);
}

// Only the first road builds the dialog above; the other shows a configured alert, its id picked
// by the app's name.
void showShareAlert() {
  if (gParamsManager->isRdOpen()) {
    showAlert<ShareAlertLayer>();
  } else {
    alertRoot().addAlertLayerWithConfig(app->gAppName() == "kivo" ? AlertId::kShareGameKIVO : AlertId::kShareGame);
  }
}

}  // namespace lumora
