// The jumps that the button of a notice or of an item dialog can make.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace lumora {

// Gives names to the action numbers, which have gaps, such as 3 to 5. toEventActionId() turns a
// raw number into one of them by comparing it with a list written out by hand, so an enumerator
// added here must be added there too, or its number is answered with nothing.
enum class EventActionId {
  kShowHomeScene = 1,
  kQuickStart = 2,
  kShowSingleHall = 6,
  kShowBagScene = 10,
  kShowStoreScene = 11,
  kShowDetailedInfoAlertLayer = 12,
  kShowFeedbackAlertLayer = 14,
  kShowContactAlertLayer = 15,
  kCheckUpdate = 17,
  kShowMessageAlertLayer = 19,
  kShowNoticeAlertLayer = 20,
  kShowQuickPayAlertLayer = 21,
  kShowPackagePayAlertLayer = 22,
  kShowADPayAlertLayer = 23,
  kShowHomeOnlineRoomListScene = 26,
  kShowChooseMjModeScene = 29,
  kShowVipAlertLayer = 30,
  kShowTitleAlertLayer = 31,
  kShowTaskAlertLayer = 32,
  kShowActivityAlertLayer = 33,
  kShowMatchrankAlertLayer = 34,
  kOpenWebLink = 35,
  kShowMiniGameScene = 36,
};

/// Nothing for a number that names no action.
constexpr std::optional<EventActionId> toEventActionId(int64_t number) {
  using enum EventActionId;
  // The gaps rule out a simple range check: 2 and 6 are actions, 3 is not.
  for (EventActionId id : {kShowHomeScene,
                           kQuickStart,
                           kShowSingleHall,
                           kShowBagScene,
                           kShowStoreScene,
                           kShowDetailedInfoAlertLayer,
                           kShowFeedbackAlertLayer,
                           kShowContactAlertLayer,
                           kCheckUpdate,
                           kShowMessageAlertLayer,
                           kShowNoticeAlertLayer,
                           kShowQuickPayAlertLayer,
                           kShowPackagePayAlertLayer,
                           kShowADPayAlertLayer,
                           kShowHomeOnlineRoomListScene,
                           kShowChooseMjModeScene,
                           kShowVipAlertLayer,
                           kShowTitleAlertLayer,
                           kShowTaskAlertLayer,
                           kShowActivityAlertLayer,
                           kShowMatchrankAlertLayer,
                           kOpenWebLink,
                           kShowMiniGameScene}) {
    // The enumerator is widened instead of the number being narrowed. Cut to 32 bits, 4294967297
    // would become 1 and pass for kShowHomeScene.
    if (static_cast<int64_t>(id) == number) return id;
  }
  // Reached for 0, for negative numbers and for gaps such as 18, so callers must test the result
  // before using it.
  return std::nullopt;
}

}  // namespace lumora
