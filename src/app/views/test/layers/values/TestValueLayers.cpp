/*
 * Defines the panels that show and edit stored values, each backed by one of four places: the
 * launcher's values, the user-default store, the per-day store, or a map of online-parameter
 * overrides kept under a single user-default key. A panel lists its rows in initConfigKeys(), and
 * a pair of getConfigValue() and setConfigValue() decides where a row's value is read and written.
 * Reading falls back to the row's default when nothing is stored. Some writes go further than
 * their own store: the channel number is kept in two places, and the FPS switch takes effect at
 * once.
 */
#include "app/views/test/layers/values/TestValueLayers.h"

#include <cmath>

#include "app/configs/OnlineParams.h"
#include "app/uikit/Application.h"
#include "app/uikit/ViewRegistry.h"
#include "app/uikit/button/ZyButton.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "app/uikit/root/LoadingRootLayer.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "app/views/test/TestViews.h"
#include "base/Bounded.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"
#include "launch/configs/LaunchGameStateConfig.h"

namespace lumora {
namespace {

constexpr float kSwitchTitleSize = 30;
constexpr float kSwitchTop = 50;
constexpr Color kSwitchColor{0, 0, 255};
constexpr float kSwitchRoom = 70;
constexpr float kDumpGap = 6;
// Siblings in the online-parameter layer: the dialog needs the higher order to cover the dump
// button and the switch.
constexpr int kDumpZ = 10;
constexpr int kDumpAlertZ = 100;

// Rows that leave out `byDefault` carry a default-constructed Json instead of an empty text or a
// zero, so such a default can be told apart from a real value.
ConfigKey row(std::string key, std::string title, ValueKind kind, Json byDefault = {}) {
  return {.key = std::move(key), .title = std::move(title), .kind = kind, .defaultValue = std::move(byDefault)};
}

/// The shift has to stay within what the game's clock takes.
ConfigKey clockShiftRow() {
  ConfigKey made = row(std::string(kTestDeltaTime.name), "时间偏移（秒）", ValueKind::kNumber, "0");
  // Taken from the clock's own constant, so the limit of the editor moves with that of the clock.
  made.largest = static_cast<double>(ZyTime::kLongestTestShift);
  return made;
}

// For secrets such as the token and the password. It is an ordinary text row with an empty default
// and the mask flag set; the flag changes nothing about how the value is stored.
ConfigKey masked(std::string key, std::string title) {
  ConfigKey made = row(std::move(key), std::move(title), ValueKind::kText, "");
  made.isMasked = true;
  return made;
}

// Only null counts as not stored. A stored false, 0 or empty text wins over the default; a test
// for truth here would make a switch whose default is true impossible to show as off.
Json storedOr(const Json& stored, const Json& defaultValue) { return stored.isNull() ? defaultValue : stored; }

// The row's key is known only at run time, so it is wrapped in a Key<Json>, which reads the value
// without fixing its type.
Json launcherValue(const std::string& key) { return gLaunch->appToLaunch->getValueForKey(Key<Json>{key}); }

void setLauncherValue(const std::string& key, const Json& value) {
  gLaunch->appToLaunch->setValueForKey(Key<Json>{key}, value);
}

Json userValue(const std::string& key, const Json& defaultValue) {
  return storedOr(gUserDefaultMgr->read(key), defaultValue);
}

// The whole map of overrides lies under one key. This is a read-only view of it: to change an
// entry, copy the map, edit the copy and write it back, as setConfigValue() does.
const Json& overrides() { return gUserDefaultMgr->read(kDebugOlineParamConfig.name); }

/// An online parameter's row: a switch for a parameter whose default is a flag, else a number or a text.
ConfigKey paramRow(const Json& defaults, std::string name, std::string title, ValueKind kindIfNotFlag) {
  // `byDefault` refers into `defaults`, not into `name`, so it stays good after `name` is moved
  // from below. The lookup itself has to come before that move.
  const Json& byDefault = defaults[name];
  // boolean() yields an optional, so this asks whether the default is a flag at all, not whether
  // it is true. A default of false gives a switch just as true does.
  const ValueKind kind = byDefault.boolean() ? ValueKind::kBool : kindIfNotFlag;
  return row(std::move(name), std::move(title), kind, byDefault);
}

}  // namespace

// The launcher's values.

void TestLaunchDataValueLayer::initConfigKeys() {
  // All five rows are shown, but setConfigValue() accepts a change only for the channel number.
  // The others serve for looking.
  configKeys = {
      row(std::string(kDebugChannelId.name), "调试-渠道号", ValueKind::kNumber, 0),
      row(std::string(launch::kLuanchClientActivateTime.name), "客户端激活时间", ValueKind::kDate, 0),
      row(std::string(launch::kLuanchStnumber.name), "启动模块的统计序号", ValueKind::kNumber, 0),
      row(std::string(kLuanchUid.name), "uid", ValueKind::kNumber, 0),
      row(std::string(kLuanchUuid.name), "uuid", ValueKind::kText, ""),
  };
}

Json TestLaunchDataValueLayer::getConfigValue(const std::string& key, const Json& defaultValue) const {
  return storedOr(launcherValue(key), defaultValue);
}

// Writes to any key but the channel number are dropped without a message, and so are all writes
// when the launcher is not on a development server.
void TestLaunchDataValueLayer::setConfigValue(const std::string& key, const Json& value) {
  if (key != kDebugChannelId.name || !gLaunch->isDevelopmentServer()) return;
  // A value that is no number counts as 0 and then has to pass the same range test as a typed 0. A
  // fraction is refused, not rounded: 12.5 differs from its floor 12, so nothing is written.
  const double channel = value.number().value_or(0);
  if (channel < kMinChannelId || channel > kMaxChannelId || channel != std::floor(channel)) return;
  const int whole = wholeOf<int>(channel);
  // The number goes to the launcher's values and to the user-default store, because other panels
  // read it from the latter. Writing only one would leave the two showing different channels.
  gLaunch->appToLaunch->setValueForKey(kDebugChannelId, whole);
  setValue(kDebugChannelId, whole);
}

// The simulated channel login.

void TestAuthorizeDataValueLayer::initConfigKeys() {
  // The two time rows take the fallback of the key itself as their default, so an unset time shows
  // here as the value that a typed read of the key falls back to.
  configKeys = {
      row(std::string(kDebugAuthOpen.name), "是否开启授权调试", ValueKind::kBool, false),
      row(std::string(kDebugAuthTypeList.name), "授权列表（逗号隔开）", ValueKind::kText, ""),
      row(std::string(kDebugAuthInitTime.name), "授权初始化时间", ValueKind::kNumber, kDebugAuthInitTime.fallback),
      row(std::string(kDebugAuthInitSuccess.name), "授权初始化是否成功", ValueKind::kBool, false),
      row(std::string(kDebugAuthLoginTime.name), "授权登录时间", ValueKind::kNumber, kDebugAuthLoginTime.fallback),
      row(std::string(kDebugAuthLoginSuccess.name), "授权登录是否成功", ValueKind::kBool, false),
  };
}

// With this pair a derived panel has to supply only its rows. It overrides the setter when a write
// needs further effects, and then calls this one to do the storing.
Json TestUserDefaultEditor::getConfigValue(const std::string& key, const Json& defaultValue) const {
  return userValue(key, defaultValue);
}

void TestUserDefaultEditor::setConfigValue(const std::string& key, const Json& value) {
  gUserDefaultMgr->write(key, value);
}

// Overrides of the online parameters.

void TestOnlineParamsLayer::initConfigKeys() {
  // The defaults are built for this call only. Each row receives its own copy of its default, so
  // the rows do not depend on this object afterwards.
  const Json defaults = ConfigDefaultValueMap(runtime().settings);
  // The kind given in a row applies only when the parameter's default is not a flag. A row marked
  // as text therefore still becomes a switch if its default is true or false.
  configKeys = {
      paramRow(defaults, "activityDHZXId", "活动-兑换中心文案的id", ValueKind::kNumber),
      paramRow(defaults, "activityOpen", "活动-是否开启", ValueKind::kText),
      paramRow(defaults, "activityOpenDHZX", "活动-是否开启《兑换中心》", ValueKind::kText),
      paramRow(defaults, "activityOpenTHDLB", "活动-是否开启《特惠大礼包》", ValueKind::kText),
      paramRow(defaults, "activityOpenWJDC", "活动-是否开启《问卷调查》", ValueKind::kText),
      paramRow(defaults, "activityOpenXSDLB", "活动-是否开启《新手大礼包》", ValueKind::kText),
      paramRow(defaults, "activityPopupMode", "活动-弹出模式\n1:每次启动弹出，2:每天登录弹出，其它不弹出",
               ValueKind::kNumber),
      paramRow(defaults, "adOpen", "广告-是否开启", ValueKind::kText),
      paramRow(defaults, "aiMode1", "AI-模式1的方案选择", ValueKind::kText),
      paramRow(defaults, "aiMode2IsNeedAb", "AI-模式2是否开启AB测试", ValueKind::kText),
      paramRow(defaults, "aiMode2IsUseA", "AI-模式2是否使用A方案（不开启AB测试时）", ValueKind::kText),
      paramRow(defaults, "aiMode3IsNeedAb", "AI-模式3是否开启AB测试", ValueKind::kText),
      paramRow(defaults, "aiMode3IsUseA", "AI-模式3是否使用A方案（不开启AB测试时）", ValueKind::kText),
      paramRow(defaults, "aiMode4IsNeedAb", "AI-模式4是否开启AB测试", ValueKind::kText),
      paramRow(defaults, "aiMode4IsUseA", "AI-模式4是否使用A方案（不开启AB测试时）", ValueKind::kText),
      paramRow(defaults, "awardAdOpen", "广告-是否开启激励视频", ValueKind::kText),
      paramRow(defaults, "bagCouponOpen", "背包-是否开启兑换券", ValueKind::kText),
      paramRow(defaults, "bindPhoneOpen", "账号-是否开启绑定手机", ValueKind::kText),
  };
}

void TestParamsLayer::initConfigKeys() {
  // Same construction as in the online-parameter panel, with the names taken from the typed keys
  // instead of being spelled out.
  const Json defaults = ConfigDefaultValueMap(runtime().settings);
  configKeys = {
      paramRow(defaults, std::string(kConfigUseTrueSdkAd.name), "SDK-是否使用真实SDK广告", ValueKind::kText),
      paramRow(defaults, std::string(kConfigShowFightPetInfo.name), "战斗宠物信息是否显示", ValueKind::kText),
      paramRow(defaults, std::string(kConfigShowPayDiamond.name), "是否显示购买钻石商品", ValueKind::kText),
  };
}

// Shows the override if there is one, else the built-in default. The value in effect may be
// another one; paramsText() asks the parameter manager for that.
Json TestOnlineParamsLayer::getConfigValue(const std::string& key, const Json& defaultValue) const {
  return storedOr(overrides()[key], defaultValue);
}

void TestOnlineParamsLayer::setConfigValue(const std::string& key, const Json& value) {
  // Writing back the value already held would rewrite the whole map for nothing.
  if (overrides()[key] == value) return;
  // Editing starts from a copy, since the stored map is only readable. Anything stored that is not
  // an object, including nothing at all, is replaced by an empty map.
  Json map = overrides().isObject() ? overrides() : Json(Json::Object{});
  // Null removes the override, so the row shows its default again. Any other value is kept, even
  // one equal to the default: with a default of true, setting false and then true leaves an
  // override of true.
  if (value.isNull()) {
    map.erase(key);
  } else {
    map.set(key, value);
  }
  gUserDefaultMgr->write(kDebugOlineParamConfig.name, std::move(map));
}

void TestOnlineParamsLayer::init() {
  // The base sets up the layer first; the switch and the dump button are then added above its
  // content, in the strip that topRoom() accounts for.
  TestGameStateLayerBase::init();
  const Size screen = contentSize();
  const float middle = screen.width / 2;
  const float y = screen.height - kSwitchTop;

  // The title ends at the middle of the screen and the switch begins 10 to its right, so the pair
  // stays centred whatever the length of the title.
  Label* title = addChild(newLabel("是否开启调试", kSwitchTitleSize, kWhite), 3);
  testui::placeAt(title, {1, 0.5}, {middle, y});
  ZyButton* toggle = addChild(newSwitchButton("关闭", "开启", kSwitchTitleSize, kSwitchColor), 3);
  testui::placeAt(toggle, {0, 0.5}, {middle + 10, y});
  toggle->setName("btnOpen");
  toggle->setSelected(getValue(kDebugOlineParamOpen));
  // Kept as a member because dumpParams() turns the switch off as well.
  openSwitch_ = toggle;
  // The handler flips the switch and then stores what the switch shows, so the stored flag and the
  // display cannot drift apart.
  toggle->onButtonClicked([this] {
    openSwitch_->setSelected(!openSwitch_->getSelected());
    setValue(kDebugOlineParamOpen, openSwitch_->getSelected());
  });

  ZyButton* dump = addChild(newButton("打印在线参数", dumpTitleSize()), kDumpZ);
  testui::placeAt(dump, {0, 1}, {0, screen.height - kSwitchRoom});
  dump->setName("btnDump");
  dump->onButtonClicked([this] { dumpParams(); });
}

// Has to match the layout in init(): the switch's strip, then the dump button, taken as 1.2 times
// its title size, then a gap. With a title size of 20 this is 70 + 24 + 6 = 100. Whoever moves the
// button has to change this sum too.
float TestOnlineParamsLayer::topRoom() const { return kSwitchRoom + dumpTitleSize() * 1.2f + kDumpGap; }

// Gives one "key=value" line per row, in row order and without a line break at the end. The values
// come from the parameter manager and not from the override map, with the row's default handed
// over as the fallback.
std::string TestOnlineParamsLayer::paramsText() {
  std::string text;
  for (const ConfigKey& param : configKeys) {
    std::string value;
    if (param.kind == ValueKind::kBool) {
      // The default of a switch row normally holds a flag; value_or covers a row whose default is
      // of another type.
      const bool byDefault = param.defaultValue.boolean().value_or(false);
      value = gParamsManager->getBoolValueWithVersionCode(SwitchParam{param.key, byDefault}) ? "true" : "false";
    } else {
      const std::string byDefault = param.defaultValue.string().value_or("");
      value = gParamsManager->getNormalValue(TextParam{param.key, byDefault});
    }
    if (!text.empty()) text += "\n";
    text += param.key + "=" + value;
  }
  return text;
}

// Debugging is switched off before the text is built, and the order matters: paramsText() asks the
// manager, which should answer with the flag already stored as false. The flag is not restored
// afterwards, so a dump leaves debugging off.
void TestOnlineParamsLayer::dumpParams() {
  if (openSwitch_) openSwitch_->setSelected(false);
  setValue(kDebugOlineParamOpen, false);
  auto dialog = create<NormalAlertLayer>(
      AlertRow{.msg = paramsText(), .alignment = AlertAlignment::kLeft, .enableBack = true, .needCloseBtn = true});
  // The layer takes ownership of the dialog first, and show() is then called on the added child,
  // because `dialog` itself is empty after the move.
  addChild(std::move(dialog), kDumpAlertZ)->show();
}

// The user-default store.

void TestCommonUserDefaultLayer::initConfigKeys() {
  // These rows live in the user-default store, and several of them appear in TestNormalValueLayer
  // too. Both panels edit the same entries there, so a change made in one is what the other reads.
  configKeys = {
      row(std::string(kDebugChannelId.name), "测试渠道号（0表示用打包的渠道）", ValueKind::kNumber, 0),
      row(std::string(kIsShowFPS.name), "是否显示FPS", ValueKind::kBool, false),
      row(std::string(kTestShowUid.name), "是否显示uid", ValueKind::kBool, false),
      row("testPay", "是否开启测试支付", ValueKind::kBool, true),
      row("testShowAllGoods", "是否商城展示全部商品", ValueKind::kBool, false),
      row("mingGard", "是否开启明牌", ValueKind::kBool, "false"),
      row("debugDeltaGold", "立即结算的金币变化（空表示不调试）", ValueKind::kNumber, ""),
  };
}

// The value is stored first, then passed on. The launcher keeps its own copy of the channel
// number, which would otherwise stay at the old one, and the frame-rate display is switched at
// once instead of waiting for the next read of the flag. A value that is not a flag hides the
// display.
void TestCommonUserDefaultLayer::setConfigValue(const std::string& key, const Json& value) {
  TestUserDefaultEditor::setConfigValue(key, value);
  if (key == kDebugChannelId.name) setLauncherValue(key, value);
  if (key == kIsShowFPS.name) loadingRoot().setFrameRateShown(value.boolean().value_or(false));
}

// The push defaults are hours, minutes and seconds. For the later days they count from midnight of
// the day of registration: 21:00 on the second day is 24 + 21 = 45 hours, on the fourth 72 + 21 =
// 93, and on the eighth 168 + 21 = 189. The clock shift uses clockShiftRow() instead of a plain
// row, so that its upper limit is set.
void TestNormalValueLayer::initConfigKeys() {
  configKeys = {
      row(std::string(kIsShowFPS.name), "是否显示FPS", ValueKind::kBool, false),
      row("aiRandomNum", "AI相关的随机数", ValueKind::kNumber, ""),
      row(std::string(kDebugChannelId.name), "测试渠道号（0表示用打包的渠道）", ValueKind::kNumber, 0),
      row("homeBtnMaxCount", "大厅玩法显示按钮最大个数", ValueKind::kNumber, 3),
      row(std::string(kDebugLaunchFromCenter.name), "调试-是否从游戏中心启动", ValueKind::kBool, false),
      row(std::string(kTestShowUid.name), "是否显示uid", ValueKind::kBool, false),
      row("testPay", "是否开启测试支付", ValueKind::kBool, true),
      row("testShowAllGoods", "展示全部商品", ValueKind::kBool, false),
      row(std::string(kTestNetDelay.name), "网络延迟（秒）", ValueKind::kNumber, "0"),
      clockShiftRow(),
      row(std::string(kBgMusicState.name), "设置 背景音乐开关", ValueKind::kBool, "false"),
      row(std::string(kSoundState.name), "设置 音效开关", ValueKind::kBool, "false"),
      row(std::string(kChatState.name), "设置 牌局聊天开关", ValueKind::kBool, "false"),
      row(std::string(kClickDiscard.name), "设置 单机出牌开关", ValueKind::kBool, "false"),
      row(std::string(kNeedHotUpdate.name), "更新 是否检测到热更新", ValueKind::kBool, "false"),
      row(std::string(kNeedUmengUpdate.name), "更新 是否检测到版本更新", ValueKind::kBool, "false"),
      row(std::string(kTutorialIds.name), "引导 ids", ValueKind::kJson, ""),
      row(std::string(kIsGuideFinish.name), "引导 是否跳过引导", ValueKind::kBool, "false"),
      row(std::string(kGuideProgress.name), "引导 进度", ValueKind::kJson, ""),
      row("isDidShowPackageRedPoint", "活动 是否已经显示过礼包红点", ValueKind::kBool, "false"),
      row("kNoticeLastId", "公告 最后显示公告的id", ValueKind::kNumber, ""),
      row("kDidEnterBag", "背包 是否进过背包场景", ValueKind::kBool, "false"),
      row("push24Hour", "Push 24小时后 距离当前时刻的时分秒", ValueKind::kText, "24,0,0"),
      row("pushSecondDay", "Push 第二天21点 距离注册当天0点的时分秒", ValueKind::kText, "45,0,0"),
      row("pushFourthDay", "Push 第四天21点 距离注册当天0点的时分秒", ValueKind::kText, "93,0,0"),
      row("pushEighthDay", "Push 第八天21点 距离注册当天0点的时分秒", ValueKind::kText, "189,0,0"),
      row("kRankmatchAutoShowRuleId", "已自动展示的赢话费活动id", ValueKind::kNumber),
      row("exchangePhone", "兑换话费的电话", ValueKind::kText, ""),
      row("exchangeRealPhone", "领取奖品的电话", ValueKind::kText, ""),
      row("exchangeRealName", "领取奖品的姓名", ValueKind::kText, ""),
      row("exchangeRealAddress", "领取奖品的地址", ValueKind::kText, ""),
  };
}

// The per-day store.

void TestNormalTodayValueLayer::initConfigKeys() {
  // The player's id is part of the first three keys: for player 1001 the notice flag is
  // "todayDidShowNotice1001". The last key has no id and is shared by all players on the device.
  // The id is read when the rows are built, so after a change of account they have to be built
  // again.
  const std::string pid = std::to_string(getValue(kPid));
  configKeys = {
      row("todayDidDoneTaskIdList" + pid, "今天 已完成的任务列表", ValueKind::kJson, ""),
      row("todayDidVipGetGiftInfo" + pid, "今天 是否获取vip每日奖励信息", ValueKind::kBool, "false"),
      row("todayDidShowNotice" + pid, "今天 是否已显示公告", ValueKind::kBool, false),
      row("isTodayDidShowActivityAlert", "今天 是否已自动显示活动弹框", ValueKind::kBool, false),
  };
}

// Reads and writes go through the per-day manager, not the user-default store, so a key of the
// same name there is a separate entry.
Json TestNormalTodayValueLayer::getConfigValue(const std::string& key, const Json& defaultValue) const {
  return storedOr(gTodayMgr->read(key), defaultValue);
}

void TestNormalTodayValueLayer::setConfigValue(const std::string& key, const Json& value) {
  gTodayMgr->write(key, value);
}

// The account record of the older login.

void TestUserValueLayer::initConfigKeys() {
  // The token and the password go through masked(); a new row that holds a secret should do the
  // same, since row() leaves the mask flag alone.
  configKeys = {
      row(std::string(kUserProperty.name), "玩家 用户属性信息", ValueKind::kStatic, ""),
      row("loginHttpIp", "短连接 ip（切服务器）", ValueKind::kText, ""),
      row("ip", "长连接 ip", ValueKind::kText, ""),
      row("port", "长连接 端口", ValueKind::kNumber, ""),
      masked(std::string(kToken.name), "长连接 连接钥匙"),
      row(std::string(kIsGuest.name), "玩家 是否是游客", ValueKind::kBool, ""),
      row(std::string(kUuid.name), "玩家 设备标识", ValueKind::kText, ""),
      row("uid", "玩家 账号", ValueKind::kNumber, ""),
      masked(std::string(kPassword.name), "玩家 密码"),
      row(std::string(kNickname.name), "玩家 昵称", ValueKind::kText, ""),
      row(std::string(kSex.name), "玩家 性别", ValueKind::kNumber, ""),
      row(std::string(kTitleId.name), "玩家 称号id", ValueKind::kNumber, ""),
      row(std::string(kTitle.name), "玩家 称号", ValueKind::kText, ""),
      row(std::string(kLv.name), "玩家 等级", ValueKind::kNumber, ""),
      row("city", "玩家 城市", ValueKind::kText, ""),
      row(std::string(kIcon.name), "玩家 头像", ValueKind::kText, ""),
      row(std::string(kOriginalPwd.name), "玩家 是否修改过密码", ValueKind::kBool),
      row(std::string(kFirstLaunchTime.name), "玩家 第一次启动游戏的手机时间", ValueKind::kDate, ""),
  };
}

// A panel can be opened from the registry only if it has a line here. TestUserDefaultEditor has
// none because it lists no rows of its own and only serves as a base.
void registerValueLayers(ViewRegistry& views) {
  addTestPanel<TestLaunchDataValueLayer>(views, "TestLaunchDataValueLayer", "启动数据");
  addTestPanel<TestAuthorizeDataValueLayer>(views, "TestAuthorizeDataValueLayer", "授权调试");
  addTestPanel<TestOnlineParamsLayer>(views, "TestOnlineParamsLayer", "在线参数");
  addTestPanel<TestParamsLayer>(views, "TestParamsLayer", "游戏开关");
  addTestPanel<TestCommonUserDefaultLayer>(views, "TestCommonUserDefaultLayer", "常用数据");
  addTestPanel<TestNormalValueLayer>(views, "TestNormalValueLayer", "本地数据");
  addTestPanel<TestNormalTodayValueLayer>(views, "TestNormalTodayValueLayer", "今日数据");
  addTestPanel<TestUserValueLayer>(views, "TestUserValueLayer", "用户数据");
}

}  // namespace lumora
