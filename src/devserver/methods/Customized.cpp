// The handset maker's edition: the privileged sign-in award and the move to the new package.
#include "devserver/CustomizedBundle.h"
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

constexpr int64_t kSignAwardDiamonds = 50;
constexpr int64_t kQianyiAwardDiamonds = 100;
/// The new package's channel: no desktop build has it, so a desktop is always the old edition.
constexpr int64_t kNewPackageChannel = 1001;

Json::Array diamonds(int64_t count) {
  return {Json::Object{{"id", static_cast<int64_t>(ItemId::kDiamond)}, {"count", count}}};
}

/// The player named in the message must be the one of the session.
void checkPlayer(const Call& call) {
  if (call.params.integer("uid") != call.account.pid) throw BadRequest("uid");
}

Reply signInfo(Call& call) {
  checkPlayer(call);
  const bool fromCenter = call.params.all()["enableAward"].boolean().value_or(false);
  return Json::Object{{"resVer", kCustomizedBundleVersion},
                      {"enableAward", fromCenter && !call.account.customized.signAwarded},
                      {"items", diamonds(kSignAwardDiamonds)}};
}

Reply signAward(Call& call) {
  checkPlayer(call);
  if (call.account.customized.signAwarded) return Code::kCustomizedAwardTaken;
  call.account.customized.signAwarded = true;
  call.account.diamond += kSignAwardDiamonds;
  return Json::Object{{"items", diamonds(kSignAwardDiamonds)}, {"diamond", call.account.diamond}};
}

Reply qianyiInfo(Call& call) {
  checkPlayer(call);
  const Json::Object offer{{"items", diamonds(kQianyiAwardDiamonds)},
                           {"tipUpdateMsg", "本版本即将停止运营，请下载新版本继续游戏，进度不会丢失"},
                           {"forceUpdateMsg", "本版本已停止运营，请下载新版本继续游戏"},
                           {"qianyiGetAwardMsg", "欢迎来到新版本，这是为您准备的迁移礼包"},
                           {"qianyiPackage", "com.lumora.farm"},
                           {"qianyiChannel", kNewPackageChannel},
                           {"qianyiName", "萌宠农场"},
                           {"force", false}};
  return Json::Object{{"match", true}, {"didAward", call.account.customized.qianyiAwarded}, {"award", offer}};
}

Reply qianyiAward(Call& call) {
  checkPlayer(call);
  if (call.account.customized.qianyiAwarded) return Code::kAlreadyClaimed;
  call.account.customized.qianyiAwarded = true;
  call.account.diamond += kQianyiAwardDiamonds;
  return Json::Object{{"items", diamonds(kQianyiAwardDiamonds)}, {"diamond", call.account.diamond}};
}

}  // namespace

Methods customizedMethods() {
  return {{"pemo_sign_get_info", signInfo},
          {"pemo_sign_get_award", signAward},
          {"pemo_qianyi_get_info", qianyiInfo},
          {"pemo_qianyi_get_award", qianyiAward}};
}

}  // namespace lumora::devserver
