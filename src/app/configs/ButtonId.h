// The styles of text buttons, rows of ButtonConfig. Some ids have two names, and 7, 15, 16, 22 and 31 have no row.
#pragma once

namespace lumora {

enum class ButtonId {
  kGreenButton = 1,
  kBlueButton = 2,    ///< Orange by now.
  kOrangeButton = 3,  ///< Yellow by now.
  kNewGreenButton = 1,
  kNewOrangeButton = 2,
  kNewYellowButton = 3,
  kFangJianBtn = 7,
  kShouHuiBtn = 15,
  kZhanKuangBtn = 16,
  kNewSmallGreenButton = 21,
  kNewSmallRedButton = 22,
  kNewSmallYellowButton = 23,
  kA2GreenButton = 24,
  kA2OrangeButton = 25,
  kA2YellowButton = 26,
  kA3GreenButton = 27,
  kA3OrangeButton = 28,
  kA3YellowButton = 29,
  kA4GreenButton = 30,
  kA4OrangeButton = 31,
  kA4YellowButton = 32,
};
using enum ButtonId;

}  // namespace lumora
