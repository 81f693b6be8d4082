// Everything that the stand-in remembers of one player.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/Item.h"
#include "base/Json.h"
#include "base/JsonFields.h"

namespace lumora::devserver {

/// The red-diamond box or wheel: a few claims a day with a rest between them.
struct TimedActivity {
  /// The day that `left` belongs to.
  int64_t day = 0;
  int64_t left = 0;
  int64_t restsUntil = 0;

  static void fields(auto& self, auto&& field) {
    field("day", asWhole(self.day));
    field("left", asCount(self.left));
    field("restsUntil", asWhole(self.restsUntil));
  }
};

struct SignState {
  int64_t count = 0;
  int64_t lastDay = 0;
  int64_t lastSlot = 0;
  bool doubled = false;
  std::vector<int64_t> thresholdsReceived;

  static void fields(auto& self, auto&& field) {
    field("count", asCount(self.count));
    field("lastDay", asWhole(self.lastDay));
    field("lastSlot", asWhole(self.lastSlot));
    field("doubled", self.doubled);
    field("thresholdsReceived", self.thresholdsReceived);
  }
};

/// The boxes that stand on the farm's seats.
struct SeatBoxes {
  int64_t skyDropHeld = 0;
  int64_t skyDropTotal = 0;
  /// The client may report one sky-drop box twice, as it may a refine box.
  std::vector<int64_t> skyDropIds;
  /// By quality.
  std::map<int64_t, int64_t> refineHeld;
  /// The client may report one refine box twice.
  std::vector<int64_t> refineIds;

  static void fields(auto& self, auto&& field) {
    field("skyDropHeld", asCount(self.skyDropHeld));
    field("skyDropTotal", asCount(self.skyDropTotal));
    field("skyDropIds", self.skyDropIds);
    field("refineHeld", self.refineHeld);
    field("refineIds", self.refineIds);
  }
};

struct TierState {
  int64_t uses = 0;
  int64_t restsUntil = 0;
  /// Invited friends that the tier asks for, and their level. None, unless a test says so: nobody is there to invite.
  int64_t friendsNeeded = 0;
  int64_t friendLevel = 0;

  static void fields(auto& self, auto&& field) {
    field("uses", asCount(self.uses));
    field("restsUntil", asWhole(self.restsUntil));
    field("friendsNeeded", asCount(self.friendsNeeded));
    field("friendLevel", asCount(self.friendLevel));
  }
};

struct Order {
  int64_t id = 0;
  double yuan = 0;
  int64_t time = 0;
  /// The red-packet code of a WeChat cash-out by the older road, which the player redeems himself.
  std::string code;

  static void fields(auto& self, auto&& field) {
    field("id", asWhole(self.id));
    field("money", asCount(self.yuan));
    field("tp", asWhole(self.time));
    field("code", self.code);
  }
};

/// The no-threshold activity.
struct FreeTaskState {
  /// In hundredths of a yuan.
  int64_t amount = 0;
  bool withdrawn = false;
  /// By task group.
  std::map<int64_t, int64_t> levels;

  static void fields(auto& self, auto&& field) {
    field("amount", asCount(self.amount));
    field("withdrawn", self.withdrawn);
    field("levels", self.levels);
  }
};

/// The earlier no-threshold activity, whose tasks open by the day of registration.
struct DayTaskState {
  /// In hundredths of a yuan.
  int64_t amount = 0;
  bool withdrawn = false;
  /// By task group: bit d - 1 is set once the task of day d has been claimed.
  std::map<int64_t, int64_t> claimedDays;

  static void fields(auto& self, auto&& field) {
    field("amount", asCount(self.amount));
    field("withdrawn", self.withdrawn);
    field("claimedDays", self.claimedDays);
  }
};

struct Attachment {
  ItemId item{};
  double count = 0;

  static void fields(auto& self, auto&& field) {
    field("i", self.item);
    field("c", asCount(self.count));
  }
};

struct Mail {
  enum class Kind { kService = 1, kNotice = 2 };
  enum class Status { kUnread = 0, kClaimed = 2 };

  int64_t id = 0;
  Kind kind = Kind::kService;
  int64_t time = 0;
  Status status = Status::kUnread;
  std::string title;
  std::string content;
  std::vector<Attachment> attachment;

  static void fields(auto& self, auto&& field) {
    field("id", asWhole(self.id));
    field("t", self.kind);
    field("tp", asWhole(self.time));
    field("status", self.status);
    field("title", self.title);
    field("content", self.content);
    field("attachment", self.attachment);
  }
};

struct PlunderReport {
  int64_t id = 0;
  int64_t time = 0;
  /// The plunderer.
  int64_t pid = 0;
  std::string name;
  int64_t level = 0;
  double gold = 0;

  static void fields(auto& self, auto&& field) {
    field("id", asWhole(self.id));
    field("tp", asWhole(self.time));
    field("pid", asWhole(self.pid));
    field("name", self.name);
    field("level", asCount(self.level));
    field("gold", asCount(self.gold));
  }
};

struct Invitation {
  std::string code;
  /// 0 without an inviter.
  int64_t parentPid = 0;
  int64_t acceptedAt = 0;
  /// By their number of friends.
  std::vector<int64_t> achievementsReceived;

  static void fields(auto& self, auto&& field) {
    field("code", self.code);
    field("parentPid", asWhole(self.parentPid));
    field("acceptedAt", asWhole(self.acceptedAt));
    field("achievementsReceived", self.achievementsReceived);
  }
};

/// The handset maker's edition: its privileged sign-in award and the award for moving to the new package.
struct CustomizedState {
  bool signAwarded = false;
  bool qianyiAwarded = false;

  static void fields(auto& self, auto&& field) {
    field("signAwarded", self.signAwarded);
    field("qianyiAwarded", self.qianyiAwarded);
  }
};

/// The red-diamond fund: bought once, then one payout a login day.
struct FundState {
  bool bought = false;
  /// The login days counted before the day of purchase.
  int64_t loginDaysBefore = 0;
  std::vector<int64_t> received;

  static void fields(auto& self, auto&& field) {
    field("bought", self.bought);
    field("loginDaysBefore", asCount(self.loginDaysBefore));
    field("received", self.received);
  }
};

/// The older wheel: a few free turns a day, and more for videos.
struct OldWheelState {
  int64_t day = 0;
  int64_t freeTurns = 0;
  int64_t videoTurns = 0;

  static void fields(auto& self, auto&& field) {
    field("day", asWhole(self.day));
    field("freeTurns", asCount(self.freeTurns));
    field("videoTurns", asCount(self.videoTurns));
  }
};

/// The dice board, laid anew each day.
struct BoardState {
  int64_t day = 0;
  /// From 0.
  int64_t index = 0;
  int64_t dice = 0;
  int64_t videos = 0;
  /// The move that the cell the pet stands on has ordered, and not yet been reported; 0 for none.
  int64_t pendingMove = 0;
  /// The pet stands on a finger guess whose result has not come.
  bool pendingGuess = false;

  static void fields(auto& self, auto&& field) {
    field("day", asWhole(self.day));
    field("index", asWhole(self.index));
    field("dice", asCount(self.dice));
    field("videos", asCount(self.videos));
    field("pendingMove", asWhole(self.pendingMove));
    field("pendingGuess", self.pendingGuess);
  }
};

/// Times are seconds since 1970; days are numbered in UTC+8. Its numbers, and those of the records above, are read
/// within the bounds of their kind (base/Bounded.h), counts from 0: a farm file or an older database may hold any,
/// and the methods add them up.
struct Account {
  int64_t pid = 0;
  std::string uuid;
  std::string udid;
  std::string name;
  std::string location;
  int64_t nameChanges = 0;
  int64_t registerTime = 0;
  int64_t lastLoginTime = 0;
  int64_t loginDays = 0;
  int64_t lastLoginDay = 0;
  std::string cohortTag = "a";
  /// "auth" answers 102.
  bool refused = false;
  /// All that is kept of an attested ID number.
  std::optional<int64_t> birthYear;

  /// The parameters of the last "updateData", as they came; null before the first.
  Json upload;
  /// The highest level named by any call. The upload lags behind play.
  int64_t levelSeen = 0;

  int64_t diamond = 0;
  int64_t redDiamond = 0;
  std::string lastActKey;
  /// The keys of the latest changes applied, oldest first, so that one sent again is not applied twice.
  std::vector<std::string> appliedActKeys;
  int64_t lastDiamondDrawDay = 0;
  int64_t videos = 0;

  /// When the box, the wheel, the sign-in and the no-threshold activity end; a login starts them anew in time.
  int64_t activitiesEnd = 0;
  bool newcomerPacketTaken = false;
  int64_t highestPacketLevel = 0;
  std::map<int64_t, int64_t> mergeCounts;
  SignState sign;
  /// By task id, the day on which its reward was last received.
  std::map<int64_t, int64_t> dayTasksReceived;
  std::vector<int64_t> tasksReceived;
  TimedActivity box;
  TimedActivity wheel;
  SeatBoxes seatBoxes;
  FreeTaskState freeTask;
  DayTaskState dayTask;

  std::map<int64_t, TierState> tiers;
  std::vector<Order> orders;
  bool walletsBound = false;
  /// The Alipay account of the direct cash-out, bound by the first that succeeds.
  std::string alipayAccount;
  std::string alipayName;
  std::string coinCode;
  FundState fund;
  OldWheelState oldWheel;
  BoardState board;

  std::vector<Mail> mails;
  std::vector<PlunderReport> plunderReports;
  Invitation invitation;
  CustomizedState customized;

  /// 0 before the first upload.
  int64_t uploadedLevel() const { return upload["player"]["level"].integer().value_or(0); }
  int64_t highestLevel() const { return levelSeen > uploadedLevel() ? levelSeen : uploadedLevel(); }

  static void fields(auto& self, auto&& field) {
    field("pid", asWhole(self.pid));
    field("uuid", self.uuid);
    field("udid", self.udid);
    field("name", self.name);
    field("location", self.location);
    field("nameChanges", asCount(self.nameChanges));
    field("registerTime", asWhole(self.registerTime));
    field("lastLoginTime", asWhole(self.lastLoginTime));
    field("loginDays", asCount(self.loginDays));
    field("lastLoginDay", asWhole(self.lastLoginDay));
    field("cohortTag", self.cohortTag);
    field("refused", self.refused);
    field("birthYear", asWhole(self.birthYear));
    field("upload", self.upload);
    field("levelSeen", asCount(self.levelSeen));
    field("diamond", asCount(self.diamond));
    field("redDiamond", asCount(self.redDiamond));
    field("lastActKey", self.lastActKey);
    field("appliedActKeys", self.appliedActKeys);
    field("lastDiamondDrawDay", asWhole(self.lastDiamondDrawDay));
    field("videos", asCount(self.videos));
    field("activitiesEnd", asWhole(self.activitiesEnd));
    field("newcomerPacketTaken", self.newcomerPacketTaken);
    field("highestPacketLevel", asCount(self.highestPacketLevel));
    field("mergeCounts", self.mergeCounts);
    field("sign", self.sign);
    field("dayTasksReceived", self.dayTasksReceived);
    field("tasksReceived", self.tasksReceived);
    field("box", self.box);
    field("wheel", self.wheel);
    field("seatBoxes", self.seatBoxes);
    field("freeTask", self.freeTask);
    field("dayTask", self.dayTask);
    field("tiers", self.tiers);
    field("orders", self.orders);
    field("walletsBound", self.walletsBound);
    field("alipayAccount", self.alipayAccount);
    field("alipayName", self.alipayName);
    field("coinCode", self.coinCode);
    field("fund", self.fund);
    field("oldWheel", self.oldWheel);
    field("board", self.board);
    field("mails", self.mails);
    field("plunderReports", self.plunderReports);
    field("invitation", self.invitation);
    field("customized", self.customized);
  }
};

}  // namespace lumora::devserver
