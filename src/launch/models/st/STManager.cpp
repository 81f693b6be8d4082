/*
 * Builds the labels of the launch statistics and sends events to the log server. A label is a row
 * of values joined by semicolons, in which the position tells what a value means, so an unknown
 * value still has to hold its place. addEvent() numbers and sends an event; stClientActivate()
 * passes its label there, while the other st methods return theirs to the caller.
 */
#include "launch/models/st/STManager.h"

#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "common/WallClock.h"
#include "engine/scene/Stage.h"
#include "launch/LaunchManager.h"
#include "launch/utils/LaunchLog.h"

namespace lumora::launch {
namespace {

// The number after 99,999,999 is 0.
constexpr int64_t kSequenceWrap = 100'000'000;

// Enums are written as their numbers, so reordering an enum changes the meaning of what is logged.
// A bool becomes "true" or "false", but an int flag stays a digit.
template <class T>
std::string field(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value));
  } else {
    return fmt::to_string(value);
  }
}

// label(1, true, "x") gives "1;true;x".
std::string label(const auto&... values) { return join(std::array{field(values)...}, ";"); }

LaunchAppMiddleManager& bridge() { return gLaunchMgr->getAppMiddleManager(); }

// Between scenes there may be none running; the fixed word then fills the position.
std::string getSceneName() {
  const Scene* scene = Stage::current().runningScene();
  return scene ? scene->className() : "UNKNOWN";
}

}  // namespace

void STManager::stClientActivate() {
  const int64_t activated = gLaunchMgr->getUserDefaultManager().getClientActivateTime();
  addEvent(EventId::kClientActivate,
           label(dateString(activated), bridge().getApnTypeName(), bridge().device_getDeviceInfo(),
                 bridge().device_getUDID(), bridge().device_getIDFA()));
}

SendResult STManager::addEvent(EventId id, std::string label) {
  print_launch("STManager:addEvent:{}={}", field(id), label);
  auto& store = gLaunchMgr->getUserDefaultManager();
  const int64_t seq = (store.getValueForKey(kLuanchStnumber) + 1) % kSequenceWrap;
  // Stored before the sending, so a failed send leaves a gap in the numbers instead of using one
  // twice.
  store.setValueForKey(kLuanchStnumber, seq);

  // `label` is moved from here, so it has to be printed before this line.
  const LogPackage::Event event{static_cast<int64_t>(id), runtime().clock.seconds(), seq, std::move(label)};
  return gLaunchMgr->getHttpManager().sendLogServer({.uid = store.getValueForKey(kLuanchUid),
                                                     .ver = bridge().getVersion(),
                                                     .chn = bridge().device_getChannelId(),
                                                     .uuid = store.getValueForKey(kLuanchUuid),
                                                     .events = {event}},
                                                    nullptr, "launch_send_st_data");
}

std::string STManager::stRegengCheck(CheckRegengResult result, bool force) const {
  return label(1, getSceneName(), result, bridge().getApnTypeName(), force);
}

// Has the same seven positions as stUpdateStatusChange(), with `big` in place of `silent` and an
// empty text in place of the message. While the size is unknown `big` is empty too, so a forced
// change in scene Main begins "Main;true;;".
std::string STManager::stRegengStatusChange(bool force, std::optional<bool> big, RegengStatus status) const {
  return label(getSceneName(), force, big ? field(*big) : "", status, "", bridge().getApnTypeName(),
               bridge().getOperatorName());
}

std::string STManager::stRegengAlertStatusChange(bool force, RegengStatus status) const {
  return label(getSceneName(), force, status);
}

std::string STManager::stRegengAlertOnClicked(bool force, RegengStatus status, std::string_view title) const {
  return label(getSceneName(), force, status, title);
}

// `force` and `silent` are ints here and appear as digits, unlike the bools of the methods below;
// `downloaded` is still written as a word.
std::string STManager::stUpdateCheck(CheckUpdateType type, CheckUpdateResult result, int force, int silent,
                                     bool downloaded) const {
  return label(type, getSceneName(), result, bridge().getApnTypeName(), force, silent, downloaded);
}

std::string STManager::stUpdateStatusChange(bool force, bool silent, DownloadStatus status,
                                            std::string_view message) const {
  return label(getSceneName(), force, silent, status, message, bridge().getApnTypeName(), bridge().getOperatorName());
}

std::string STManager::stUpdateAlertStatusChange(bool force, bool silent, DownloadStatus status) const {
  return label(getSceneName(), force, silent, status);
}

// The label of stUpdateAlertStatusChange() with the title of the clicked button added at the end,
// so the first four positions of both can be read alike.
std::string STManager::stUpdateAlertOnClicked(bool force, bool silent, DownloadStatus status,
                                              std::string_view title) const {
  return label(getSceneName(), force, silent, status, title);
}

}  // namespace lumora::launch
