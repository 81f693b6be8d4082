// The switches and texts that the server can change without a new build, each with the value that holds when neither
// the server nor the native side gives one.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lumora {

// Declarations are enough here: Json is a return type and Settings is taken by reference. A file
// that calls ConfigDefaultValueMap needs the full Json, because the result comes back by value.
class Json;
class Settings;

// Kept to a view and a bool so that a parameter can be a compile-time constant. A std::string
// member would stand in the way, since memory it allocates at compile time can't live on into the
// running program.
struct SwitchParam {
  // The key under which the server knows the parameter, which the constant's own identifier need
  // not match. The view owns nothing, so it must point to text that lasts as long as the
  // parameter, as string literals do.
  std::string_view name;
  bool byDefault = false;
};

/// Numbers are texts too.
struct TextParam {
  std::string_view name;
  // Left empty where isSetting is true. Empty can also be a real default, as for payCancelTitle,
  // so emptiness alone does not tell that the settings must be asked.
  std::string_view text = {};
  /// The default differs from build to build, and stands in the settings under the parameter's name.
  bool isSetting = false;

  // Takes the settings because an isSetting parameter carries no text of its own. The result is an
  // owned string, so it does not depend on how long the parameter or the settings live.
  std::string byDefault(const Settings& settings) const;
};

// A span owns nothing and copies nothing: what it points to must outlast every user of it.
// Switches and texts come as two lists because their defaults differ in type.
std::span<const SwitchParam> switchParams();
std::span<const TextParam> textParams();
/// An object from the name of every parameter to its default.
Json ConfigDefaultValueMap(const Settings& settings);

// Name first, then default. The constants are inline, so all files that include this header share
// one object for each, with the same address everywhere.
inline constexpr SwitchParam kConfigShowPayDiamond{"showPayDiamond", false};
inline constexpr SwitchParam kConfigShowFightPetInfo{"showFightPetInfo", false};
inline constexpr SwitchParam kConfigUseTrueSdkAd{"useTrueSdkAd", true};
inline constexpr SwitchParam kConfigAdOpen{"adOpen", true};
inline constexpr TextParam kConfigAuthorizeName{"authorizeName", "账号"};
inline constexpr SwitchParam kConfigAuthorizeYoukeEnablePay{"authYoukeEnablePay", false};
inline constexpr SwitchParam kConfigAuthorizeYoukeOpen{"authYoukeOpen", true};
// A number in quotes stays a text: using it as a number needs a conversion, which has to cope with
// whatever other text the server sends.
inline constexpr TextParam kConfigAuthorizeYoukeType{"authYoukeType", "1"};
// The name is the key, letter for letter. Any change to its spelling makes it another parameter in
// the map of defaults.
inline constexpr SwitchParam kConfigCertificationEffctPay{"certificationEffctPay", true};
inline constexpr SwitchParam kConfigCertificationNeedInPay{"certificationNeedInPay", false};
inline constexpr SwitchParam kConfigCertificationOpen{"certificationOpen", true};
inline constexpr SwitchParam kConfigChangeHeadOpen{"changeHeadOpen", true};
inline constexpr SwitchParam kConfigGoodsOtherInfoOpen{"goodsOtherInfoOpen", true};
inline constexpr SwitchParam kConfigGuideOpen{"guideOpen", true};
inline constexpr SwitchParam kConfigMarqueeOpen{"marqueeOpen", true};
inline constexpr TextParam kConfigPayCancelTitle{"payCancelTitle", ""};
inline constexpr SwitchParam kConfigPayIsUseButtonMode{"payIsUseButtonMode", true};
inline constexpr SwitchParam kConfigPrivacyPolicyOpen{"privacyPolicyOpen", false};
inline constexpr SwitchParam kConfigQianyiOpen{"qianyiOpen", false};
inline constexpr SwitchParam kConfigRecommendDiscardOpen{"recommendDiscardOpen", true};
// The text is skipped here and stays empty, since isSetting points to the settings entry called
// serviceCall. The settings of a build have to carry that entry.
inline constexpr TextParam kConfigServiceCall{.name = "serviceCall", .isSetting = true};
inline constexpr SwitchParam kConfigShareIsHasLink{"shareIsHasLink", false};
/// Review mode. It follows the switch reply alone, never this default.
inline constexpr SwitchParam kConfigShenHeOpen{"shenHeOpen", false};
inline constexpr SwitchParam kConfigSingleOpen{"singleOpen", true};
// Held in the settings like serviceCall, so this header carries no value for it.
inline constexpr TextParam kConfigSmsAccessKey{.name = "smsAccessKey", .isSetting = true};
inline constexpr SwitchParam kConfigTeQuanOpen{"teQuanOpen", false};
inline constexpr SwitchParam kConfigTutorialOpen{"tutorialOpen", false};

// The server knows these as well, but no part of the game depends on them.
inline constexpr TextParam kConfigActivityDHZXId{"activityDHZXId", "1"};
inline constexpr SwitchParam kConfigActivityOpen{"activityOpen", true};
inline constexpr SwitchParam kConfigActivityOpenDHZX{"activityOpenDHZX", true};
inline constexpr SwitchParam kConfigActivityOpenTHDLB{"activityOpenTHDLB", true};
inline constexpr SwitchParam kConfigActivityOpenWJDC{"activityOpenWJDC", true};
inline constexpr SwitchParam kConfigActivityOpenXSDLB{"activityOpenXSDLB", true};
inline constexpr TextParam kConfigActivityPopupMode{"activityPopupMode", "1"};
inline constexpr TextParam kConfigAiMode1{"aiMode1", "1"};
inline constexpr SwitchParam kConfigAiMode2IsNeedAb{"aiMode2IsNeedAb", false};
inline constexpr SwitchParam kConfigAiMode2IsUseA{"aiMode2IsUseA", false};
inline constexpr SwitchParam kConfigAiMode3IsNeedAb{"aiMode3IsNeedAb", false};
inline constexpr SwitchParam kConfigAiMode3IsUseA{"aiMode3IsUseA", false};
inline constexpr SwitchParam kConfigAiMode4IsNeedAb{"aiMode4IsNeedAb", false};
// On by default, while the same switch for modes 2 and 3 is off.
inline constexpr SwitchParam kConfigAiMode4IsUseA{"aiMode4IsUseA", true};
inline constexpr SwitchParam kConfigAwardAdOpen{"awardAdOpen", true};
inline constexpr SwitchParam kConfigBagCouponOpen{"bagCouponOpen", true};
inline constexpr SwitchParam kConfigBindPhoneOpen{"bindPhoneOpen", true};
// The name has a small letter after "certification" where the identifier has a capital, so the one
// can't be derived from the other.
inline constexpr SwitchParam kConfigCertificationAutoShowInHome{"certificationautoShowInHome", false};
inline constexpr SwitchParam kConfigChangeAccountOpen{"changeAccountOpen", true};
inline constexpr SwitchParam kConfigChangeNicknameOpen{"changeNicknameOpen", true};
inline constexpr SwitchParam kConfigChangePasswordOpen{"changePasswordOpen", true};
inline constexpr SwitchParam kConfigGameToastOpen{"gameToastOpen", true};
inline constexpr SwitchParam kConfigGoldenEggsOpen{"goldenEggsOpen", true};
inline constexpr SwitchParam kConfigHomeExitButtonOpen{"homeExitButtonOpen", true};
inline constexpr SwitchParam kConfigHomeIsNeedAb{"homeIsNeedAb", false};
inline constexpr SwitchParam kConfigHomeIsShowSingleHall{"homeIsShowSingleHall", false};
inline constexpr TextParam kConfigHomeShowHallId{"homeShowHallId", "0"};
inline constexpr SwitchParam kConfigIsNeedShowVersion{"isNeedShowVersion", false};
inline constexpr SwitchParam kConfigLocalPushOpen{"localPushOpen", true};
inline constexpr SwitchParam kConfigMiniGamesOpen{"minigamesOpen", true};
inline constexpr SwitchParam kConfigOnlinePlayerOpen{"onlinePlayerOpen", true};
// The numbered package constants don't all show their number in the name: 07 is
// packageOpenZhuanYun, while 37 and 39 repeat it. To find the constant for a name from the server,
// search for the quoted text.
inline constexpr SwitchParam kConfigPackage07Open{"packageOpenZhuanYun", true};
inline constexpr SwitchParam kConfigPackage18Open{"packageOpenUnlimitGolde", true};
inline constexpr SwitchParam kConfigPackage19Open{"packageOpenDailyFirstRecharege", true};
inline constexpr SwitchParam kConfigPackage22Open{"packageOpenPeakness", true};
inline constexpr SwitchParam kConfigPackage34Open{"packageOpenXingYun", true};
inline constexpr SwitchParam kConfigPackage37Open{"packageOpenPackage37", true};
inline constexpr SwitchParam kConfigPackage39Open{"packageOpenPackage39", true};
inline constexpr SwitchParam kConfigPackageOpenAd{"packageOpenAd", true};
inline constexpr SwitchParam kConfigPackageOpenFirstRecharege{"packageOpenFirstRecharege", true};
inline constexpr SwitchParam kConfigPackageOpenHuiGui{"packageOpenHuiGui", true};
inline constexpr SwitchParam kConfigPackageOpenPoChan{"packageOpenPoChan", true};
// The blanks between the two characters belong to the default itself; trimming the ends leaves
// them in place.
inline constexpr TextParam kConfigPayConfirmTitle{"payConfirmTitle", "购   买"};
inline constexpr TextParam kConfigPayDefaultType{"payDefaultType", ""};
inline constexpr SwitchParam kConfigPayIsNeedStoreConfirm{"payIsNeedStoreConfirm", true};
inline constexpr SwitchParam kConfigPayIsShowIcon{"payIsShowIcon", true};
// The sign is part of the text, so whatever turns it into a number must accept negative ones.
inline constexpr TextParam kConfigPayMaxRmb{"payMaxRmb", "-1"};
inline constexpr TextParam kConfigPayMinRmb{"payMinRmb", "-1"};
inline constexpr SwitchParam kConfigPayOpen{"payOpen", true};
inline constexpr TextParam kConfigPayOtherIcon{"payOtherIcon", ""};
inline constexpr TextParam kConfigPayOtherIconSmall{"payOtherIconSmall", ""};
inline constexpr TextParam kConfigPayOtherName{"payOtherName", ""};
inline constexpr TextParam kConfigPayQuickMinRmb{"payQuickMinRmb", "6"};
// A printf pattern for a floating-point amount: 6 passed as a double gives 6.00元. An int argument
// would not match %f, and a replacement from the server has to fit the same single argument.
inline constexpr TextParam kConfigPayRmbFormat{"payRmbFormat", "%.2f元"};
inline constexpr TextParam kConfigPayTypeList{"payTypeList", ""};
inline constexpr TextParam kConfigPayTypeListShenHe{"payTypeListShenHe", ""};
inline constexpr TextParam kConfigPayTypeListSupport{"payTypeListSupport", ""};
inline constexpr TextParam kConfigPayWechat{"payWechat", "1"};
inline constexpr SwitchParam kConfigPicActionOpen{"picActionOpen", false};
inline constexpr SwitchParam kConfigShareOpenQC{"shareOpenQC", false};
inline constexpr SwitchParam kConfigShareOpenQQ{"shareOpenQQ", false};
inline constexpr SwitchParam kConfigShareOpenWX{"shareOpenWX", false};
inline constexpr SwitchParam kConfigSignNewbieOpen{"signNewbieOpen", true};
inline constexpr SwitchParam kConfigSmsIsNeedConfirm{"smsIsNeedConfirm", false};
inline constexpr SwitchParam kSocialCenterOpen{"socialCenterOpen", false};
inline constexpr SwitchParam kConfigVipLevelPackageOpen{"vipLevelPackageOpen", true};
inline constexpr SwitchParam kConfigYhfOpen{"yhfOpen", true};

}  // namespace lumora
