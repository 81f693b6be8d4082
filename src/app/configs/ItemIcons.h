// How the item catalogue names its icons: the settings that hold the name formats, which the game and the stand-in
// read alike.
#pragma once

#include <string_view>

namespace lumora {

/// In each format "%d" stands for the item's id. In the order of big, middle, small, largest, sign-in and coupon-button
/// icons.
inline constexpr std::string_view kItemIconFormatSettings[] = {"kBigIconAFormat",   "kMiddleIconBFormat",
                                                               "kSmallIconAFormat", "kMaxIconBFormat",
                                                               "kBigIconBFormat",   "kBtnIconCouponFormat"};
inline constexpr std::string_view kItemIdPlaceholder = "%d";
/// Where an icon's name is looked for on the icon server.
inline constexpr std::string_view kItemIconFolder = "icon_img/";

}  // namespace lumora
