/*
 * Feeds rule strings, whole replies and stored settings to the online parameter manager and checks
 * the switches, levels and limits that come out. Most tests go through receive, which hands a rule
 * string to the shared gParamsManager and returns that same object, so each reply within a test
 * lands on the state the previous one left. The named-parameter test instead restarts the services
 * around a recorded native side.
 */
#include "support/RecordingNativeSide.h"
#include "support/ServicesTest.h"
#include "support/TimeZone.h"

namespace lumora {
namespace {

class OnlineParamsTest : public ServicesTest {
 protected:
  using ServicesTest::ServicesTest;

  // The result refers to the global manager and is no copy: a later receive changes what an
  // earlier result reports.
  static OnlineParamManager& receive(const char* rules, std::optional<std::string> location = {}, int rdTouched = 0) {
    gParamsManager->setOnlineParams(Json::Object{{"onlineParams", rules}}, rdTouched, location);
    return *gParamsManager;
  }
};

class DebugOnlineParamsTest : public OnlineParamsTest {
 protected:
  DebugOnlineParamsTest() : OnlineParamsTest(/*isRelease=*/false) {}
};

TEST_F(OnlineParamsTest, EverythingIsOffBeforeTheReplyAndOnAfterAnUnreadableRuleSet) {
  OnlineParamManager& params = *gParamsManager;
  // getAttestLevel gives an optional, so in this condition it would count as true for a held level
  // of 0 as well.
  EXPECT_FALSE(params.isAdOpen() || params.isSdkOpen() || params.isRdOpen() || params.getAttestLevel());
  // The rule string lacks its closing brace while guideOff is a plain JSON array beside it. The
  // array still closes the start guide, but shenhe=1 has no effect until the last line sends it in
  // a closed table.
  params.setOnlineParams(*Json::parse(R"({"onlineParams": "{shenhe=1", "guideOff": [3, 997]})"), {}, {});
  EXPECT_TRUE(params.isAdOpen() && params.isSdkOpen() && params.isRdOpen());
  EXPECT_FALSE(params.isStartGuideOpen() || params.getBoolValueWithVersionCode(kConfigShenHeOpen));
  EXPECT_EQ(params.getTLimitLevel(), 1);
  EXPECT_EQ(params.getServiceLevel(), 0);
  EXPECT_TRUE(receive("{shenhe=1}").getBoolValueWithVersionCode(kConfigShenHeOpen));
}

TEST_F(OnlineParamsTest, VersionRulesSwitchFeaturesOff) {
  // The bool is the expected isRdOpen, so false means that a rule matched. Channel 997 with ver
  // '9' closes the switch, the same rule with type=2 does not, and type=2 does close it once
  // channel and ver are both -1.
  const std::pair<const char*, bool> cases[] = {
      {"{rdOff={{channel={997}, ver={'9'}}}}", false},
      {"{rdOff={{type=1, channel={1}, ver={'t.1.26.1'}}}}", false},
      {"{rdOff={{type=2, channel={997}, ver={'9'}}}}", true},
      {"{rdOff={{type=2}, {type=2, channel={-1}, ver={-1}}}}", false},
      {"{rdOff2={{channel={-1}}}}", false},
  };
  for (const auto& [rules, open] : cases) EXPECT_EQ(receive(rules).isRdOpen(), open) << rules;
  // The same rdOff2 rule closed the switch in the loop, where rdTouched was 0.
  EXPECT_TRUE(receive("{rdOff2={{channel={-1}}}}", {}, /*rdTouched=*/1).isRdOpen());
}

TEST_F(OnlineParamsTest, TheSplashSwitchReachesTheLauncher) {
  struct Launcher : AppToLaunch, Owner {
    void writeStore(std::string_view name, const Json& value) override { stored.set(name, value); }
    Json stored;
  } launcher;
  // The launcher must be plugged in before the reply, because its store is checked right
  // afterwards with no frame or flush between.
  launch.appToLaunch.plug(&launcher, launcher);
  EXPECT_TRUE(receive("{splashOff={{channel={997}}}}").isSdkOpen());
  EXPECT_EQ(launcher.stored["splashOpen"], false);
}

TEST_F(OnlineParamsTest, TheFirstMatchingAreaRuleGivesTheLevel) {
  // The Shenzhen address contains the first rule's area, so level 2 wins although later entries
  // carry 0 and 3. Without a location the level is 1, which none of the rules names.
  const char* rules =
      "{attests={{type=2, channel={-1}, area={'广东'}, level=2}, {area={'全国'}, level=0}, {channel={-1}, level=3}}}";
  EXPECT_EQ(receive(rules, "广东省深圳市").getAttestLevel(), 2);
  EXPECT_EQ(receive(rules).getAttestLevel(), 1);
  EXPECT_EQ(receive("{attests={{channel={997}}}}").getAttestLevel(), std::nullopt);
}

TEST_F(OnlineParamsTest, PlayTimeLimitsGoByTheDevicesOwnZone) {
  using enum PlayTimeLimit;
  const TimeZone zone("UTC0");
  const OnlineParamManager& params = receive("{hourLimit={8,21}, timeLimit={5400,10800}, holidays={'10-01'}}");
  // Hour 21 counts as inside to its last minute, and a play time equal to the limit is still
  // allowed: 5400 passes, 5401 does not. The 7200 on 10-01 passes because holidays use the second
  // limit, 10800.
  const std::tuple<const char*, int, PlayTimeLimit> cases[] = {{"2027-10-02 07:59", 0, kOutsideHours},
                                                               {"2027-10-02 21:59", 5400, kAllowed},
                                                               {"2027-10-02 22:00", 0, kOutsideHours},
                                                               {"2027-10-02 08:00", 5401, kUsedUp},
                                                               {"2027-10-01 21:00", 7200, kAllowed}};
  for (const auto& [localTime, played, limit] : cases) {
    // dateStringToTimestamp reads the text in the game's zone. Adding the offset gives the moment
    // at which a device on UTC shows that same hour.
    clock.set(static_cast<double>(dateStringToTimestamp(localTime) + kGameZoneOffset));
    host.playTime = played;
    EXPECT_EQ(params.getPlayTimeLimit(), limit) << localTime;
  }
}

TEST_F(OnlineParamsTest, NamedParametersComeFromTheKeyMapThenTheNativeSideThenTheDefault) {
  RecordingNativeSide phone(Platform::kAndroid);
  phone.answers = {{"device_getChannelId", 1}, {"device_getVersionCode", 20501}};
  startServices();
  gParamsManager->saveParams(9, *Json::parse(R"({
    "one": {"0": "A"}, "two": {"0": "A", "1,2": "B"}, "three": {"-1,1,2": "C"},
    "all": {"1,2": "0"}, "listed": {"0": "20501,20502"}, "except": {"-1,7": "-1,20501"}, "none": {"0": "-1"}})"));
  // Flushing first puts the saved map on disk, so the look-ups below read what a new run loads.
  GameState::flushAll();
  startServices();

  OnlineParamManager& params = *gParamsManager;
  // The channel is 1. "one" has just the "0" entry and gives A, "two" prefers its "1,2" entry and
  // gives B, and the leading -1 in "three" excludes channels 1 and 2, which leaves the default D.
  EXPECT_EQ(params.getNormalValue({"one"}) + params.getNormalValue({"two"}) + params.getNormalValue({"three", "D"}),
            "ABD");
  // Each default is the opposite of the expected value, so a look-up that fell through to it would
  // fail. "except" applies to channel 1, as its key excludes just 7, but its value excludes
  // version 20501.
  for (const auto& [name, on] : {std::pair{"all", true}, {"listed", true}, {"except", false}, {"none", false}}) {
    EXPECT_EQ(params.getBoolValueWithVersionCode({name, !on}), on) << name;
  }
  // The native side answers from here on. The bool look-up has not asked for "three" before and
  // gets the T, while getNormalValue settled on D above.
  phone.answers["config_getStringForKey"] = "T";
  EXPECT_TRUE(params.getBoolValueWithVersionCode({"three", false}));
  EXPECT_EQ(params.getNormalValue({"three", "D"}), "D") << "the first look-up holds for the run";
}

TEST_F(DebugOnlineParamsTest, ADevelopersOverrideWinsOverTheCache) {
  setValue(kDebugOlineParamConfig, Json::Object{{"teQuanOpen", true}});
  // The override is stored but not yet enabled. Once it is, it wins even though this call has
  // already looked the parameter up.
  EXPECT_FALSE(gParamsManager->getBoolValueWithVersionCode(kConfigTeQuanOpen));
  setValue(kDebugOlineParamOpen, true);
  EXPECT_TRUE(gParamsManager->getBoolValueWithVersionCode(kConfigTeQuanOpen));
  EXPECT_EQ(gParamsManager->getNormalValue(kConfigAuthorizeName), "账号");
}

}  // namespace
}  // namespace lumora
