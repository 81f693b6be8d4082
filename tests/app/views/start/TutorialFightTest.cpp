// The opening cartoon and the tutorial fight behind it, played by touches from the start screen to the farm.
#include <algorithm>
#include <regex>

#include <fmt/format.h>

#include "app/configs/Tables.h"
#include "app/configs/rows/GuideRows.h"
#include "app/uikit/Application.h"
#include "app/views/fight/FightMainLayer.h"
#include "base/Install.h"
#include "base/SearchPaths.h"
#include "engine/anim/Skeleton.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kLongestLine = 60;
constexpr double kLongestRound = 90;
constexpr double kEventQueueSeconds = 6;

class TutorialFightTest : public GameTest {
 protected:
  drive::Driver& begin(bool midGame, bool debug = false) {
    drive::Driver::Options options{.debug = debug};
    if (midGame) options.farm = SearchPaths().readJson((sourceDirectory() / "tests/drive/farms/mid.json").string());
    drive::Driver& game = start(std::move(options));
    game.until("HomeScene", 60);
    game.wait(1);
    return game;
  }

  void enterStartScene() {
    driver().waitFor("the last fade to end", [] { return app->enterScene(SceneId::kStartScene); });
    driver().until("StartMainLayer");
  }

  /// The clips of the cartoon in the order in which they showed.
  std::vector<std::string> watchCartoon() {
    std::vector<std::string> shown;
    driver().waitFor(
        "the tutorial fight",
        [&] {
          for (const char* clip : {"spine_kaichangdonghua", "spine_kaichangdonghua2", "spine_kaichangdonghua3"}) {
            const std::string file = fmt::format("spines/{}.json", clip);
            if (driver().shows("nodeSpine/Skeleton") && driver().node<Skeleton>("nodeSpine/Skeleton").file() == file &&
                (shown.empty() || shown.back() != file)) {
              shown.push_back(file);
            }
          }
          return driver().shows("FightMainLayer");
        },
        kLongestLine);
    return shown;
  }

  /// Waits until the box that shows has that step's text.
  void hears(int step) {
    const std::string text = std::regex_replace(gTables->guide().at(step).content.value(), std::regex("<[^>]*>"), "");
    constexpr std::string_view kBox = "MainGuideNode/labContent";
    driver().waitFor(
        fmt::format("step {}", step), [&] { return driver().shows(kBox) && driver().text(kBox) == text; },
        kLongestLine);
  }

  /// Once the hand shows the way, drags that card of the player's onto the ring.
  void sendOut(int card) {
    driver().until("HandAnim", kLongestRound);
    driver().drag(fmt::format("pnlMeWar/card{}", card), "mePoint");
    driver().gone("HandAnim");
  }

  const FightRounds& rounds() { return driver().node<FightMainLayer>("FightMainLayer").rounds(); }

  std::vector<std::string> tutorialEvents() {
    // The queue leaves every few seconds.
    driver().wait(kEventQueueSeconds);
    std::vector<std::string> events;
    for (std::string& event : driver().server().takeLogEvents()) {
      if (event.find(";110;") != std::string::npos) events.push_back(std::move(event));
    }
    return events;
  }
};

/// From a new player's farm and from one in mid-game.
class FromAnyFarmTest : public TutorialFightTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Farms, FromAnyFarmTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "MidGame" : "New"; });

// Each round the player sends the beast that the dialogue suggests, whose element beats the rival's, and wins.
TEST_P(FromAnyFarmTest, TheCartoonLeadsIntoTheFightWhichEndsOnTheFarmWithTheOpeningMarkedAsSeen) {
  drive::Driver& game = begin(GetParam());
  enterStartScene();
  // As the farm left it.
  game.wait(1);
  Json save = game.save();
  EXPECT_THAT(watchCartoon(), ElementsAre("spines/spine_kaichangdonghua.json", "spines/spine_kaichangdonghua2.json",
                                          "spines/spine_kaichangdonghua3.json"));

  for (int step : {90, 91, 92, 93, 94}) hears(step);
  for (int round = 1; round <= 3; ++round) {
    hears(round * 100 + 1);
    hears((round + 3) * 100 + 1);
    EXPECT_TRUE(game.shows(fmt::format("pnlMeWar/card{}/imgPropertyLight", round))) << round;
    sendOut(round);
    EXPECT_FALSE(game.shows(fmt::format("pnlMeWar/card{}/imgPropertyLight", round))) << round;
  }
  game.until("FightEndGuideLayer", kLongestRound);
  // The farm lives on meanwhile, but of what a fight might touch nothing has changed except the opening's step.
  const Json after = game.save();
  for (const char* key : {"kGold", "kFightCount", "isGuideFinish", "isAllGuideFinish"}) {
    EXPECT_EQ(after[key], save[key]) << key;
  }
  save.member("guideProgress").set("94", true);
  EXPECT_EQ(after["guideProgress"], save["guideProgress"]);
  for (const Json& pet : save["mypetdatas"].elements()) {
    const auto& records = after["mypetdatas"].elements();
    const auto same = std::ranges::find(records, pet["id"], [](const Json& record) { return record["id"]; });
    ASSERT_NE(same, records.end()) << pet.dump();
    for (const char* field : {"level", "blood", "soldier", "property", "property2", "seatId"}) {
      EXPECT_EQ((*same)[field], pet[field]) << field << " of " << pet.dump();
    }
  }
  for (int step : {701, 702, 703}) hears(step);
  game.until("HomeScene", kLongestLine);
}

TEST_F(TutorialFightTest, AFallenWinnerSaysSoTheLaterRoundsAreSilentAndALostFightEndsAsLost) {
  drive::Driver& game = begin(true);
  enterStartScene();
  game.until("FightMainLayer", kLongestLine);
  hears(94);
  // The hammer against the glutton's cloth: it falls at the first blow.
  sendOut(2);
  hears(201);
  hears(504);
  hears(402);
  sendOut(1);
  hears(301);
  hears(601);
  sendOut(3);
  // From the fourth round on the beasts only point.
  game.until("HandAnim", kLongestRound);
  ASSERT_EQ(rounds().huiheIndex(), 4);
  EXPECT_FALSE(game.shows("MainGuideNode"));
  while (!rounds().isOver()) {
    sendOut(3);
    game.waitFor(
        "the round's end", [&] { return rounds().isOver() || game.shows("HandAnim"); }, kLongestRound);
  }
  game.until("FightEndGuideLayer", kLongestRound);
  hears(801);
  game.until("HomeScene", kLongestLine);
  EXPECT_THAT(tutorialEvents(), testing::Contains(HasSubstr(";5;2")));
}

TEST_F(TutorialFightTest, SkippingTheCartoonAndTheFightStillLandsOnTheFarm) {
  drive::Driver& game = begin(false, true);
  enterStartScene();
  for (int clip = 1; clip <= 3; ++clip) {
    game.until("StartMainLayer/btnSkip");
    game.tap("StartMainLayer/btnSkip");
    EXPECT_FALSE(game.shows("StartMainLayer/btnSkip"));
    game.wait(0.5);
    EXPECT_EQ(game.node<Skeleton>("nodeSpine/Skeleton").currentClip(), "idle2") << clip;
  }
  game.until("FightMainLayer", kLongestLine);
  hears(90);
  game.tap("pnlMe/btnSkip");
  EXPECT_FALSE(game.shows("MainGuideNode"));
  game.until("FightEndGuideLayer", kLongestRound);
  game.until("HomeScene", kLongestLine);
  EXPECT_EQ(game.save()["guideProgress"]["94"], true);
  EXPECT_THAT(tutorialEvents(), testing::IsSupersetOf({HasSubstr(";1;1"), HasSubstr(";2;1"), HasSubstr(";3;1")}));
}

}  // namespace
}  // namespace lumora
