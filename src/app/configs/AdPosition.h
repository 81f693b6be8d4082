// The places that offer a rewarded video, and the sources of rewards and of spending: one number space, which the
// player server knows as the `actId` of a diamond change.
#pragma once

#include <cstdint>

namespace lumora {

enum class AdPosition {
  kAdPosFrog = 1,
  kAdPosHehua = 2,    ///< The lotus.
  kAdPosTuboshu = 3,  ///< The groundhog.
  kAdPosEggStore = 4,
  kAdPosLiaoshi = 5,  ///< The quiz and the news story.
  kAdPosOnline = 6,   ///< The flying treasure.
  kAdPosSuperLvup = 7,
  kAdPosFreeEggs = 8,
  kAdPosPlunder = 9,  ///< A doubled plunder reward.
  kAdPosSearch = 10,  ///< More plunder chances.
  kAdPosTower = 11,   ///< A multiplied tower reward.
  kAdPosOffline = 12,
  kAdPosDiamondStore = 13,
  kAdPosRelieve = 14,
  kAdPosSign = 15,
  kAdPosSkill = 16,
  kAdPosTrial = 17,    ///< Trial coins.
  kAdPosBonus = 18,    ///< The red-diamond fund.
  kAdPosRotDraw = 19,  ///< One more turn of the red-diamond wheel.
  kAdPosNewPetRD = 20,
  kAdPosAddRich = 21,  ///< More dice on the red-diamond board.
  kAdPosSignRd = 22,
  kAdGoldExg1 = 23,
  kAdGoldExg10 = 24,

  // Sources of red diamonds and other rewards.
  kRdFuncMerge = 80,
  kRdFuncNewPet = 81,
  kRdFuncDraw = 82,
  kRdFuncFund = 84,
  kRdFuncRich = 85,
  kRdFuncWxCashOut = 86,
  kRdFuncAliCashOut = 87,
  kRCTaskReward = 88,
  kRCAttestReward = 89,
  kAdRegisterRD = 91,
  kAdRdBox = 92,
  kAdRdDraw = 93,
  kAdRdLhBox = 94,  ///< The refine box.
  kAdRdDpBox = 95,  ///< The sky-drop box.
  kRCMailAttachment = 98,
  kAdPosDraw = 99,  ///< The older sign-in dialog's wheel.
  kAdPosSignDraw = 101,
  kAdPosSignAct = 102,
  kRdFuncWdAmount = 103,
  kDebugAddDiamond = 999,

  // What diamonds are spent on.
  kDiamondExgGold = -1,
  kDiamondBuyEgg = -2,
  kDiamondUseSkill = -3,
  kDiamondBuyGold = -4,  ///< The gold relief.
  kDiamondAddOfflineRw = -5,
  kDiamondAddFightRw = -6,
  kDiamondBuyTrial = -7,
  kDiamondEndHatch = -8,
};
using enum AdPosition;

constexpr bool isSpending(AdPosition source) { return static_cast<int>(source) < 0; }

/// The largest number of diamonds, up or down, that one change may move: the player server refuses any more.
inline constexpr int64_t kLargestDiamondChange = 1'000'000'000'000;

}  // namespace lumora
