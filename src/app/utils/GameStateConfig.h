// The game's save files, and the keys of the user-default store that more than one feature knows.
//
// Stored files hold these texts, odd spellings included.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/AccountIds.h"
#include "common/GameState.h"
#include "common/Key.h"

namespace lumora {

// These names share one directory, so each has to stay distinct, also from the "lm_msg..." files
// of the conversations.
inline constexpr std::string_view kUserDefaultFileName = "lm_u1001.data";
inline constexpr std::string_view kTodayDataFileName = "lm_td1001.data";
inline constexpr std::string_view kOnlineConfigFileName = "lm_online1001.data";
inline constexpr std::string_view kSTDataFileName = "lm_st1001.data";

/// The file of that name in the save directory, with the installation's keys: `GameState file_{saveFileNamed(name)};`
GameState::Options saveFileNamed(std::string_view fileName);

// The account.
inline constexpr Key<int> kAuthorizeType{"authorizeType", -1};
// A constant can be renamed freely, but its text can't: under a new text, the value in an existing
// file is no longer found.
inline constexpr Key<bool> kAuthorizeDidSuccess{"authorizeDidSuccess"};
inline constexpr Key<bool> kIsGuest{"isGuest"};
// 64 bits have room for seconds since 1970 beyond 2038, and for milliseconds; a 32-bit int has
// room for neither.
inline constexpr Key<int64_t> kRegisterTime{"registerTime"};
inline constexpr Key<int> kLoginType{"loginType"};
inline constexpr Key<int64_t> kPid{"pid"};
// A separate entry from "pid" and "pdenvPid", so writing one leaves the other two as they were.
// The uuid keys below are kept apart in the same way.
inline constexpr Key<int64_t> kDevPid{"devPid"};
inline constexpr Key<int64_t> kPdenvPid{"pdenvPid"};
inline constexpr Key<std::string> kUuid{"uuid"};
inline constexpr Key<std::string> kDevUuid{"devUuid"};
inline constexpr Key<std::string> kPdenvUuid{"pdenvUuid"};
inline constexpr Key<std::string> kPhUuid{"phUuid"};
inline constexpr Key<std::string> kSdkUuid{"sdkUuid"};
inline constexpr Key<std::string> kFbUuid{"fbUuid"};
inline constexpr Key<std::string> kTestUuid{"testUuid"};
inline constexpr Key<std::string> kPassword{"password"};
inline constexpr Key<bool> kOriginalPwd{"originalPwd"};
inline constexpr Key<std::string> kToken{"token"};
inline constexpr Key<std::string> kPhone{"phone"};
inline constexpr Key<bool> kIsForceOut{"isForceOut"};

// The profile.
inline constexpr Key<std::string> kNickname{"nickname"};
inline constexpr Key<Sex> kSex{"sex"};
inline constexpr Key<std::string> kLocation{"location"};
inline constexpr Key<std::string> kIcon{"icon"};
inline constexpr Key<int> kLv{"lv"};
// Raw JSON, so the key's type promises nothing about the shape of the value, and readers have to
// check it.
inline constexpr Key<Json> kTitle{"title"};
inline constexpr Key<int64_t> kTitleId{"titleId"};
inline constexpr Key<Json> kNewtitle{"newtitle"};
inline constexpr Key<std::string> kUserProperty{"userProperty"};

// The tutorial. The progress maps the ids of steps to whether they are done.
inline constexpr Key<bool> kIsGuideFinish{"isGuideFinish"};
inline constexpr Key<bool> kIsAllGuideFinish{"isAllGuideFinish"};
inline constexpr Key<std::map<int, bool>> kGuideProgress{"guideProgress"};
// A list keeps order and duplicates, whereas the map of kGuideProgress holds each id once.
inline constexpr Key<std::vector<int64_t>> kTutorialIds{"tutorialIds"};
// The stored text begins with the constant's own k, unlike its neighbours. Trimming it to match
// them would lose the stored value.
inline constexpr Key<bool> kFirstEnterHomeFlag{"kFirstEnterHomeFlag"};

// The player's settings.
inline constexpr Key<bool> kBgMusicState{"bgMusicState", true};
// Read by AudioManager at each playEffect(), so a change counts from the next effect on and
// doesn't silence one already playing. Speech ignores it.
inline constexpr Key<bool> kSoundState{"soundState", true};
inline constexpr Key<bool> kChatState{"chatState", true};
inline constexpr Key<bool> kClickDiscard{"clickDiscard"};
inline constexpr Key<bool> kRecommendDiscardState{"recommendDiscardState"};
inline constexpr Key<bool> kFirstSetRecommendDiscardState{"firstSetRecommendDiscardState"};
// Not the same entry as "debugIsShowFPS" further down; setting one leaves the other alone.
inline constexpr Key<bool> kIsShowFPS{"isShowFPS"};

// Runs, statistics and updates.
inline constexpr Key<int64_t> kStnumber{"stnumber"};
inline constexpr Key<int64_t> kFirstLaunchTime{"firstLaunchTime"};
inline constexpr Key<int64_t> kTodayFirstLoginTime{"todayFirstLoginTime"};
inline constexpr Key<int64_t> kExitTime{"exitTime"};
inline constexpr Key<bool> kNeedHotUpdate{"needHotUpdate"};
inline constexpr Key<bool> kNeedUmengUpdate{"needUmengUpdate"};

// Advertising. The two dictionaries are values of the per-day store.
inline constexpr Key<Json> kAdExposureDict{"adExposureDict_"};
inline constexpr Key<std::map<std::string, int>> kAdAwardedDict{"adAwardedDict"};
inline constexpr Key<Json> kAdLastExposureTime{"adLastExposureTime"};

// Payment.
inline constexpr Key<std::string> kPayBaseUrl{"payBaseUrl"};
// Some texts in this group use underscores and others capitals, so a text can't be derived from
// the name of its constant.
inline constexpr Key<int> kDefaultPayType{"default_pay_type"};
inline constexpr Key<double> kDidPayRmb{"did_pay_rmb"};
inline constexpr Key<bool> kTodayDidPay{"todayDidPay"};
inline constexpr Key<int64_t> kSmsPayErrorScore{"smsPayErrorScore"};
// The element type matters to stored files as much as the text does: a list written earlier still
// has to be readable after a change here.
inline constexpr Key<std::vector<int64_t>> kLimitPayTypes{"limitPayTypes"};
// The degrees and the counts are separate entries, and nothing in the keys keeps the two lists
// equally long. Code that changes both has to write both.
inline constexpr Key<std::vector<int64_t>> kDidBuyDayLimitDegreesArr{"didBuyDayLimitDegreesArr"};
inline constexpr Key<std::vector<int64_t>> kDidBuyDayLimitCountArr{"didBuyDayLimitCountArr"};
inline constexpr Key<std::vector<int64_t>> kDidBuyMonthLimitDegreesArr{"didBuyMonthLimitDegreesArr"};
// Stored with a leading k, although the matching degrees entry has none.
inline constexpr Key<std::vector<int64_t>> kDidBuyMonthLimitCountArr{"kDidBuyMonthLimitCountArr"};
inline constexpr Key<int64_t> kMonthLinitOverTime{"monthLinitOverTime"};

// Developers' switches. Those of the simulated channel login come first.
inline constexpr Key<bool> kDebugAuthOpen{"debugAuthOpen"};
// One text rather than a vector as in kLimitPayTypes, so the key doesn't say how the entries are
// separated.
inline constexpr Key<std::string> kDebugAuthTypeList{"debugAuthTypeList"};
inline constexpr Key<bool> kDebugAuthInitSuccess{"debugAuthInitSuccess"};
// A double, so fractions such as 0.5 can be stored. The 1 is the key's own default, as it is for
// the login time below.
inline constexpr Key<double> kDebugAuthInitTime{"debugAuthInitTime", 1};
inline constexpr Key<bool> kDebugAuthLoginSuccess{"debugAuthLoginSuccess"};
inline constexpr Key<double> kDebugAuthLoginTime{"debugAuthLoginTime", 1};
inline constexpr Key<bool> kDebugLaunchFromCenter{"debugLaunchFromCenter"};
inline constexpr Key<bool> kDebugIsShowFPS{"debugIsShowFPS"};
inline constexpr Key<bool> kDebugOlineParamOpen{"debugOlineParamOpen"};
inline constexpr Key<Json> kDebugOlineParamConfig{"debugOlineParamConfig"};
// Another text that keeps the leading k.
inline constexpr Key<bool> kIsShowDebugToast{"kIsShowDebugToast"};
inline constexpr Key<bool> kTestShowUid{"testShowUid"};
inline constexpr Key<double> kTestNetDelay{"testNetDelay"};
inline constexpr Key<int64_t> kTestDeltaTime{"testDeltaTime"};

// The beginnings of keys that end in an id.
inline constexpr std::string_view kAdTimesPrefix = "adtimes_";
// The id follows directly, so 12 gives "did_pay_12". "did_pay_rmb" starts the same way: a search
// by this prefix also meets that sum, and an id must never be "rmb".
inline constexpr std::string_view kDidPayPrefix = "did_pay_";

}  // namespace lumora
