/*
 * Keeps the player's wallet binding, device identity and ID card notes, and passes the game
 * server's pushes on to the profile. The binding starts from the saved copy that init loads. An
 * answer from the server replaces it field by field, and a binding that the native side reports as
 * finished is entered at once and then checked by a forced refetch. Calls in flight are counted,
 * so that an unforced request does nothing while one is running or after one has succeeded. Both
 * the answer and the finished binding end in an event, which goes out on failure too.
 */
#include "app/models/user/UserManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/SocketMessages.h"
#include "app/models/Managers.h"
#include "app/models/ModelUi.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// The platform needs a moment before it reports a new binding.
constexpr double kRefetchDelay = 1;

struct Certification {
  int64_t pid = 0;
  std::string idCard;

  static void fields(auto& self, auto&& field) {
    field("pid", self.pid);
    field("idCard", self.idCard);
  }
};

constexpr Key<BrelBindInfo> kBrelBindInfo{"kBrelBindInfo"};
constexpr Key<std::vector<Certification>> kCertifications{"kCertifications"};

Json parseOrNull(std::string_view text) { return Json::parse(text).value_or(nullptr); }

/// A field that the reply leaves out empties the value; one that is nonsense leaves it alone.
template <class T>
void replaceField(T& value, const Json& field) {
  if (!readJson(field, value) && field.isNull()) value = {};
}

// A number sent as text is parsed first, so that "2" and 2 give the same wallet.
std::optional<BrelWallet> walletOf(const Json& numberOrText) {
  const auto text = numberOrText.string();
  return fromJson<BrelWallet>(text ? toJson(parseNumber(*text)) : numberOrText);
}

}  // namespace

UserManager& Managers::getUserManager() { return getManager<UserManager>(); }

UserManager::UserManager() : profile_(std::make_unique<UserProfile>(accountValues_)) {}

UserManager::~UserManager() = default;

void UserManager::initPublishListener() {
  // Without this a second call would subscribe each handler again, and every push would be handled
  // twice.
  clearPublishListener();
  const auto subscribe = [this](std::string_view name, void (UserProfile::*handler)(const Json&)) {
    publisherArr_.push_back(std::make_unique<PublishBase>(
        [this, handler](PublishBase& push) { (profile_.get()->*handler)(push.getResponseModel()); },
        std::string(name)));
  };
  subscribe(ON_USER_SYSTEM_INFO, &UserProfile::onPublishUserSystemInfo);
  subscribe(ON_USER_ICON_CHANGE, &UserProfile::onPublishUserIconChange);
  subscribe(ON_USER_INFO, &UserProfile::onPublishUserInfo);
}

void UserManager::init() {
  ManagerBase::init();
  regMsg(
      this, [this](const CashBindFinished& event) { handleCashBindFinish(event.code, event.data); },
      EVENT_MIDDLE_CASH_BIND_FINISHED);
  if (const auto areas = runtime().files.read("json/AreaConfigs.json")) readJson(parseOrNull(*areas), areaConfigs_);
  // The saved binding serves until the first answer. It does not count as fetched, so an unforced
  // request still goes out.
  brelBind_ = getValue(kBrelBindInfo);
}

bool UserManager::getBrelBoolSupportPayMethod(BrelWallet wallet) const {
  // An entry that walletOf cannot read becomes an empty optional, which never equals the wanted
  // wallet and so is passed over.
  return std::ranges::count(brelBind_.payMethod, std::optional(wallet), walletOf) > 0;
}

std::string UserManager::getBrelDescInfo() const { return brelDesc_.value_or("提现到账需要1-3个工作日。"); }

const BrelDeviceInfo& UserManager::getBrelDeviceInfo() {
  // Whatever the native side returns is kept, even a text that is no JSON, so a poor answer is not
  // asked for again.
  if (!brelDevice_) brelDevice_ = fromJsonOr<BrelDeviceInfo>(parseOrNull(gAppMiddleMgr->cash_brelGetDeviceInfo()));
  return *brelDevice_;
}

void UserManager::requestBrelCashInfo(bool force) {
  if (getBrelInfoBoolRequest() && !force) return;
  const Json::Object params{{"app_id", runtime().settings.text("cashoutAppId")}, {"force", force ? 1 : 0}};
  const auto onAnswer = [this](const Answer<Json>& answer) { responseBrelCashInfo(answer); };
  // Only a call that was accepted is counted, because responseBrelCashInfo takes one off for each
  // answer.
  if (callServer<Json>(*this, "getBrlWithdrawData", params, onAnswer)) ++cashInfoRequests_;
}

void UserManager::responseBrelCashInfo(const Answer<Json>& answer) {
  // Comes before the check of the code, so that a failed answer also lets the next unforced
  // request through.
  --cashInfoRequests_;
  if (answer.ok()) {
    cashInfoFetched_ = true;
    replaceField(brelDesc_, answer.data["pay_title"]);
    // Walks the same field list that saves the binding, so a field added to BrelBindInfo is taken
    // over here too. The reply spells one name differently: alipay_nick_name is read into what is
    // saved as alipay_nickname.
    BrelBindInfo::fields(brelBind_, [&](std::string_view name, auto&& value) {
      replaceField(value, answer.data[name == "alipay_nickname" ? "alipay_nick_name" : name]);
    });
    setValue(kBrelBindInfo, brelBind_);
  }
  sendMsg(EVENT_RESPONSE_BREL_CASH_INFO, {answer.code});
}

void UserManager::handleCashBindFinish(int code, const std::string& data) {
  const Json json = parseOrNull(data);
  const BrelBindResult result{walletOf(json["way"]), fromJsonOr<WireText>(json["str"]),
                              fromJsonOr<WireText>(json["error"])};
  // A success code without a readable wallet is treated as a failure and ends in the toast.
  if (code == kNativeSuccess && result.way) {
    if (result.way == kBrelAuthWX) {
      // Changed in memory only. The saved copy follows when the refetch below is answered.
      brelBind_.isBindWx = 1;
      brelBind_.wxNickname = result.str;
    } else if (result.way == kBrelAuthZFB) {
      brelBind_.isBindAliPay = 1;
      brelBind_.alipayNickname = result.str;
    }
    // Forced, since an earlier fetch in this run would otherwise turn the request into nothing.
    runtime().scheduler.after(*this, kRefetchDelay, [this] { requestBrelCashInfo(/*force=*/true); });
  } else {
    addToast(fmt::format("绑定失败:code=({}){}", result.error, result.str));
  }
  sendMsg(EVENT_RESPONSE_BREL_BIND_INFO, {code, result});
}

void UserManager::certificationBindUid(const std::string& idCard) {
  if (idCard.empty()) return;
  auto entries = getValue(kCertifications);
  // The same card noted twice gives two entries, which changes nothing for getIsCertification: one
  // match is enough there.
  entries.push_back({getValue(kPid), idCard});
  setValue(kCertifications, entries);
}

bool UserManager::getIsCertification() const {
  // The list can hold entries of several accounts, and only those of the present pid count.
  return std::ranges::any_of(getValue(kCertifications), [pid = getValue(kPid)](const Certification& entry) {
    return entry.pid == pid && !entry.idCard.empty();
  });
}

}  // namespace lumora
