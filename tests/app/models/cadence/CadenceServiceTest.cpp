/*
 * Feeds settlements, top-ups and direct writes to a cadence service held in memory, and checks the
 * player record that comes out. didSettleGame and didCharge change the service's own record, which
 * get() then reads by key. setParams works on the record it is handed, so setUserdata must give
 * that record back before get() can see the change. Daily values also depend on the test clock.
 */
#include "app/models/cadence/CadenceService.h"
#include "app/utils/ZyTime.h"
#include "support/ModelTest.h"

namespace lumora {
namespace {

using cadencekey::lifetime;
using cadencekey::perMode;
using cadencekey::today;

class CadenceServiceTest : public ModelTest {
 protected:
  // Reads the service's current record at each call, so an assertion sees the latest settlement
  // without fetching the record again.
  Json get(cadencekey::Key key, std::optional<int64_t> mode = std::nullopt) const {
    return cadence.getParams(key, cadence.getUserdata(), {}, mode);
  }

  // Hides the settle() of ModelTest, which delivers server replies. The base of 100 turns a result
  // of 300 gold into 3 points.
  Json settle(double delta, bool controlled = false) {
    cadence.didSettleGame(
        Json::Object{{"deltaGold", delta}, {"base", 100}, {"roomId", 20301}, {"isUserDeal", controlled}});
    return cadence.getUserdata();
  }

  MemoryCadenceService cadence;
};

TEST_F(CadenceServiceTest, SettlementsKeepStreaksAndLeaveControlledDealsOutOfTheSecondCounts) {
  settle(300);
  settle(200);
  EXPECT_EQ(get(lifetime("winTimes")), 2);
  // A controlled loss still breaks the winning streak and counts in the lifetime gameCount and
  // today's "real" values: 3 games and 300 + 200 - 100 = 400 gold. Today's gameCount and winGold
  // leave it out, with 2 games and 500 gold, so winPoint is 500 / 100 = 5. The same name thus
  // counts differently in the two sections.
  settle(-100, true);
  EXPECT_EQ(get(lifetime("winTimes")), 0);
  EXPECT_EQ(get(lifetime("loseTimes")), 1);
  EXPECT_EQ(get(lifetime("gameCount")), 3);
  EXPECT_EQ(get(today("realGameCount")), 3);
  EXPECT_EQ(get(today("gameCount")), 2);
  EXPECT_EQ(get(today("realWinGold")), 400);
  EXPECT_EQ(get(today("winGold")), 500);
  EXPECT_EQ(get(today("winPoint")), 5);
  EXPECT_EQ(get(lifetime("lastRoomId")), 20301);
}

TEST_F(CadenceServiceTest, DailyValuesStartAfreshOnAnotherDayAndTopUpsCountByActiveDays) {
  cadence.didCharge(Json::Object{{"rmb", 600}});
  EXPECT_EQ(get(today("chargeRmb")), 600);
  clock.advance(24 * 3600);
  // A value of an earlier day reads as null, not as 0.
  EXPECT_TRUE(get(today("chargeRmb")).isNull());
  settle(100);
  // A top-up without an amount still counts as one, so chargeTimes rises to 2 while chargeRmb
  // stays 600. It also puts afterPayGameCount back to 0 after the game just settled.
  cadence.didCharge(Json::Object{});
  EXPECT_EQ(get(lifetime("chargeTimes")), 2);
  EXPECT_EQ(get(lifetime("chargeRmb")), 600);
  EXPECT_EQ(get(lifetime("afterPayGameCount")), 0);
  const Json record = cadence.getUserdata();
  // The window is in active days: one day reaches only the second top-up, seven reach both, and no
  // window counts none.
  EXPECT_EQ(cadence.getDActiveChargeTimes(record, {.other = 1}), 1);
  EXPECT_EQ(cadence.getDActiveChargeTimes(record, {.other = 7}), 2);
  EXPECT_EQ(cadence.getDActiveChargeTimes(record, {}), 0);
  EXPECT_EQ(cadence.getRegisterDay(record), 1);
}

TEST_F(CadenceServiceTest, ParametersReadAndWriteByKeyByIdAndByPlayMode) {
  Json record = cadence.getUserdata();
  cadence.setParams(perMode("kB"), 2.5, record, {.wfId = 3});
  cadence.setUserdata(record);
  EXPECT_EQ(get(perMode("kB"), 3), 2.5);
  // A mode never written reads as 0, unlike a read that names no mode.
  EXPECT_EQ(get(perMode("kB"), 4), 0);
  EXPECT_TRUE(get(perMode("kB")).isNull()) << "no mode, no value";

  const auto idOf = [&](std::string_view name) {
    for (const CadenceParamInfo& info : cadence.getZnParamsConfig()) {
      // The section is compared too, because a name such as gameCount occurs in more than one.
      if (info.key.name == name && info.key.section == cadencekey::Section::kLifetime) return info.id;
    }
    return 0;
  };
  cadence.setParams(idOf("nmax"), 12, record, {});
  EXPECT_EQ(cadence.getParams(idOf("nmax"), record, {}), 12);
  // Writing null removes the value, so the read after it gives null as an unknown id does.
  cadence.setParams(idOf("nmax"), Json(), record, {});
  EXPECT_TRUE(cadence.getParams(idOf("nmax"), record, {}).isNull());
  EXPECT_TRUE(cadence.getParams(9999, record, {}).isNull());
  EXPECT_EQ(cadence.getPoint(record, {.gold = 5000, .base = 100}), 50);
  // Points are gold divided by base, 5000 / 100 = 50 above; without a base the result is 0.
  EXPECT_EQ(cadence.getPoint(record, {.gold = 5000}), 0);
}

TEST_F(CadenceServiceTest, AiParametersCarryTheOverridesAndBecomeTheLastSet) {
  std::vector<Json> seats = {Json::Object{{"robot", false}, {"uid", -1000}},
                             Json::Object{{"robot", true}, {"uid", -1001}}};
  cadence.initGameZnParams(seats, 2, Json::Object{{"k", 1.5}, {"dealId", 12}});
  EXPECT_EQ(seats[1]["znParams"]["k"], 1.5);
  EXPECT_EQ(seats[1]["znParams"]["dealId"], 12);
  const std::optional<CadenceZnParams> last = cadence.getLastZnParams();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->wfId, 2);
  // The list has an entry for each seat, the human one included.
  EXPECT_EQ(last->znParamsList.size(), 2u);
  EXPECT_EQ(last->kData->k, 1.5);
  // The overrides hold only k and dealId, so this weight shows that they are laid over the
  // configured parameters and do not replace them.
  EXPECT_EQ(last->kData->dealIdWeight.at(11), 20);
}

}  // namespace
}  // namespace lumora
