// Loading: what a faulty file is refused for, and which file is read.
#include <fstream>

#include "app/configs/BuildConfig.h"
#include "app/configs/OnlineParams.h"
#include "app/configs/TableReader.h"
#include "app/configs/rows/AdRows.h"
#include "app/configs/rows/FacilityRows.h"
#include "app/configs/rows/MessageRows.h"
#include "app/configs/rows/PetRows.h"
#include "app/configs/rows/RedDiamondRows.h"
#include "app/configs/rows/SignRows.h"
#include "support/RuntimeTest.h"

namespace lumora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The two ways of reading matter here. `tables` is this fixture's own set and serves the tests on
// shipped files, while patched files are read through a fresh Tables or through gTables.
class TableReaderTest : public RuntimeTest {
 protected:
  /// Puts a changed copy of a shipped table in front of it, as a hot update does.
  void patch(const std::string& table, std::string_view from, std::string_view to) {
    const std::string name = "tables/" + table + ".json";
    // The update directory stays in front once patched, so the read below would otherwise find the
    // last patch. The second HatcheryConfig fault would then look for "[3, " in a text that
    // already says "[101, ".
    std::filesystem::remove_all(update / "tables");
    std::string text = run.files.read(name).value();
    // Changes the first match only, hence the leading blank in patterns such as " 65,". A pattern
    // that is absent makes find return npos, and replace then throws std::out_of_range.
    text.replace(text.find(from), from.size(), to);
    std::filesystem::create_directories(update / "tables");
    // The unnamed stream is flushed and closed at the end of this statement, before anything reads
    // the file.
    std::ofstream(update / name) << text;
    run.files.addFront(update.path());
  }

  TempDirectory update;
  GameTables tables;
};

TEST_F(TableReaderTest, RefusesAFaultWithItsFileRowAndField) {
  // Row numbers are places in the list counted from 1, not keys: the third HatcheryConfig row must
  // have level 3, but the third DPRateConfig row must have count 2.
  const struct {
    const char *table, *from, *to, *message;
  } faults[] = {
      {"HatcheryConfig", "[3, ", "[101, ", R"(row 3: "level" must be 3)"},
      {"HatcheryConfig", "[3, ", "[2, ", "row 3: has the key of an earlier row"},
      {"HatcheryConfig", "[3, ", "[3.5, ", R"(row 3: "level" must be a whole number, not 3.5)"},
      {"HatcheryConfig", "[3, ", "[", "row 3: must be a list of 3 cells"},
      {"HatcheryConfig", "20000,", R"("20000",)", R"(row 2: "hTime" must be a number)"},
      {"HatcheryConfig", "20000,", "null,", R"(row 2: "hTime" is missing)"},
      {"PetConfig", R"("wspeed")", R"("wSpeed")", R"(row 1: "wSpeed" is no field)"},
      {"PetConfig", " 65,", " 650,", "row 2: has less combat power"},
      {"StockmanConfig", "4920", "0", R"(row 2: "frequency" must be above 0)"},
      {"EggsConfig", R"({"1": 20})", R"({"2": 20})", R"(row 1: "dropweights" must name levels)"},
      {"EggsConfig", R"({"1": 20})", R"({"1": 0})", R"(row 1: "dropweights" needs a weight)"},
      {"NewsConfig", R"("level": 3})", R"("level": 300})", R"(row 1: "petData" names no pet)"},
      {"BuffConfig", R"("attack")", R"("luck")", R"(row 10: "effect.key" must be one of attack)"},
      {"GuideConfig", R"("indexs": [1, 2, 3])", R"("indexs": [7])", R"("indexs" names no tutorial pet)"},
      {"CashoutConfigK", "3000", "300", R"(row 4: "rd" must be worth)"},
      {"CohortConfig", "CashoutConfigD", "CashoutConfigZ", R"(row 3: "cashout" names no table)"},
      {"TrialConfig", "[0.8, 0.95]", "[0.8, 0.7]", R"(row 1: "NPC2" must rise)"},
      {"DPRateConfig", "[2, ", "[7, ", R"(row 3: "count" must be 2)"},
      {"DPBoxConfig", "[20, ", "[7, ", R"(row 3: "rgLv" must rise)"},
      {"AdConfig", "2,       10]", "2, null]", R"(row 9: "dValue" must be above 0)"},
      {"TaskConfig", " 50,", " 0,", R"(row 1: "maxProgress" must be above 0)"},
      {"ParamsConfig", "[16, 25]", "[17, 25]", R"("lotusHours" has no range from level 16)"},
  };
  for (const auto& fault : faults) {
    patch(fault.table, fault.from, fault.to);
    // A new Tables for each fault, so that nothing loaded for an earlier one is reused. The error
    // must name the table as well as the row and field.
    EXPECT_THAT([&] { Tables(run.files).loadAll(); },
                ThrowsMessage<ResourceError>(testing::AllOf(HasSubstr(fault.table), HasSubstr(fault.message))));
  }
}

TEST_F(TableReaderTest, ReadsAHotUpdatedFileOnceAndFillsInWhatARowLeavesOut) {
  patch("PetConfig", " 75,", " null,");
  const PetRow& cat = gTables->pets().at(1);
  // A null counts as a cell left out. "hTime" is refused for it above, while this row still loads
  // and reads 200.
  EXPECT_EQ(cat.wspeed, 200);
  EXPECT_EQ(cat.read, "[māo] ");

  run.files.remove(update.path());
  // Compares addresses, not contents: the same row object is still there after its file's
  // directory is gone, so references handed out earlier stay good.
  EXPECT_EQ(&gTables->pets().at(1), &cat);
}

TEST_F(TableReaderTest, FindsRowsByKeyAndNothingElse) {
  EXPECT_EQ(tables.feeder().at(0).speed, 2000);
  EXPECT_EQ(tables.cashout("k").at(kOneTimeCashoutId).rd, 3000);
  // The K table does have a fourth row, as the "rd" fault shows, but 4 is not one of its keys.
  EXPECT_EQ(tables.cashout("k").find(4), nullptr);
  EXPECT_EQ(tables.ads().at(kAdGoldExg10).coolTime, 2880);
  // A missing limit stays nullopt, which callers can tell from a limit of 0.
  EXPECT_EQ(tables.ads().at(kAdGoldExg10).limit, std::nullopt);
  EXPECT_EQ(tables.ads().find(kAdPosBonus), nullptr);
  EXPECT_EQ(tables.hatchery().find(0), nullptr);
  // For an unknown key, find returns null where at throws.
  EXPECT_THAT([&] { tables.pets().at(101); }, ThrowsMessage<ResourceError>(HasSubstr("has no row for 101")));
}

TEST_F(TableReaderTest, OnlyAnExactCohortTagPicksAVariant) {
  EXPECT_EQ(tables.petRedDiamonds("o").at(6).newPetRw, 86);
  EXPECT_EQ(tables.signDraw("p").at(1).item, (Item{ItemId::kRedDiamond, 300}));
  EXPECT_TRUE(tables.cashout("b").at(kOneTimeCashoutId).isFixed());
  // "B" and "bb" show that case and length count. Anything but an exact tag gets the default
  // table.
  for (const char* tag : {"", "a", "l", "B", "bb", "../b"}) {
    EXPECT_EQ(tables.petRedDiamonds(tag).name(), "PetRDRwConfig") << tag;
    EXPECT_EQ(tables.signDraw(tag).name(), "SignDrawConfig") << tag;
    EXPECT_FALSE(tables.cashout(tag).at(kOneTimeCashoutId).isFixed()) << tag;
  }
}

TEST_F(TableReaderTest, AddressesAndNumbersComeFromTheSettings) {
  EXPECT_THAT(*tables.alerts().at(AlertId::kShareGame).addInfo,
              testing::EndsWith("：" + run.settings.text("downloadHost") + "/games/lumora"));
  EXPECT_TRUE(isWebAddress(ServiceAgreementUrl(run.settings)));

  // Only serviceCall is set, so the other two values are defaults. Note the types: "-1" is a
  // string, adOpen a real boolean.
  Settings settings;
  settings.set("serviceCall", "12345");
  const Json defaults = ConfigDefaultValueMap(settings);
  EXPECT_EQ(defaults["serviceCall"].string(), "12345");
  EXPECT_EQ(defaults["payMaxRmb"].string(), "-1");
  EXPECT_EQ(defaults["adOpen"].boolean(), true);
}

}  // namespace
}  // namespace lumora
