// The pushes of the game server that have a subscription class of their own: a default name and a conversion each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/configs/SocketMessages.h"
#include "app/network/socket/publish/PublishBase.h"
#include "base/Scheduler.h"

namespace lumora {

/// How a push record becomes the model that a subscription hands on.
enum class PushModel {
  /// The record as it came.
  kRecord,
  /// The record, or an empty table when the push has none.
  kRecordOrEmpty,
  /// The push's `order` record.
  kOrder,
};

/// A subscription to the push `DefaultName` unless given another name.
template <const std::string_view& DefaultName, PushModel Model = PushModel::kRecord>
class Publish : public PublishBase {
 public:
  static constexpr std::string_view kDefaultName = DefaultName;

  explicit Publish(Callback callback = {}, std::optional<std::string> name = std::nullopt)
      : PublishBase(std::move(callback), name.value_or(std::string(DefaultName))) {}

  Json responseData2Model(const Json& data) const override {
    if constexpr (Model == PushModel::kRecordOrEmpty) return data.isNull() ? Json(Json::Object{}) : data;
    if constexpr (Model == PushModel::kOrder) return data["order"];
    return data;
  }
};

using PublishAchievement = Publish<ON_USR_ACHIEVEMENT>;
using PublishActivityAddCount = Publish<ON_ACTIVITY_ADD>;
using PublishMarqueeInfo = Publish<ON_SYS_MARQUEE_INFO, PushModel::kRecordOrEmpty>;
using PublishChat = Publish<ON_SEAT_CHAT>;
using PublishConfirmLose = Publish<ON_SEAT_CONFIRM_LOSE>;
using PublishEnter = Publish<ON_SEAT_ENTER>;
using PublishFlow = Publish<ON_SEAT_FLOW>;
using PublishForceLeave = Publish<ON_SEAT_FORCE_LEAVE>;
using PublishHost = Publish<ON_SEAT_HOST>;
using PublishLack = Publish<ON_SEAT_LACK>;
using PublishLastAction = Publish<ON_SEAT_LAST_ACTION>;
using PublishLeave = Publish<ON_SEAT_LEAVE>;
using PublishNohost = Publish<ON_SEAT_NOHOST>;
using PublishReady = Publish<ON_SEAT_READY>;
using PublishSeatRealTimeSettle = Publish<ON_SEAT_REAL_TIME_SETTLE>;
using PublishSettle = Publish<ON_SEAT_SETTLE>;
using PublishStart = Publish<ON_SEAT_START>;
using PublishTask = Publish<ON_USR_TASK>;
using PublishTitle = Publish<ON_TITLE>;
using PublishUserGold = Publish<ON_USER_GOLD>;
using PublishUserItems = Publish<ON_USER_ITEMS>;
using PublishVipPointChange = Publish<ON_USR_VIP_POINT_CHANGE>;

/// The order push hands its model on a fifth of a second after it came.
class PublishOrder : public Publish<ON_SHOP_ORDER, PushModel::kOrder> {
 public:
  static constexpr double kDelay = 0.2;

  using Publish::Publish;
  void handleResponse(const SocketPush& push) override;
};

}  // namespace lumora
