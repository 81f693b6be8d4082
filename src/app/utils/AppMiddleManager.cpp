/*
 * Takes in what the native side reports and passes it on. The constructor makes this object the
 * launch state's event entry, which parses a text and routes it after a delay, while handleEvent()
 * picks a callback function by its key. Texts are masked before these two write them to the log.
 */
#include "app/utils/AppMiddleManager.h"

#include "app/utils/Logging.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/bridge/CallbackRouting.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"

namespace lumora {

AppMiddleManager::AppMiddleManager() {
  gLaunch->eventEntry = whileAlive([this](std::string_view text) {
    const CallbackLine line(text);
    print_app("Event_callBack {}", line.masked());
    // The closure holds its own copy of the parsed line, because the local one is gone when the
    // delay ends.
    runtime().scheduler.after(*this, kCallbackDelay, [line] { routeCallback(line); });
  });
  registerScriptHandler();
}

void AppMiddleManager::handleEvent(std::string_view eventKey, std::string_view resultStr) {
  print_app("AppMiddleManager:handleEvent");
  print_app("     eventKey:{}", eventKey);
  print_app("     resultStr:{}", CallbackLine(resultStr).masked());
  if (eventKey == "Event_callBack") Event_callBack(resultStr);
  if (eventKey == "Pay_callBack") Pay_callBack(resultStr);
}

bool AppMiddleManager::isDebugBuild() const { return !runtime().kIsRelease; }

// Gives 0 while there is no user-default manager to read from.
int AppMiddleManager::debugChannelId() const { return gUserDefaultMgr ? getValue(kDebugChannelId) : 0; }

// The game sells nothing, so there is no payment model to tell.
void Pay_callBack(std::string_view line) {
  constexpr size_t kFieldCount = 10;
  const CallbackLine result(line);
  std::vector<std::string> fields;
  for (size_t index = 0; index < kFieldCount; ++index) {
    // Fields 0 and 2 to 5 are numbers, and become 0 when missing or unreadable. A line with the
    // single field 7 thus yields 7, an empty text, four zeros and four empty texts.
    const bool isNumber = index == 0 || (index >= 2 && index <= 5);
    const std::string text = result.field(index).value_or("");
    fields.push_back(isNumber ? numberText(parseNumber(text).value_or(0)) : text);
  }
  print_app("Pay_callBack: the payment result {} has no receiver", join(fields, "|"));
}

}  // namespace lumora
