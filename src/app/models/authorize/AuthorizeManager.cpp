/*
 * Answers questions about the login and passes requests on, either to the simulator or to the
 * native side; isSimulated chooses between them at the time of the call. What concerns guests
 * comes from GuestManager, and the last login type and the mark of an earlier success are kept in
 * the user defaults. The bridge's login events are sent on under the manager's own names, so a
 * simulated login reaches listeners by the same path as a real one.
 */
#include "app/models/authorize/AuthorizeManager.h"

#include <algorithm>

#include "app/models/Managers.h"
#include "app/models/ModelUi.h"
#include "app/models/guest/GuestManager.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

bool isSimulated() { return AuthorizeSimulator::isOpenDebug(); }

// Both events carry the same payload type, so it is handed on unchanged. The listener is
// registered under the owner.
template <class Payload>
void relay(const Owner* owner, Event<Payload> heard, Event<Payload> sent) {
  regMsg(
      owner, [sent](const Payload& payload) { sendMsg(sent, payload); }, heard);
}

}  // namespace

AuthorizeManager& Managers::getAuthorizeManager() { return getManager<AuthorizeManager>(); }

void AuthorizeManager::init() {
  ManagerBase::init();
  // The simulated initialisation starts here; with the simulator closed, its state stays untouched
  // and the getters below ask the native side.
  if (isSimulated()) simulator_.debugInit();
}

void AuthorizeManager::initEventListener() {
  ManagerBase::initEventListener();
  relay(this, EVENT_MIDDLE_AUTH_FINISHED, EVENT_AUTH_FINISHED);
  relay(this, EVENT_MIDDLE_AUTH_SWITCH_ACCOUNT_FINISHED, EVENT_AUTH_SWITCH_ACCOUNT_FINISHED);
  relay(this, EVENT_MIDDLE_AUTH_EXIT, EVENT_AUTH_EXIT);
}

bool AuthorizeManager::getYoukeOpen() const { return gMgr->getGuestManager().isOpen(); }

bool AuthorizeManager::getYoukeShowOpen() const { return getYoukeOpen() && !gMgr->getGuestManager().isLimitLogin(); }

std::string AuthorizeManager::getYoukeType() const { return gMgr->getGuestManager().getType(); }

bool AuthorizeManager::getYoukeEnablePay() const { return gMgr->getGuestManager().getEnablePay(); }

std::vector<int> AuthorizeManager::getAuthorizeTypeList() const {
  auto types = isSimulated() ? AuthorizeSimulator::getDebugAuthorizeTypeList() : gAppMiddleMgr->app_authorizeTypeList();
  const auto guest = std::ranges::find(types, kGuestType);
  // A guest who may not log in must not be offered the choice: {0, 3} becomes {3} when guests are
  // closed or the limit is reached.
  if (guest != types.end() && !getYoukeShowOpen()) types.erase(guest);
  return types;
}

std::vector<int> AuthorizeManager::getNoYoukeAuthorizeTypeList() const {
  auto types = getAuthorizeTypeList();
  std::erase(types, kGuestType);
  return types;
}

int AuthorizeManager::getLastSuccessType() const {
  const int type = getValue(kAuthorizeType);
  // The list has no guest type, so a stored guest login gives kNoType as well. With 3 stored and
  // {0, 5} offered the result is -1.
  return std::ranges::count(getNoYoukeAuthorizeTypeList(), type) > 0 ? type : kNoType;
}

void AuthorizeManager::setLastSuccessType(int type) {
  setValue(kAuthorizeType, type);
  // Types above the guest's set the mark. A later guest login or kNoType does not take it back,
  // which getEnableEnterHomeWhatNotReachable relies on.
  if (type > kGuestType) setDidAuthorizeSuccess(true);
}

bool AuthorizeManager::getDidAuthorizeSuccess() const { return getValue(kAuthorizeDidSuccess); }

void AuthorizeManager::setDidAuthorizeSuccess(bool succeeded) { setValue(kAuthorizeDidSuccess, succeeded); }

bool AuthorizeManager::getEnableEnterHomeWhatNotReachable() const {
  // Guests must be open in either case. A guest at the limit still gets in if a channel login
  // succeeded before; with guests closed, not even that helps.
  return getYoukeOpen() && (getYoukeShowOpen() || getDidAuthorizeSuccess());
}

bool AuthorizeManager::getIniting() const {
  return isSimulated() ? simulator_.state().initing : gAppMiddleMgr->app_isAuthorizeIniting();
}

bool AuthorizeManager::getInitSuccess() const {
  return isSimulated() ? simulator_.state().initSuccess : gAppMiddleMgr->app_isAuthorizeInitSuccess();
}

bool AuthorizeManager::getLogining() const {
  return isSimulated() ? simulator_.state().logining : gAppMiddleMgr->app_isAuthorizeLogining();
}

bool AuthorizeManager::getLoginSuccess() const {
  return isSimulated() ? simulator_.state().loginSuccess : gAppMiddleMgr->app_isAuthorizeLoginSuccess();
}

bool AuthorizeManager::getWaitLogin() const {
  return isSimulated() ? simulator_.state().waitLogin : gAppMiddleMgr->app_isWaitAuthorizeLogin();
}

void AuthorizeManager::authorizeLoginWithType(int type) {
  if (isSimulated()) return simulator_.debugAuthorizeLoginWithType(type);
  gAppMiddleMgr->app_authorizeLoginWithType(type);
}

bool AuthorizeManager::authorizeDidEnterScene(int type) {
  // The simulator is given the types without the guest's, since it may pick the single one by
  // itself.
  if (isSimulated()) return simulator_.debugAuthorizeDidEnterScene(type, getNoYoukeAuthorizeTypeList());
  return gAppMiddleMgr->app_authorizeDidEnterScene(type);
}

bool AuthorizeManager::showLogin() {
  if (!isSimulated()) return gAppMiddleMgr->app_showLogin();
  if (!getNeedAuthorize()) return false;
  // The scene change is left to the scheduler with no delay, and true tells the caller that a
  // login is coming. With no type but the guest's on offer there is nothing to show, hence the
  // false above.
  runtime().scheduler.after(*this, 0, [] { gModelUi->enterAuthorizeScene(); });
  return true;
}

// From here on the calls go to the native side even while the simulator is open.
bool AuthorizeManager::showExit() { return gAppMiddleMgr->app_showExit(); }

bool AuthorizeManager::exit() { return gAppMiddleMgr->app_exit(); }

bool AuthorizeManager::openGameCenter() { return gAppMiddleMgr->customized_openGameCenter(); }

std::string AuthorizeManager::getNickname() const { return gAppMiddleMgr->app_getChannelNickname(); }

std::string AuthorizeManager::getHeadUrl() const { return gAppMiddleMgr->app_getChannelHeadUrl(); }

bool AuthorizeManager::getLaunchFromCenter() const { return gAppMiddleMgr->customized_isLaunchFromCenter(); }

MuteStatus AuthorizeManager::getMuteStatus() const { return gAppMiddleMgr->app_getMuteStatus(); }

}  // namespace lumora
