// The bridge's operations on the native analytics SDK. The game's own statistics do not pass through here.
#pragma once

#include <string>

#include "common/NativeBridge.h"

namespace lumora {

class AnalyticsOperations : public virtual NativeBridge {
 public:
  void st_beginLogPageView(const std::string& page);
  void st_endLogPageView(const std::string& page);
  void st_event(const std::string& eventId, const std::string& label = "");
  void st_beginEvent(const std::string& eventId, const std::string& label = "");
  void st_endEvent(const std::string& eventId, const std::string& label = "");

  /// A purchase for `cash` cents through the payment channel `source`. `price` is that of one item.
  void st_pay(int cash, int source, int itemId, int amount, int price);
  /// Items bought with game currency, used up, and given as a bonus.
  void st_buy(int itemId, int amount, int price);
  void st_use(int itemId, int amount, int price);
  void st_bonus(int itemId, int amount, int price, int source);

  void st_setUserLevel(int level);
  void st_setUserInfo(const std::string& userId, int sex, int age, const std::string& platform);
  void st_onProfileSignIn(const std::string& first, const std::string& second);

 private:
  void reportItems(std::string_view operation, int itemId, int amount, int price, Json::Object more = {});
};

}  // namespace lumora
