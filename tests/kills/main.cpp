// Kills the game with SIGKILL at random moments of a monkey's play, and checks what each restart finds.
//
//     lumora-kills [KILLS [SEED]]
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/farm/Staff.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/views/test/TestMenu.h"
#include "base/Install.h"
#include "base/SearchPaths.h"
#include "base/Text.h"
#include "devserver/Account.h"
#include "drive/driver/Driver.h"
#include "drive/driver/Monkey.h"

namespace lumora::drive {
namespace {

using namespace std::chrono_literals;

constexpr int kDefaultKills = 200;
constexpr int64_t kDiamonds = 50'000;
constexpr int kMostMoves = 100;
/// Real seconds, about those of a few moves: the kill falls anywhere inside one.
constexpr double kLongestDelay = 0.02;
/// Game seconds after which a change must be on disk.
constexpr double kSettleSeconds = 0.5;
/// Game seconds before a restart. The shortest is longer than any move, so that the clock never runs backwards.
constexpr double kPauses[] = {10, 10, 300, 7200};
/// One life in this many has the release flag off, so that the developer's panels are played, and killed, too.
constexpr int kDebugEvery = 3;
/// Their buttons that end the game, or start it on another account or server, on purpose.
const std::vector<std::string> kSparedInDebug = {"btnExit", "btnClearSave", "btnReg", "btnSrv"};

/// What play never takes back.
struct Progress {
  int64_t feeder = 0, stockman = 0, hatchery = 0, levelsGot = 0;

  static Progress now() {
    PetManager& pets = gMgr->getPetManager();
    Progress progress{pets.staff().getFeederData().level, pets.staff().getStockmanData().level,
                      pets.staff().getHatcheryData().level};
    while (pets.roster().isLevelGot(static_cast<int>(progress.levelsGot) + 1)) ++progress.levelsGot;
    return progress;
  }
  bool covers(const Progress& earlier) const {
    return feeder >= earlier.feeder && stockman >= earlier.stockman && hatchery >= earlier.hatchery &&
           levelsGot >= earlier.levelsGot;
  }
};

/// In memory that outlives the killed processes.
struct Notes {
  std::atomic<bool> isPlaying = false;
  double time = VirtualClock::kDefaultStart;
  int64_t pid = 0;
  Progress settled;
  std::atomic<int64_t> moves = 0;
  int64_t diamonds = kDiamonds;
  int runsWithDiamondChanges = 0;
  /// Whether the monkey is in one of the developer's panels.
  std::atomic<bool> isInPanel = false;
  int killsInPanels = 0;
};

void require(bool holds, std::string_view complaint) {
  if (!holds) throw DriveError(std::string(complaint));
}

void checkRestart(Driver& game, Notes& notes) {
  // Before the login, which could hide a lost save behind the server's copy.
  require(!game.save()["mypetdatas"].elements().empty(), "the save holds no pets");
  game.until("HomeFrameLayer");
  game.wait(1);

  const devserver::Account account = game.server().account();
  const Wallet& wallet = gMgr->getPetManager().wallet();
  require(notes.pid == 0 || notes.pid == account.pid, "the account is another one");
  require(Progress::now().covers(notes.settled), "progress was lost");
  require(wallet.getDiamond() == account.diamond, "the diamonds differ from the server's");
  require(wallet.getRedDiamond() == account.redDiamond, "the red diamonds differ from the server's");
  notes.pid = account.pid;
  notes.runsWithDiamondChanges += std::exchange(notes.diamonds, account.diamond) != account.diamond;
}

[[noreturn]] void playForever(Driver& game, Notes& notes, bool debug) {
  Monkey monkey(game, Monkey::Luck::kGood);
  if (debug) monkey.spare(kSparedInDebug);
  notes.time = game.clock().now();
  notes.isPlaying = true;
  Progress recent = Progress::now();
  for (double since = notes.time;; ++notes.moves) {
    monkey.play(1);
    notes.isInPanel = monkey.place().starts_with("Test");
    require(game.errors().empty() && game.missing().empty(), "the error hook ran, or a resource is missing");
    notes.time = game.clock().now();
    if (notes.time - since < kSettleSeconds) continue;
    notes.settled = std::exchange(recent, Progress::now());
    since = notes.time;
  }
}

/// One process's life. It ends by itself only when something is wrong.
[[noreturn]] void live(Driver::Options options, Notes& notes) {
  try {
    const bool debug = options.debug;
    Driver game(std::move(options));
    checkRestart(game, notes);
    // Starting from the menu takes the short lives into the panels more often.
    if (auto* entry = debug ? dynamic_cast<TestMenuLayer*>(game.find("TestEnterNode")) : nullptr) entry->showTestMenu();
    playForever(game, notes, debug);
  } catch (const std::exception& error) {
    fmt::print(stderr, "lumora-kills: {}\n", error.what());
  }
  _exit(EXIT_FAILURE);
}

/// Whether the process passed its checks and lived until it was killed.
bool startAndKill(Driver::Options options, Notes& notes, int64_t moves, double delay) {
  const int64_t lastMove = notes.moves + moves;
  notes.isPlaying = false;
  notes.isInPanel = false;
  const pid_t child = fork();
  require(child >= 0, "cannot start a process");
  if (child == 0) live(std::move(options), notes);

  int status = 0;
  for (; !notes.isPlaying || notes.moves < lastMove; std::this_thread::sleep_for(2ms)) {
    if (waitpid(child, &status, WNOHANG) == child) return false;
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(delay));
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  notes.killsInPanels += notes.isInPanel;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void runKills(int64_t kills, uint64_t seed) {
  void* page = mmap(nullptr, sizeof(Notes), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  require(page != MAP_FAILED, "cannot share memory");
  Notes& notes = *new (page) Notes;
  const TempDirectory directory;
  Random random(seed);

  // One start more than kills, to check after the last.
  for (int64_t done = 0; done <= kills; ++done) {
    Driver::Options options{.dataDirectory = directory.path(),
                            .seed = seed + done,
                            .date = notes.time + kPauses[random.index(std::size(kPauses))],
                            .debug = done % kDebugEvery == kDebugEvery - 1};
    if (done == 0) {
      options.farm = SearchPaths().readJson((sourceDirectory() / "tests/drive/farms/mid.json").string());
      options.prepareServer = [](devserver::StandIn& server) {
        server.editAccount([](devserver::Account& account) { account.diamond = kDiamonds; });
      };
    }
    const int64_t moves = done < kills ? random.between(0, kMostMoves) : 0;
    require(startAndKill(std::move(options), notes, moves, random.real(0, kLongestDelay)),
            fmt::format("failed after {} kills", done));
  }
  fmt::print(
      "{} kills survived in {} moves, {} of them in a developer's panel; diamonds changed hands in {} of the runs\n",
      kills, notes.moves.load(), notes.killsInPanels, notes.runsWithDiamondChanges);
}

}  // namespace
}  // namespace lumora::drive

int main(int argc, char** argv) try {
  using namespace lumora;
  const auto kills = argc > 1 ? parseInteger(argv[1]) : drive::kDefaultKills;
  const auto seed = argc > 2 ? parseInteger(argv[2]) : 1;
  drive::require(kills && seed, "usage: lumora-kills [KILLS [SEED]]");
  drive::runKills(*kills, *seed);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "lumora-kills: {}\n", error.what());
  return 1;
}
