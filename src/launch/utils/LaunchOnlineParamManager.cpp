/*
 * Asks the parameter server for what has changed since a given time and keeps the answer in
 * memory. A reply replaces the kept value whole, but does not touch the store: only saveParams
 * writes the time there, and until it is called the next start() asks from the same time again.
 */
#include "launch/utils/LaunchOnlineParamManager.h"

#include "common/LaunchState.h"
#include "launch/LaunchManager.h"
#include "launch/network/ParameterServer.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {
namespace {

constexpr int kNothingNew = 201;

}  // namespace

void LaunchOnlineParamManager::start() {
  requestOnlineConfig(gLaunchMgr->getUserDefaultManager().getValueForKey(kLuanchOnlineTime));
}

void LaunchOnlineParamManager::requestOnlineConfig(int64_t time) {
  print_launch("----> LaunchOnlineParamManager:requestOnlineConfig");
  askParameterServer(*this, fmt::format("/client_parameter?type={}&time={}", getOSPlatformType(), time),
                     [this, time](const Json& reply) { responseOnlineConfig(reply, time); });
}

void LaunchOnlineParamManager::saveParams(int64_t time, Json params) {
  params_ = {std::move(params), time};
  gLaunchMgr->getUserDefaultManager().setValueForKey(kLuanchOnlineTime, time);
}

void LaunchOnlineParamManager::responseOnlineConfig(const Json& reply, int64_t requestedTime) {
  print_launch("在线参数response:{}", reply.dump());
  print_launch("<---- LaunchOnlineParamManager:responseOnlineConfig");
  const int64_t time = reply["time"].integer().value_or(requestedTime);
  // Cleared first, so a failed reply leaves neither parameters nor a time. Code 201 leaves the
  // parameters null but sets the time, which tells it apart from a failure.
  params_ = {};
  if (reply["code"] == kAnswerGood) params_ = {reply["params"].members(), time};
  if (reply["code"] == kNothingNew) params_.time = time;
}

}  // namespace lumora::launch
