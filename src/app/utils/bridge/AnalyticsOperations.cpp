/*
 * Forwards page views, events, item movements and user data to the native side, each under its
 * method's own name with the arguments as a JSON object. The four item reports go through
 * reportItems, which logs them when unanswered; the others ignore a missing answer. No state is
 * kept between calls, so matching a begin with its end is up to the caller.
 */
#include "app/utils/bridge/AnalyticsOperations.h"

#include "app/utils/Logging.h"

namespace lumora {

void AnalyticsOperations::st_beginLogPageView(const std::string& page) {
  call("st_beginLogPageView", {{"pageName", page}});
}

void AnalyticsOperations::st_endLogPageView(const std::string& page) {
  call("st_endLogPageView", {{"pageName", page}});
}

void AnalyticsOperations::st_event(const std::string& eventId, const std::string& label) {
  call("st_event", {{"eventId", eventId}, {"label", label}});
}

void AnalyticsOperations::st_beginEvent(const std::string& eventId, const std::string& label) {
  call("st_beginEvent", {{"eventId", eventId}, {"label", label}});
}

void AnalyticsOperations::st_endEvent(const std::string& eventId, const std::string& label) {
  call("st_endEvent", {{"eventId", eventId}, {"label", label}});
}

void AnalyticsOperations::st_pay(int cash, int source, int itemId, int amount, int price) {
  reportItems("st_pay", itemId, amount, price, {{"cash", cash}, {"source", source}});
}

void AnalyticsOperations::st_buy(int itemId, int amount, int price) { reportItems("st_buy", itemId, amount, price); }

void AnalyticsOperations::st_use(int itemId, int amount, int price) { reportItems("st_use", itemId, amount, price); }

void AnalyticsOperations::st_bonus(int itemId, int amount, int price, int source) {
  reportItems("st_bonus", itemId, amount, price, {{"source", source}});
}

void AnalyticsOperations::reportItems(std::string_view operation, int itemId, int amount, int price,
                                      Json::Object more) {
  // Adds the shared item keys to the caller's extras; being a by-value parameter, the object can
  // be extended in place. For example, st_bonus(7, 3, 20, 4) sends source 4, itemId 7, amount 3
  // and price 20, not the total of 60.
  more.insert({{"itemId", itemId}, {"amount", amount}, {"price", price}});
  if (!call(operation, more)) print_app("{} {}", operation, Json(more).dump());
}

void AnalyticsOperations::st_setUserLevel(int level) { call("st_setUserLevel", {{"level", level}}); }

void AnalyticsOperations::st_setUserInfo(const std::string& userId, int sex, int age, const std::string& platform) {
  call("st_setUserInfo", {{"userId", userId}, {"sex", sex}, {"age", age}, {"platform", platform}});
}

void AnalyticsOperations::st_onProfileSignIn(const std::string& first, const std::string& second) {
  // The keys tell only the position, so swapped arguments would go unnoticed here.
  call("st_onProfileSignIn", {{"first", first}, {"second", second}});
}

}  // namespace lumora
