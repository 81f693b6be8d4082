/*
 * Gathers the online parameters into two tables, one of switches and one of texts, and builds from
 * them a single Json object of default values. The spans hand out the same tables for reading, so
 * the lists and the defaults cannot drift apart. A switch carries its default with it, while that
 * of a text may have to be fetched from Settings, which is why ConfigDefaultValueMap() needs them.
 * A parameter that is declared but not entered in its table appears in neither the spans nor the
 * defaults.
 */
#include "app/configs/OnlineParams.h"

#include "base/Settings.h"

namespace lumora {
namespace {

// The array takes its length from its entries, so a new switch needs only its line here. Its
// entries are fixed at compile time, hence each parameter must itself be a constant. Names must
// differ across this table and kTexts, because they become keys of one object.
constexpr SwitchParam kSwitches[] = {kConfigShowPayDiamond,
                                     kConfigShowFightPetInfo,
                                     kConfigUseTrueSdkAd,
                                     kConfigActivityOpen,
                                     kConfigActivityOpenDHZX,
                                     kConfigActivityOpenTHDLB,
                                     kConfigActivityOpenWJDC,
                                     kConfigActivityOpenXSDLB,
                                     kConfigAdOpen,
                                     kConfigAiMode2IsNeedAb,
                                     kConfigAiMode2IsUseA,
                                     kConfigAiMode3IsNeedAb,
                                     kConfigAiMode3IsUseA,
                                     kConfigAiMode4IsNeedAb,
                                     kConfigAiMode4IsUseA,
                                     kConfigAuthorizeYoukeEnablePay,
                                     kConfigAuthorizeYoukeOpen,
                                     kConfigAwardAdOpen,
                                     kConfigBagCouponOpen,
                                     kConfigBindPhoneOpen,
                                     kConfigCertificationAutoShowInHome,
                                     kConfigCertificationEffctPay,
                                     kConfigCertificationNeedInPay,
                                     kConfigCertificationOpen,
                                     kConfigChangeAccountOpen,
                                     kConfigChangeHeadOpen,
                                     kConfigChangeNicknameOpen,
                                     kConfigChangePasswordOpen,
                                     kConfigGameToastOpen,
                                     kConfigGoldenEggsOpen,
                                     kConfigGoodsOtherInfoOpen,
                                     kConfigGuideOpen,
                                     kConfigHomeExitButtonOpen,
                                     kConfigHomeIsNeedAb,
                                     kConfigHomeIsShowSingleHall,
                                     kConfigIsNeedShowVersion,
                                     kConfigLocalPushOpen,
                                     kConfigMarqueeOpen,
                                     kConfigMiniGamesOpen,
                                     kConfigOnlinePlayerOpen,
                                     kConfigPackage07Open,
                                     kConfigPackage18Open,
                                     kConfigPackage19Open,
                                     kConfigPackage22Open,
                                     kConfigPackage34Open,
                                     kConfigPackage37Open,
                                     kConfigPackage39Open,
                                     kConfigPackageOpenAd,
                                     kConfigPackageOpenFirstRecharege,
                                     kConfigPackageOpenHuiGui,
                                     kConfigPackageOpenPoChan,
                                     kConfigPayIsNeedStoreConfirm,
                                     kConfigPayIsShowIcon,
                                     kConfigPayIsUseButtonMode,
                                     kConfigPayOpen,
                                     kConfigPicActionOpen,
                                     kConfigPrivacyPolicyOpen,
                                     kConfigQianyiOpen,
                                     kConfigRecommendDiscardOpen,
                                     kConfigShareIsHasLink,
                                     kConfigShareOpenQC,
                                     kConfigShareOpenQQ,
                                     kConfigShareOpenWX,
                                     kConfigShenHeOpen,
                                     kConfigSignNewbieOpen,
                                     kConfigSingleOpen,
                                     kConfigSmsIsNeedConfirm,
                                     kSocialCenterOpen,
                                     kConfigTeQuanOpen,
                                     kConfigTutorialOpen,
                                     kConfigVipLevelPackageOpen,
                                     kConfigYhfOpen};

// Every default from this table goes out as a string, amounts such as kConfigPayMaxRmb included,
// so a reader that wants a number has to convert it.
constexpr TextParam kTexts[] = {kConfigActivityDHZXId,     kConfigActivityPopupMode,  kConfigAiMode1,
                                kConfigAuthorizeName,      kConfigAuthorizeYoukeType, kConfigHomeShowHallId,
                                kConfigPayCancelTitle,     kConfigPayConfirmTitle,    kConfigPayDefaultType,
                                kConfigPayMaxRmb,          kConfigPayMinRmb,          kConfigPayOtherIcon,
                                kConfigPayOtherIconSmall,  kConfigPayOtherName,       kConfigPayQuickMinRmb,
                                kConfigPayRmbFormat,       kConfigPayTypeList,        kConfigPayTypeListShenHe,
                                kConfigPayTypeListSupport, kConfigPayWechat,          kConfigServiceCall,
                                kConfigSmsAccessKey};

}  // namespace

// When isSetting is true, the parameter's own name serves as the key into the settings and the
// text member is not looked at. Otherwise text is the default itself. It is copied into a string
// so that both branches give one type and the caller owns the result.
std::string TextParam::byDefault(const Settings& settings) const {
  return isSetting ? settings.text(name) : std::string(text);
}

// The span points into a table that lives as long as the program, so it may be kept, and its
// entries cannot be changed through it.
std::span<const SwitchParam> switchParams() { return kSwitches; }

std::span<const TextParam> textParams() { return kTexts; }

// Builds a new object at each call, so a caller may alter its copy without touching the tables.
// The settings are read anew each time as well.
Json ConfigDefaultValueMap(const Settings& settings) {
  Json defaults;
  // Here byDefault is a plain member that is stored as it is. For the texts below it is a method,
  // since the value may depend on the settings.
  for (const SwitchParam& param : kSwitches) defaults.set(param.name, param.byDefault);
  for (const TextParam& param : kTexts) defaults.set(param.name, param.byDefault(settings));
  return defaults;
}

}  // namespace lumora
