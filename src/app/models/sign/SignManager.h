// The daily sign-in: its wheel, the streak of days signed, and the seven-day activity.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/models/CallOrder.h"
#include "app/models/ManagerBase.h"
#include "app/models/ServerCall.h"
#include "app/models/pet/Reward.h"
#include "app/models/sign/SignActivity.h"
#include "app/models/sign/SignWheel.h"
#include "base/JsonFields.h"
#include "common/Key.h"

namespace lumora {

enum class SignState { kPending = 0, kSigned = 1, kReceived = 2 };

struct SignDay {
  int day = 0;  ///< Of the streak.
  SignState state = SignState::kPending;

  static void fields(auto& self, auto&& field) {
    field("day", self.day);
    field("state", self.state);
  }
};

struct SignInfo {
  /// A day as the older cumulative dialog lists it.
  struct DayInfo {
    SignState status = SignState::kPending;

    static void fields(auto& self, auto&& field) { field("status", self.status); }
  };

  int totalTimes = 0;  ///< The streak.
  int64_t lstTime = 0;
  /// The present window of five streak days.
  std::vector<SignDay> gotStates;
  std::optional<int> rdSignDay;
  std::optional<std::vector<DayInfo>> dayInfoList;

  static void fields(auto& self, auto&& field) {
    field("totalTimes", asCount(self.totalTimes));
    field("lstTime", asWhole(self.lstTime));
    field("gotStates", self.gotStates);
    field("rdSignDay", asCount(self.rdSignDay));
    field("dayInfoList", self.dayInfoList);
  }
};

/// In the user defaults: where the wheel came to rest, in degrees.
inline constexpr Key<double> kLastDrawAngle{"kLastDrawAngle"};

struct SignAwardAnswer : Answer<Reward> {
  int day = 0;
};

/// Today's sign has succeeded.
inline constexpr Event<Answer<>> EVENT_RESPONSE_CONTINUOUS_SIGN{"responseContinuousSign"};
inline constexpr Event<Answer<SignInfo>> EVENT_RESPONSE_SIGN_INFO{"responseSignInfo"};
inline constexpr Event<SignAwardAnswer> EVENT_RESPONSE_SIGN_AWARD{"responseSignAward"};

/// The slot is drawn here; the pet model sends it to the server, which pays.
class SignManager : public ManagerBase {
 public:
  /// Has no pushes of its own: it only drops earlier subscriptions.
  void initPublishListener() override { clearPublishListener(); }
  void init() override;
  void didChangeDay() override { isDidGetSignInfo_ = false; }
  void didDisconnectedSocket() override { isDidGetSignInfo_ = false; }
  void didDisconnectedHttp() override { isDidGetSignInfo_ = false; }
  /// Forgets the streak: the server has named another player.
  void clearLocalData();

  SignWheel& wheel() { return wheel_; }
  SignActivity& activity() { return activity_; }

  /// The server has accepted today's draw.
  void signDrawSuccess(int signDay);
  /// A draw has gone, and until it comes back a record may have been read before or after the server had it.
  void drawGoes() { drawOnItsWay_ = true; }
  /// The draw's answer, or the loss of it, is being read.
  void drawCameBack() { drawOnItsWay_ = false; }
  /// Whether the record being read was asked before the last draw was answered, or comes while a draw is on its way:
  /// the sign day and count that it shows may be older than that draw's, and must not set them back, nor be counted
  /// again by the draw's answer.
  bool olderThanTheLastDraw() const {
    return drawAnswered_.olderThanAnswer() || (drawOnItsWay_ && callBeingAnswered());
  }
  /// The count of sign-ins as a record of the server's tells it; one asked before the last draw was answered leaves it.
  void takeRecordedSignCount(int count);
  bool boolTodayIsSignAction() const;
  /// For the home screen's red point.
  int getSignUnreadNum();
  /// The dialog has opened in this run.
  bool getSignAlertShowed() const { return signAlertShowed_; }
  void setSignAlertShowed(bool showed) { signAlertShowed_ = showed; }

  /// The record as of today: a missed day has ended the streak, and an open sign is listed as pending. Changes to it
  /// are saved with the next sign.
  SignInfo& getSignInfo();
  void setSignInfo(SignInfo info) { signInfo_ = std::move(info); }
  std::optional<SignState> getSignState(int day) const;
  void setSignState(int day, SignState state);

  // The cumulative rewards of the older dialog, which are answered on the phone.
  /// Red diamonds; while those are off, gold.
  double getSignAward(int day) const;
  void requestSignInfo();
  SendResult requestGetSignAward(int day, double gold);
  bool isAllAwardGot() const;
  bool getIsDidGetSignInfo() const { return isDidGetSignInfo_; }
  void setIsDidGetSignInfo(bool fetched) { isDidGetSignInfo_ = fetched; }
  /// The sum of i to the power p, for i from 1 to n.
  static double getAsynParam(int n, double p);

 private:
  void responseSignAward(int code, int day, const Item& gold);

  SignWheel wheel_;
  SignActivity activity_;
  SignInfo signInfo_;
  bool isDidGetSignInfo_ = false;
  bool signAlertShowed_ = false;
  AnswerMark drawAnswered_;
  bool drawOnItsWay_ = false;
};

}  // namespace lumora
