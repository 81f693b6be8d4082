/*
 * Tests the driver that plays the game through text commands such as "tap b" and through direct
 * calls such as press() and wait(). Half of the tests replace the game's scene with an empty one
 * and fill it with pads that append their names to one string, so that string tells which node got
 * each touch and in what order. The others play the real game up to its home layer or farm, to
 * check data folders, their locks, the clock, the screen capture, server replies and the request
 * log.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/uikit/Application.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/dialog/NormalAlertLayer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "support/GameTest.h"

namespace lumora::drive {
namespace {

/// The driver on a scene of the test's own, in place of the game's.
class DriverTest : public GameTest {
 protected:
  Scene& showEmptyScene(Driver& game) {
    // A frame runs between replacing the scene and reading runningScene(), so that the caller gets
    // the new scene and not the one being replaced.
    game.engine().stage().replaceScene(create<Scene>());
    game.frame();
    return *game.engine().stage().runningScene();
  }

  // The name is copied into the listener but the string is held by reference, so `touches` must
  // outlive every touch sent to the pad. A pad claims only touches that begin inside it and writes
  // its name when the touch ends, so a touch still held leaves no trace yet.
  static Node* addPad(Node& parent, const std::string& name, Rect box, std::string& touches) {
    Node* pad = parent.add<Node>();
    pad->setName(name);
    pad->setPosition(box.origin());
    pad->setContentSize(box.size());
    pad->addTouchListener({.began = [pad](const Touch& touch) { return pad->isHit(touch.location); },
                           .ended = [&touches, name](const Touch&) { touches += name; }});
    return pad;
  }

  // What it shows does not matter: the tests that use it either replace the scene at once or read
  // only the clock.
  static constexpr const char* kAnyLayout = "ccs/app/anims/node_guide_hand";
};

// Commands that fail must answer ok=false and leave no mark in `touches`, so the final string also
// proves that the refused taps touched nothing.
TEST_F(DriverTest, CommandsFindTargetsAndTouchWhatIsOnTop) {
  Driver& game = start({.layout = kAnyLayout});
  Scene& scene = showEmptyScene(game);
  std::string touches;
  addPad(scene, "a", {0, 0, 100, 100}, touches)->add<Label>("确 定")->setPosition({50, 50});
  // Pad c, added after this one, spans x from 150 to 350 and so covers the whole of b, which spans
  // 200 to 300. A tap aimed at b therefore lands on c.
  addPad(scene, "b", {200, 0, 100, 100}, touches)->add<Label>("one");
  addPad(scene, "c", {150, 0, 200, 200}, touches);
  Node* late = addPad(scene, "b", {0, 500, 100, 100}, touches);
  late->setVisible(false);
  // The second b shows up only after 2 s of game time. The script spends them on "until a/b 1",
  // which runs out after 1 s, and on "wait 1", so its lines cannot be reordered freely.
  late->performWithDelay([late] { late->setVisible(true); }, 2);

  const std::pair<std::string, bool> script[] = {
      {"tap text=确 定", true},
      {"tap b", true},
      {"tap @10,10", true},
      {"expect a 确 定", true},
      {"expect a 确定", false},
      {"tap d", false},
      {"tap @-5,0", false},
      {"until a/b 1", false},
      {"wait 1", true},
      {"tap Scene/b", true},
      {"expect b/Label one", true},
      {"gone a 0.5", false},
      {"type x", false},
      {"wait soon", false},
      {"dance", false},
  };
  for (const auto& [line, succeeds] : script) EXPECT_EQ(game.execute(line)["ok"].boolean(), succeeds) << line;
  // Traced through the script: the text finds a, "tap b" hits c on top of it, @10,10 lies in a,
  // and "tap Scene/b" reaches the late b at y 500, which nothing covers.
  EXPECT_EQ(touches, "acab");
  EXPECT_EQ(
      game.execute("tree c")["nodes"].dump(),
      R"([{"box":[150,0,200,200],"class":"Node","name":"c","opacity":255,"path":"Scene/c","scale":[1,1],"text":""}])");
}

// There is one finger: while it is held, other touches are refused but time may still pass. The
// button's picture shows the state, as the callback writes "btn" only at the end of a click.
TEST_F(DriverTest, AHeldTouchPressesUntilItIsLetGoAndTakesTheOneFinger) {
  Driver& game = start({.layout = kAnyLayout});
  Scene& scene = showEmptyScene(game);
  std::string touches;
  addPad(scene, "pad", {400, 0, 100, 100}, touches);
  auto* button = scene.add<Button>(Button::Images{.normal = "#btn_plate.png", .pressed = "#btn_return.png"});
  button->setName("btn");
  button->setPosition({150, 150});
  button->setTouchCallback([&](TouchEventType type) {
    if (type == TouchEventType::kEnded) touches += "btn";
  });
  scene.add<Sprite>("#btn_glow_04.png")->setName("glow");
  const auto described = [&](std::string_view target) {
    return game.execute(fmt::format("tree {}", target))["nodes"].at(0);
  };

  // The order matters. The first two fail because no touch is held yet; after "press btn" the next
  // three fail because one is.
  const std::pair<std::string, bool> refused[] = {
      {"move pad", false}, {"release", false},      {"press btn", true}, {"press pad", false},
      {"tap pad", false},  {"drag pad btn", false}, {"wait 1", true},
  };
  for (const auto& [line, succeeds] : refused) EXPECT_EQ(game.execute(line)["ok"].boolean(), succeeds) << line;
  EXPECT_EQ(described("btn")["picture"], Json("#btn_return.png"));
  EXPECT_EQ(touches, "");
  EXPECT_EQ(game.execute("release")["ok"], Json(true));
  EXPECT_EQ(touches, "btn");
  EXPECT_EQ(described("btn")["picture"], Json("#btn_plate.png"));

  // Led off the button before it is let go, the touch is no click, and the pad beneath never had it.
  game.press("btn");
  game.move("pad");
  game.wait(0.5);
  game.release();
  EXPECT_EQ(touches, "btn");
  // An ordinary tap works again, so the release has freed the finger even though it made no click.
  game.tap("pad");
  EXPECT_EQ(touches, "btnpad");

  button->setEnabled(false);
  button->setScale({0.5f, 2});
  game.frame();
  EXPECT_EQ(described("btn")["enabled"], Json(false));
  EXPECT_EQ(described("btn")["scale"].dump(), "[0.5,2]");
  EXPECT_EQ(described("glow")["picture"], Json("#btn_glow_04.png"));
  // Only nodes that can be disabled carry "enabled" in the tree; a plain node has no such key,
  // rather than a true one.
  EXPECT_FALSE(described("pad").contains("enabled"));
}

// Two games with the same seed must leave the same string of touches. Each run builds its own
// Driver inside the lambda, so nothing carries over from the first to the second.
TEST_F(DriverTest, AMonkeyRepeatsItselfAndNeverConfirmsTheExit) {
  const auto play = [&] {
    Driver game({.seed = 7, .layout = kAnyLayout});
    Scene& scene = showEmptyScene(game);
    std::string touches;
    addPad(scene, "a", {0, 0, 100, 100}, touches);
    addPad(scene, "b", {200, 0, 100, 100}, touches);
    // Once visible, the question covers the whole screen and both pads, so a tap anywhere would
    // write "!". The back key shows and hides it in turn.
    Node* question = addPad(scene, "!", {0, 0, 720, 1280}, touches);
    question->add<Label>("确认退出游戏吗？");
    question->setVisible(false);
    scene.setBackKeyHandler([&] {
      question->setVisible(!question->isVisible());
      touches += '<';
      return true;
    });
    EXPECT_EQ(game.execute("monkey 200")["ok"].boolean(), true);
    return touches;
  };
  const std::string touches = play();
  // "ab" shows that both pads are played, and "<<" that the monkey opens the question and leaves
  // it by the back key with no tap between. A "!" would mean that it had touched the question.
  EXPECT_THAT(touches, testing::AllOf(testing::HasSubstr("ab"), testing::HasSubstr("<<"),
                                      testing::Not(testing::HasSubstr("!"))));
  EXPECT_EQ(play(), touches);
}

// The empty scene has nothing to tap and no back key handler, so the monkey has to end with an
// error instead of using up its steps in silence.
TEST_F(DriverTest, AMonkeyNoticesADeadEnd) {
  Driver game({.layout = kAnyLayout});
  showEmptyScene(game);
  EXPECT_THAT(game.execute("monkey 700")["error"].string().value_or(""), testing::StartsWith("no way out"));
}

TEST_F(DriverTest, TheClockGoesOnWithTheDataDirectory) {
  const TempDirectory directory;
  // Each call starts a game on the same directory, notes its clock and lets 100 s pass before the
  // game is destroyed. The next start must count those seconds.
  const auto startAndStayAway = [&](std::optional<double> date) {
    Driver game({.dataDirectory = directory.path(), .date = date, .layout = kAnyLayout});
    const int64_t started = game.clock().seconds();
    game.away(100);
    return started;
  };
  const double date = *parseDate("2027-01-15T08:00:00Z");
  EXPECT_EQ(startAndStayAway(date), 1'800'000'000);
  EXPECT_EQ(startAndStayAway(std::nullopt), 1'800'000'100);
  // The date given is the one of the first start, yet the clock stands 200 s later: repeating a
  // date does not turn the clock back. A different date does set it, even an earlier one, as the
  // next line shows.
  EXPECT_EQ(startAndStayAway(date), 1'800'000'200);
  EXPECT_EQ(startAndStayAway(date - 50), 1'799'999'950);
}

TEST_F(DriverTest, ASecondGameOnTheSameFolderIsRefusedAndTouchesNothing) {
  const TempDirectory directory;
  // Size and modification time of each regular file by path, so a file that is added, removed or
  // rewritten, even with the same bytes, makes two maps differ.
  const auto files = [&] {
    std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory.path())) {
      if (entry.is_regular_file()) found[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
    }
    return found;
  };
  auto first = std::make_unique<Driver>(Driver::Options{.dataDirectory = directory.path()});
  first->until("HomeMainLayer", 60);
  first->wait(5);
  // The first game gets no call between the two listings, so a difference could only come from the
  // second game's attempt to start.
  const auto before = files();
  try {
    Driver second({.dataDirectory = directory.path()});
    ADD_FAILURE() << "two games on one folder";
  } catch (const StartupError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("another copy of the game is using the data folder"));
  }
  EXPECT_EQ(files(), before);
  // Ending the first game gives the folder up, and the refused start must not have left it locked
  // either.
  first.reset();
  Driver third({.dataDirectory = directory.path()});
  third.until("HomeMainLayer", 60);
}

// The lock deleted while the game plays, and another copy started on the folder: this one can do no better by trying
// again, and says so in its own words, once.
TEST_F(DriverTest, AFarmTakenByAnotherCopyIsToldOnceAndInItsOwnWords) {
  const TempDirectory directory;
  Driver& game = start({.dataDirectory = directory.path()});
  game.until("HomeMainLayer", 60);
  const auto lockFile = directory / FolderLock::kFileName;
  std::filesystem::remove(lockFile);
  // The game's lock stays with the deleted file. This creates a new file of the same name, whose
  // lock is free, so flock() succeeds as it would for another copy. The descriptor stays open
  // through the wait, because closing it would let the lock go.
  const int other = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  testing::internal::CaptureStderr();
  // Long enough for the game to try saving more than once, so that a message repeated with each
  // try would be counted.
  game.wait(70);
  const std::string log = testing::internal::GetCapturedStderr();
  ::close(other);

  auto* told = dynamic_cast<NormalAlertLayer*>(alertRoot().getAlertLayerWithId(AlertId::kSaveFailed));
  ASSERT_TRUE(told);
  EXPECT_EQ(told->getConfig().msg,
            "这座农场已在另一个游戏里打开，\n这里之后的进度都不会再保存。\n请关闭这个游戏，到那边接着玩吧。");
  const auto count = [&log](std::string_view text) {
    size_t found = 0;
    for (size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count("another copy of the game has taken the data folder"), 1) << log;
  EXPECT_EQ(count("cannot write"), 0) << log;
}

TEST_F(DriverTest, TheSharedCaptureIsThePlayersAloneAndNeverWrittenThroughAnotherUsersLink) {
  const TempDirectory directory;
  const TempDirectory outside;
  const auto capture = directory / "VURNCaptureScreen.jpg";
  Driver& game = start({.dataDirectory = directory.path()});
  game.until("HomeMainLayer", 60);
  // The first share creates the file: a regular one, readable and writable by its owner only,
  // holding a picture of the screen's size.
  app->getController()->shareScreenToWX();
  EXPECT_EQ(std::filesystem::symlink_status(capture).type(), std::filesystem::file_type::regular);
  EXPECT_EQ(std::filesystem::status(capture).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Bitmap::measure(capture), game.engine().screenshot().size);
  // Giving a link to another user takes root, so the rest is checked only there.
  if (::geteuid() != 0) return;
  std::filesystem::remove(capture);
  writeFileAtomic(outside / "file", "theirs");
  std::filesystem::create_symlink(outside / "file", capture);
  // lchown() changes the owner of the link itself and not of the file it points to.
  ASSERT_EQ(::lchown(capture.c_str(), 12345, 12345), 0);
  app->getController()->shareScreenToWX();
  EXPECT_TRUE(std::filesystem::is_symlink(capture));
  EXPECT_EQ(readFile(outside / "file"), "theirs");
}

// The slow file is asked for first but must be answered second: the quick reply comes within one
// frame of game time, the slow one after its 2 s.
TEST_F(DriverTest, TimeRunsForADelayedReplyOnly) {
  Driver& game = start();
  const Owner owner;
  std::vector<double> answered;
  const double sent = game.clock().now();
  game.execute("fail slow.txt delay=2");
  for (const char* file : {"/slow.txt", "/quick.txt"}) {
    game.engine().http().get(owner, game.server().address() + file,
                             [&](const HttpResponse&) { answered.push_back(game.clock().now() - sent); });
  }
  game.wait(3);
  EXPECT_THAT(answered,
              testing::ElementsAre(testing::DoubleNear(Engine::kFrameSeconds, 0.001), testing::DoubleNear(2, 0.1)));
}

// Telling the requests also takes them off the list, so a second command straight after the first
// finds none.
TEST_F(DriverTest, RequestsAreToldOnce) {
  Driver& game = start({.farm = Json::Object{{"kGold", 777}}});
  game.until("HomeScene");
  const Json calls = game.execute("requests")["requests"];
  EXPECT_TRUE(calls.at(0)["method"].isString());
  EXPECT_TRUE(calls.at(0)["params"].isObject());
  EXPECT_TRUE(game.execute("requests")["requests"].elements().empty());
}

TEST_F(DriverTest, APlantedFarmIsThePetSave) {
  Driver& game = start({.farm = Json::Object{{"kGold", 777}}});
  EXPECT_EQ(game.execute("save")["values"]["kGold"].number(), 777);
}

}  // namespace
}  // namespace lumora::drive
