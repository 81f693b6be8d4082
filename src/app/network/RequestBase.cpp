/*
 * Takes one request from its reply to its callback and reports what went wrong. HTTP replies enter
 * at handleResponse; socket records are first reshaped into a Reply and then go the same way. The
 * code and data are stored before the callback runs, since it reads them from the request itself.
 */
#include "app/network/RequestBase.h"

#include <map>

#include "app/utils/Hooks.h"
#include "app/utils/Logging.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// A smaller `svrTp` is not a time.
constexpr int64_t kLeastServerTime = 100'000'000;
constexpr double kDebugToastSeconds = 5;

// Read only by explainToDeveloper, so a code absent here changes nothing for the player.
const std::map<int, std::string_view>& knownFailures() {
  static const std::map<int, std::string_view> failures{
      {77, "没有找到指定的玩家"},
      {94, "消耗的资源不足"},
      {100, "今日已经签到"},
      {102, "数据异常用户，限制登录"},
      {103, "后端级别比前端高，同步失败"},
      {153, "领取等级突破奖励时，宠物等级不大于最高等级"},
      {300, "网络状态异常"},
      {301, "重复购买"},
      {302, "基金未购买"},
      {303, "重复领取"},
      {304, "登录累计不够"},
      {401, "抽奖次数不够"},
      {402, "累计消耗未选择到分组权重"},
      {403, "获得到的分组权重索引不匹配配置"},
      {404, "分组权重匹配不到奖励数据"},
      {405, "广告增加免费抽奖次数用完"},
      {501, "骰子不够"},
      {502, "当前索引格子类型不存在配置中"},
      {503, "为实现cell的事件函数逻辑"},
      {504, "看广告增加骰子次数不够"},
      {505, "猜拳结果错误"},
      {601, "今天已经领取过签到奖励"},
      {701, "累计天数不够"},
      {702, "冷却时间未过完"},
      {703, "请求新订单错误"},
      {704, "请求新订单msg不为success"},
      {705, "终身已提取"},
      {715, "提现功能-邀请等级好友不够"},
      {940, "天降宝箱次数超过区间等级累计数"},
      {941, "天降宝箱当前存在超过最大限制"},
  };
  return failures;
}

void explainToDeveloper(const std::string& name, int code) {
  const auto known = knownFailures().find(code);
  // An unlisted code is only logged, without a toast.
  if (known == knownFailures().end())
    return print_http("{} answered {}: add that code to the known failures", name, code);
  const std::string text = fmt::format("调试错误码 {}({}) {}", name, code, known->second);
  print_http("{}", text);
  if (getValue(kIsShowDebugToast)) gHooks->app->addToastFor(text, kDebugToastSeconds);
}

}  // namespace

RequestBase::RequestBase(Json requestModel, Callback callback, std::string name, LostReply lostReply)
    : name_(std::move(name)),
      requestModel_(std::move(requestModel)),
      callback_(std::move(callback)),
      lostReply_(lostReply) {}

void RequestBase::handleResponse(const Reply& reply) {
  code_ = reply.code();
  responseModel_ = reply.D;
  // An absent time compares as less than the limit, so it is never dereferenced. Syncing comes
  // before the callback so that requests sent from inside it are stamped with the new time.
  if (const auto time = responseModel_["svrTp"].integer(); time > kLeastServerTime) ZyTime::SynTime(*time);
  if (callback_) runtime().errors.guard([this] { callback_(*this); });
  // Runs even when there is no callback.
  if (!ok()) reportFailure();
}

void RequestBase::handleSocketResponse(const Json& record) {
  Reply reply;
  reply.D = record;
  // A record without an integer code keeps the Reply's default result.
  if (const auto code = record["code"].integer())
    reply.E = *code == NetCode::OK ? Reply::kSuccess : static_cast<int>(*code);
  handleResponse(reply);
}

void RequestBase::reportFailure() const {
  if (!runtime().kIsRelease) explainToDeveloper(name_, code_);
  // A lost reply ends in this branch and never reaches the error log, even when the toast is held
  // back.
  if (code_ == Reply::kTransportFailure) {
    if (lostReply_ == LostReply::kTold) gHooks->app->addToastById(ToastId::kNetworkRetry);
  } else if (name_ != "ht" && gParamsManager->isNetErrorLogOpen()) {
    // For example, "getData errcode = 501".
    gHooks->models->stLENetworkError(fmt::format("{} errcode = {}", name_, code_));
  }
}

}  // namespace lumora
