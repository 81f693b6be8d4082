// The whole game, played through the driver: a frame of the full farm, the farm after the opening cartoon, the dialogs'
// first frames, the start, and a long session. docs/performance.md has the limits and the figures.
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <thread>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/test/layers/TestFightLayer.h"
#include "base/SearchPaths.h"
#include "drive/driver/Driver.h"
#include "engine/widget/EditBox.h"

namespace lumora::drive {
namespace {

constexpr double kMegabyte = 1 << 20;
constexpr double kHour = 3600;
constexpr double kSettlingSeconds = 3;
constexpr int kMostGreetings = 10;
constexpr int kLingeringFrames = 100;
constexpr std::string_view kFarm = "HomeFrameLayer";

/// The time that a piece of work took, and how much of it this thread was at work: other load hardly changes that.
struct Cost {
  double wallMs = 0;
  double threadMs = 0;
};

Cost now() {
  timespec thread{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
  using Milliseconds = std::chrono::duration<double, std::milli>;
  return {Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count(),
          Milliseconds(std::chrono::seconds(thread.tv_sec) + std::chrono::nanoseconds(thread.tv_nsec)).count()};
}

Cost costOf(const auto& work) {
  const Cost start = now();
  work();
  const Cost end = now();
  return {end.wallMs - start.wallMs, end.threadMs - start.threadMs};
}

double residentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

Driver::Options onFarm(std::string_view name) {
  const auto file = std::filesystem::absolute(fmt::format("tests/drive/farms/{}.json", name));
  return {.farm = SearchPaths().readJson(file.string())};
}

const Renderer& draw(Driver& game) {
  const Renderer& renderer = game.engine().draw();
  glFinish();
  return renderer;
}

double textureMegabytes(Driver& game) { return static_cast<double>(draw(game).textureBytes()) / kMegabyte; }

int countDialogs(const Node& node) {
  int count = dynamic_cast<const AlertLayerBase*>(&node) ? 1 : 0;
  for (const auto& child : node.children()) count += countDialogs(*child);
  return count;
}

/// Goes to the farm and closes the dialogs that greet the player.
void settle(Driver& game) {
  game.until(kFarm);
  game.waitFor(
      "the bare farm",
      [&] {
        game.wait(kSettlingSeconds);
        draw(game);
        if (countDialogs(game.root()) == 0) return true;
        game.back();
        return false;
      },
      Engine::kFrameSeconds * kMostGreetings);
}

void fullFarmFrame(benchmark::State& state) {
  Driver game(onFarm("full"));
  settle(game);
  double updateMs = 0;
  double drawMs = 0;
  int drawCalls = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    updateMs += costOf([&] { game.frame(); }).threadMs;
    drawMs += costOf([&] { drawCalls = std::max(drawCalls, draw(game).drawCalls()); }).threadMs;
  }
  state.counters = {{"updateMs", {updateMs, benchmark::Counter::kAvgIterations}},
                    {"drawMs", {drawMs, benchmark::Counter::kAvgIterations}},
                    {"drawCalls", drawCalls},
                    {"textureMB", textureMegabytes(game)},
                    {"residentMB", residentMegabytes()}};
}
BENCHMARK(fullFarmFrame)->Iterations(150)->Unit(benchmark::kMillisecond);

/// The farm, then the opening cartoon and its tutorial fight, each step drawn, and the farm again 30 s after the
/// return: what the card holds then against what it held on the farm before. The scenes' pictures must not stay behind.
void farmAfterCartoon(benchmark::State& state) {
  constexpr double kAfterReturnSeconds = 30;
  Driver game(onFarm("mid"));
  double beforeMB = 0;
  double afterMB = 0;
  int failedSteps = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    std::ifstream script("tests/drive/tour-cartoon.txt");
    beforeMB = 0;
    for (std::string line; std::getline(script, line) && !line.starts_with("# The overlay");) {
      if (line.empty() || line.starts_with('#')) continue;
      if (!line.starts_with("shot ") && game.execute(line)["ok"] != true) ++failedSteps;
      const double held = textureMegabytes(game);
      if (beforeMB == 0 && line.starts_with("until HomeMainLayer")) beforeMB = held;
    }
    game.wait(kAfterReturnSeconds);
    afterMB = textureMegabytes(game);
  }
  state.counters = {{"failedSteps", failedSteps},
                    {"farmBeforeMB", beforeMB},
                    {"farmAfterMB", afterMB},
                    {"growth", beforeMB > 0 ? afterMB / beforeMB : 0},
                    {"residentMB", residentMegabytes()}};
}
BENCHMARK(farmAfterCartoon)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Draws as a window does, which leaves out the pictures still being decoded; then, once they are in, the frames that
/// show them. Gives the dearest.
Cost drawAsWindow(Driver& game, const auto& work) {
  int onTheirWay = 0;
  Cost worst = costOf([&] {
    work();
    onTheirWay = draw(game).picturesOnTheirWay();
  });
  while (onTheirWay > 0) {
    game.engine().resources().waitForPictures();
    const Cost completing = costOf([&] { onTheirWay = draw(game).picturesOnTheirWay(); });
    if (completing.threadMs > worst.threadMs) worst = completing;
  }
  return worst;
}

/// Plays the tour, and times each tap that opens a dialog together with the frames that first show it.
void openDialogs(benchmark::State& state) {
  Driver game(onFarm("mid"));
  game.engine().setDrawsWait(false);
  std::ifstream script("tests/drive/tour.txt");
  std::vector<std::pair<Cost, std::string>> openings;
  int failedSteps = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    for (std::string line; std::getline(script, line);) {
      if (line.empty() || line.starts_with('#') || line.starts_with("shot ")) continue;
      const bool isTap = line.starts_with("tap ");
      const int before = isTap ? countDialogs(game.root()) : 0;
      const Cost cost = drawAsWindow(game, [&] {
        if (game.execute(line)["ok"] != true) ++failedSteps;
      });
      if (isTap && countDialogs(game.root()) > before) openings.emplace_back(cost, line);
    }
  }
  if (openings.empty()) return state.SkipWithError("no dialog opened");
  std::ranges::sort(openings, {}, [](const auto& opening) { return opening.first.threadMs; });
  state.counters = {{"dialogs", static_cast<double>(openings.size())},
                    {"failedSteps", failedSteps},
                    {"medianMs", openings[openings.size() / 2].first.threadMs},
                    {"worstMs", openings.back().first.threadMs},
                    {"worstWallMs", openings.back().first.wallMs}};
  // As a player who looks at the last screen for a few seconds, which lets the cache free what is no longer shown.
  for (int frame = 0; frame < kLingeringFrames; ++frame) draw(game);
  state.counters["textureMB"] = textureMegabytes(game);
  state.counters["residentMB"] = residentMegabytes();
  state.SetLabel(openings.back().second);
}
BENCHMARK(openDialogs)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The waits of the splash and the progress bars pass on the virtual clock, so that only the work is timed. Every frame
/// is drawn as in a window, which leaves out the pictures still on their way; the farm's pictures that its first frame
/// lacks come in the frames after it. `loadThreadMs` is the work beside the drawing of the loading screens.
void startToFarm(benchmark::State& state) {
  for ([[maybe_unused]] const auto iteration : state) {
    std::optional<Driver> game;
    const Cost first = costOf([&] { draw(game.emplace(onFarm("full"))); });
    game->engine().setDrawsWait(false);
    double loadingDrawsMs = 0;
    double worstLoadingFrameMs = 0;
    const Cost load = costOf([&] {
      game->waitFor(kFarm, [&] {
        if (game->find(kFarm) && !game->engine().stage().isSwitching()) return true;
        const double frameMs = costOf([&] { draw(*game); }).threadMs;
        loadingDrawsMs += frameMs;
        worstLoadingFrameMs = std::max(worstLoadingFrameMs, frameMs);
        return false;
      });
    });
    int late = 0;
    const Cost show = costOf([&] { late = draw(*game).picturesOnTheirWay(); });
    int laterFrames = 0;
    double laterThreadMs = 0;
    for (int onTheirWay = late; onTheirWay > 0; ++laterFrames) {
      game->engine().resources().waitForPictures();
      laterThreadMs += costOf([&] { onTheirWay = draw(*game).picturesOnTheirWay(); }).threadMs;
    }
    state.counters = {{"firstFrameMs", first.wallMs},
                      {"loadMs", load.wallMs},
                      {"loadThreadMs", load.threadMs - loadingDrawsMs},
                      {"loadingDrawsMs", loadingDrawsMs},
                      {"worstLoadingFrameMs", worstLoadingFrameMs},
                      {"showMs", show.wallMs},
                      {"showThreadMs", show.threadMs},
                      {"latePictures", late},
                      {"laterFrames", laterFrames},
                      {"laterThreadMs", laterThreadMs}};
  }
}
BENCHMARK(startToFarm)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The roads into a scene that follow one which showed other pictures: back from an absence through the login, a new
/// account, a raid's search and fight and back to the farm, the tower, its fight and back. Every frame is drawn as a
/// window draws it, leaving out what is still on its way, and paced as a window paces it: the frame's work, then a
/// sleep to the end of its slot while the loading thread goes on. `missing` counts the pictures left out of frames in
/// which some of a scene shows, the curtain not wholly down, that an earlier frame drew; `firstShown` those that none
/// did (a rival's pets, which come with the search's answer, behind its veil). What a scene shows in its first seconds
/// must be on the card by then, and no frame may outlast its slot.
void sceneRoads(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto slot = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Engine::kFrameSeconds));
  struct Road {
    int missing = 0;
    int firstShown = 0;
    double worstFrameMs = 0;
  };
  std::map<std::string, Road> roads;
  Road* road = nullptr;
  Driver game({.farm = onFarm("mid").farm, .debug = true});
  settle(game);
  game.engine().setDrawsWait(false);
  drawAsWindow(game, [] {});
  // Frames since the last change of scene ended, while it is within its first seconds; the farm's own first seconds
  // are on no road.
  const int firstFrames = static_cast<int>(ResourceCache::kSceneFirstSeconds / Engine::kFrameSeconds);
  int framesInScene = firstFrames;
  Cost frameBegan = now();
  Clock::time_point slotBegan = Clock::now();
  game.afterEachFrame([&] {
    const Stage& stage = game.engine().stage();
    const Renderer& renderer = draw(game);
    const Cost drawn = now();
    framesInScene = stage.isSwitching() ? 0 : framesInScene + 1;
    if (road && stage.curtainOpacity() < 1 && framesInScene <= firstFrames) {
      road->missing += renderer.picturesOnTheirWayAgain();
      road->firstShown += renderer.picturesOnTheirWay() - renderer.picturesOnTheirWayAgain();
    }
    if (road) road->worstFrameMs = std::max(road->worstFrameMs, drawn.threadMs - frameBegan.threadMs);
    std::this_thread::sleep_until(slotBegan + slot);
    slotBegan = Clock::now();
    frameBegan = now();
  });
  const auto take = [&](const std::string& name, std::string_view arrival, const std::vector<std::string>& lines) {
    road = &roads[name];
    for (const std::string& line : lines) {
      if (game.execute(line)["ok"] != true) state.SkipWithError(fmt::format("{}: {} failed", name, line).c_str());
    }
    game.until(arrival);
    game.wait(ResourceCache::kSceneFirstSeconds);
    road = nullptr;
  };
  for ([[maybe_unused]] const auto iteration : state) {
    take("raid", "FightMainLayer",
         {"tap btnSearch", "until PlunderSearchingLayer", "gone PlunderSearchingLayer", "tap btnFight",
          "until DistAlertLayer", "wait 0.5", "tap DistAlertLayer/btnFight"});
    take("raidBack", kFarm, {"tap btnAuto", "until FightResultAlertLayer 600", "wait 2", "tap node_btn_close/button"});
    take("tower", "TowerMainLayer", {"tap btnTower"});
    take("towerFight", "FightMainLayer",
         {"tap nodeGk1/btnGk", "until DistAlertLayer", "wait 0.5", "tap DistAlertLayer/btnFight"});
    take("towerBack", "TowerMainLayer", {"until btnGiveUp", "tap btnGiveUp", "wait 2", "back"});
    take("towerHome", kFarm, {"tap btnReturn"});
    take("return", kFarm, {"away 400", "until LoginSceneRootLayer"});
    take("newAccount", kFarm,
         {"tap btnDebug", "until TestHomeLayer", "tap row_切服务器", "until TestChangeServerLayer", "tap btnReg",
          "until LoginSceneRootLayer"});
  }
  double worst = 0;
  int missing = 0;
  int firstShown = 0;
  for (const auto& [name, seen] : roads) {
    state.counters[name + "Missing"] = seen.missing;
    state.counters[name + "WorstMs"] = seen.worstFrameMs;
    worst = std::max(worst, seen.worstFrameMs);
    missing += seen.missing;
    firstShown += seen.firstShown;
  }
  state.counters["missing"] = missing;
  state.counters["firstShown"] = firstShown;
  state.counters["worstFrameMs"] = worst;
}
BENCHMARK(sceneRoads)->Iterations(1)->Unit(benchmark::kMillisecond);

/// An iteration is a game hour on the full farm, left alone.
void longSession(benchmark::State& state) {
  Driver game(onFarm("full"));
  settle(game);
  int hour = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    game.wait(kHour);
    const std::string_view when = ++hour == 1 ? "first" : "last";
    state.counters[fmt::format("{}Nodes", when)] = game.stats()["nodes"].number().value();
    state.counters[fmt::format("{}MB", when)] = residentMegabytes();
  }
}
BENCHMARK(longSession)->Iterations(8)->Unit(benchmark::kSecond);

/// "模拟对战" at its largest count, on the developer's build: the memory before the panel opens and after it has
/// closed.
void simulatorRun(benchmark::State& state) {
  Driver game({.debug = true});
  settle(game);
  const double before = residentMegabytes();
  for ([[maybe_unused]] const auto iteration : state) {
    game.execute(R"(open TestFightLayer {"name": "模拟对战"})");
    game.until("TestFightLayer");
    game.node<EditBox>("nodeTotal/EditBox").setText(std::to_string(TestFightLayer::kMaxCount));
    game.tap("btnOk");
    const auto& panel = game.node<TestFightLayer>("TestFightLayer");
    game.waitFor(
        "the run", [&] { return !panel.isFighting(); }, static_cast<double>(TestFightLayer::kMaxCount));
    state.counters["battles"] = static_cast<double>(panel.getFightCount());
    game.tap("TestFightLayer/btnClose");
    game.gone("TestFightLayer");
  }
  for (int frame = 0; frame < kLingeringFrames; ++frame) draw(game);
  state.counters["beforeMB"] = before;
  state.counters["afterMB"] = residentMegabytes();
}
BENCHMARK(simulatorRun)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lumora::drive
