// What a method answers.
#pragma once

#include "base/Json.h"

namespace lumora::devserver {

/// 300 is the client's own code for a broken transport and 1 would, negated, mark a box as refused: neither is sent.
enum class Code {
  kOk = 0,
  kSessionExpired = 2,
  kBadSignature = 10,
  kBadRequest = 11,
  kUnknownMethod = 12,
  kServerError = 13,

  kNoRival = 70,
  kNoSuchPlayer = 77,
  kNameUnchanged = 91,
  kNoNameChangesLeft = 92,
  kNameTaken = 93,
  kNotEnough = 94,
  kSignedToday = 100,
  kAlreadyAttested = 101,
  kLoginRefused = 102,
  kPacketLevelTaken = 153,
  kAlreadyClaimed = 303,
  kNotEarned = 304,
  kSignAlreadyDoubled = 601,
  kTooFewLoginDays = 701,
  kTierResting = 702,
  kOnceOnly = 705,
  kNewcomerPacketTaken = 709,
  kInconsistent = 710,
  kTierUsedUp = 711,
  kTooFewVideos = 712,
  kTooFewFriends = 715,
  kTaskReceived = 801,
  kBoxOver = 920,
  kWheelOver = 921,
  kNoneLeft = 922,
  kResting = 923,
  kBandLimit = 940,
  kTooManyBoxes = 941,
  kAchievementNotEarned = 961,
  kAchievementReceived = 962,
  kAlreadyInvited = 963,
  kMalformedInviteCode = 964,
  kUnknownInviteCode = 965,
  kInviterFull = 967,
  kRegisteredTooLong = 970,
  kLevelTooHigh = 971,
  kInviterIsInvitee = 973,
  kCoinTaskOver = 976,
  kCustomizedAwardTaken = 6001,
};

/// Made from the data of a success, or from a code. A failure undoes whatever its method changed.
struct Reply {
  Reply(Code code, Json::Object data = {}) : code(code), data(std::move(data)) {}
  Reply(Json::Object data) : data(std::move(data)) {}

  Code code = Code::kOk;
  Json::Object data;
};

}  // namespace lumora::devserver
