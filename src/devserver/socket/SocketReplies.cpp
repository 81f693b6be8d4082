/*
 * Answers game-server requests from a fixed table that maps each message name to a function.
 * standInReply looks the name up and passes the request on; the function builds a record, which
 * ok() completes with the success code. Most of the functions ignore the request, and only the
 * profile replies read it, to give back the player's id. Nothing is remembered between calls, so
 * the same request gets the same answer.
 */
#include "devserver/socket/SocketReplies.h"

#include <functional>
#include <map>
#include <string>

namespace lumora::devserver {
namespace {

constexpr int kOk = 200;
constexpr int kUnknown = 404;
/// The stand-in's player, when a request names none.
constexpr int64_t kPlayer = 10001;

// Sets the code last, so it wins over a "code" among the members.
Json ok(Json::Object members = {}) {
  members["code"] = Json(double{kOk});
  return Json(std::move(members));
}

// "uid" goes before "pid", and kPlayer stands in for both: a request with uid 7 and pid 9 gives 7,
// one with only pid 9 gives 9, an empty one 10001.
Json uidOf(const Json& request) {
  const auto uid = request["uid"].integer();
  const auto pid = request["pid"].integer();
  return Json(static_cast<double>(uid.value_or(pid.value_or(kPlayer))));
}

Json profile(const Json& request) {
  return ok({{"uid", uidOf(request)},
             {"nickname", Json("stand-in")},
             {"sex", Json(1.0)},
             {"lv", Json(1.0)},
             {"exp", Json(0.0)},
             {"maxExp", Json(100.0)},
             {"gold", Json(0.0)},
             {"maxLv", Json(1.0)}});
}

Json noItems(const Json&) { return ok({{"items", Json(Json::Array{})}}); }
Json plain(const Json&) { return ok(); }

using Reply = std::function<Json(const Json& request)>;

// The table is built on the first call, which the language makes safe across threads, and is const
// from then on. The transparent std::less<> lets find() take a string_view without building a
// string.
const std::map<std::string, Reply, std::less<>>& replies() {
  static const std::map<std::string, Reply, std::less<>> table{
      {"usr_auth_token", plain},
      {"user_self_info",
       [](const Json& request) {
         // The player's own record is the common profile with one more field.
         Json reply = profile(request);
         reply.set("registerVersion", Json("1.0.0"));
         return reply;
       }},
      {"user_info", profile},
      {"user_setting_password", plain},
      {"user_setting_info", plain},
      {"user_cross_day", plain},
      {"user_sms_verification_code", plain},
      {"user_sms_submit_verification_code", plain},
      {"user_day_statement_get_info", plain},
      {"advertisement_get_info_229",
       [](const Json&) {
         return ok({{"reliefs", Json(0.0)}});
       }},
      {"shopping_buy_goods", noItems},
      {"shopping_get_free_package_award", noItems},
      {"shopping_rebate_get_info",
       [](const Json&) {
         return ok({{"buffTimes", Json(1.0)}, {"buffTimestamp", Json(0.0)}});
       }},
      {"pemo_qianyi_get_info",
       [](const Json&) {
         return ok({{"match", Json(0.0)}, {"didAward", Json(0.0)}});
       }},
      {"pemo_qianyi_get_award", noItems},
  };
  return table;
}

}  // namespace

Json standInReply(std::string_view name, const Json& request) {
  const auto found = replies().find(name);
  // An unknown name is an ordinary record with a code, not an exception, so the caller can send it
  // like any other.
  if (found == replies().end()) return Json(Json::Object{{"code", Json(double{kUnknown})}});
  return found->second(request);
}

}  // namespace lumora::devserver
