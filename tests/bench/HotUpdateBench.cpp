// A whole hot update against the stand-in, from the logo to the install. Its time must grow linearly with the files.
#include <benchmark/benchmark.h>

#include "base/Files.h"
#include "common/LaunchState.h"
#include "drive/driver/Driver.h"
#include "support/HotUpdateOffer.h"

namespace lumora {
namespace {

constexpr int64_t kVersion = LaunchState::kPackagedResVersion + 1;
constexpr size_t kFileBytes = 4096;
constexpr int kFolders = 20;
constexpr double kPatience = 600;

void hotUpdate(benchmark::State& state) {
  const TempDirectory resources;
  for (int64_t file = 0; file < state.range(); ++file) {
    writeFileAtomic(resources / fmt::format("{}/{}.bin", file % kFolders, file),
                    fmt::format("{:{}}", file, kFileBytes));
  }
  drive::Driver game(
      {.prepareServer = [&](devserver::StandIn& server) { offerHotUpdate(server, resources.path(), kVersion); }});

  for ([[maybe_unused]] const auto iteration : state) {
    game.waitFor(
        "the install", [] { return gLaunch->kResVersion == kVersion; }, kPatience);
  }
  state.SetItemsProcessed(state.range());
  state.SetComplexityN(state.range());
}
BENCHMARK(hotUpdate)
    ->Arg(200)
    ->Arg(600)
    ->Arg(2000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace lumora
