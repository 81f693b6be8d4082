// Ids of the card game that this game grew out of.
#pragma once

#include <array>

namespace lumora::cardgame {

// Fixes the numbers by which the card game tells its halls, seats, results, activities and items
// apart, and groups the halls into lists. The enums are scoped, so a raw number needs a cast in
// either direction, and a cast does not check that the number has an enumerator. The values are
// written out because several ranges have gaps or do not start at 0.
enum class GameKind { kGuoBiaoGame = 0, kSiChuanGame = 1 };

enum class GameMode { kTwoPlayerMode = 1, kFourPlayerMode = 2, kPKMode = 3, kSingleMode = 4 };

// A single hall and its online counterpart are 100 apart: 103 goes with 203. Only 204 has no
// partner, as there is no 104.
enum class HallId {
  k2SingleHall = 101,
  k4SingleHall = 102,
  kXueLiuChengHeSingleHall = 103,
  kGuiYangZhuoJiSingleHall = 105,
  kSiChuanXueZhanSingleHall = 106,
  k2ClassicHall = 201,
  k4ClassicHall = 202,
  kXueLiuChengHeHall = 203,
  kFengKuangXueZhanHall = 204,
  kGuiYangZhuoJiHall = 205,
  kSiChuanXueZhanHall = 206,
};

// Holds every hall of the 100 range, but not in numeric order. The element type and the length are
// deduced, so adding a hall changes the array's type.
inline constexpr std::array kSingleHallList{HallId::kXueLiuChengHeSingleHall, HallId::k2SingleHall,
                                            HallId::k4SingleHall, HallId::kGuiYangZhuoJiSingleHall,
                                            HallId::kSiChuanXueZhanSingleHall};
inline constexpr std::array kOnlineHallList{HallId::kXueLiuChengHeHall, HallId::k2ClassicHall,
                                            HallId::k4ClassicHall,      HallId::kFengKuangXueZhanHall,
                                            HallId::kGuiYangZhuoJiHall, HallId::kSiChuanXueZhanHall};
// This list and the next split kOnlineHallList without overlap, one hall here and five there. A
// new online hall belongs in kOnlineHallList and in one of the two.
inline constexpr std::array kTwoPlayerHallList{HallId::k2ClassicHall};
inline constexpr std::array kFourPlayerHallList{HallId::kXueLiuChengHeHall, HallId::kFengKuangXueZhanHall,
                                                HallId::k4ClassicHall, HallId::kGuiYangZhuoJiHall,
                                                HallId::kSiChuanXueZhanHall};

// 0 to 3 go round the table from the bottom seat by way of the right; 4 lies outside that circle,
// so arithmetic modulo 4 must leave it out.
enum class SeatIndex { kBottomIndex = 0, kRightIndex = 1, kTopIndex = 2, kLeftIndex = 3, kWatchIndex = 4 };

enum class SeatState { kSeatInit = 0, kSeatLack = 1, kSeatPlaying = 2, kSeatEnd = 3 };

// The sign gives the result, and a value-initialized Outcome is a tie.
enum class Outcome { kWinStatus = 1, kTieStatus = 0, kLoseStatus = -1 };

enum class ChatTab { kChat = 0, kFace = 1 };

enum class NetDelay { kNetInvalid = 0, kNetGoodDelay = 1, kNetBadDelay = 3 };

enum class RuleTab { kERRules = 1, kFRRules = 2, kXLCHRules = 3, kFKXZRules = 4 };

enum class HandMode { kHandMode1 = 1, kHandMode2 = 2 };

enum class AdornType { kAdornJZ = 1, kAdornWS = 2, kAdornSB = 3 };

enum class AwardState { kCanReceive = 0, kReceived = 1, kOverdue = 2, kNotReceive = 3 };

enum class Billing { kDirectBilling = 1, kReferencBilling = 2 };

// The numbers have gaps, such as 1000013, and a package's number is not part of its id:
// kPackage19Id is 1000015.
enum class ActivityId {
  kSpecialOfferGiftId = 1000001,
  kExchangeCodeId = 1000002,
  kPackageId = 1000005,
  kPackagePackage = 1000007,
  kSignRedId = 1000010,
  kRechargeCarnival = 1000011,
  kMoneyPool = 1000012,
  kDiamondChange = 1000014,
  kPackage19Id = 1000015,
  kPicAction = 1000016,
  kHongBaoTiXian = 1000017,
  kCommentGuide = 1000018,
  kShouqiHongbao = 1000019,
  kUserWelfare = 1000020,
  kQaId = 1000021,
  kPackage34Id = 1000022,
  kSignId = 1000023,
  kPackage38Id = 1000024,
  kRebateId = 1000025,
  kVoteActionId = 1000026,
};

enum class PlayerState { kFreeing = 0, kFighting = 1, kOnlooking = 2 };

enum class ChatMessageKind { kChatTextMessage = 1, kChatFaceMessage = 2, kChatVoiceMessage = 3 };

enum class MatchType { kRankMatchType = 1 };

enum class TipType { kCommonTipType = 1, kLimitTimeTipType = 2, kTriggerTipType = 3 };

enum class SmsCodeType { kSmsCodeTypeBindPhone = 1, kSmsCodeTypeVerifyPhone = 2 };

// Starts at 2, so a value-initialized SourceId matches no enumerator.
enum class SourceId {
  kRmb = 2,
  kAchievement = 3,
  kTask = 4,
  kTreasure = 5,
  kSaleItem = 6,
  kRelief = 7,
  kGame = 8,
  kSign = 9,
  kMerge = 10,
};

/// Agrees with this game's ItemId on gold and diamonds only.
enum class ItemIdConfig {
  kGold = 101,
  kDiamond = 201,
  kVip = 301,
  kHongBao = 401,
  kBean = 901,
  kExp = 1001,
  kArenaPoint = 1101,
  kHeart = 1301,
  kNewPlayerPackage = 7001,
  kTowLevelPackage = 7101,
  kOneHundredLevelPackage = 7113,
};

// An int, so a product with another int is also an int: 100 times 21,474,837 no longer fits in 32
// bits. Widen the amount first.
inline constexpr int Diamond2GoldPrice = 100;

}  // namespace lumora::cardgame
