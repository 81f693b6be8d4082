// The game's named colours.
#pragma once

#include "base/Color.h"

namespace lumora {

inline constexpr Color kRedColor{255, 3, 3};
inline constexpr Color kGreenColor{0, 255, 0};
inline constexpr Color kBlueColor{0, 0, 255};
inline constexpr Color kYellowColor{255, 255, 0};
inline constexpr Color kOrangeColor{255, 255, 0};
inline constexpr Color kBlackColor{0, 0, 0};
inline constexpr Color kWhiteColor{255, 255, 255};
inline constexpr Color kGreyColor{85, 85, 85};
inline constexpr Color kNormalColor{255, 255, 255};
inline constexpr Color kVipColor{255, 0, 0};
/// Dims the scene behind a dialog by 70 per cent.
inline constexpr Color kAlertBgColor{0, 0, 0, 178};

}  // namespace lumora
