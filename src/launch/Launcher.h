// The launcher as a whole. It is the first thing to run, and lives as long as the game that it starts.
#pragma once

#include <functional>
#include <memory>

namespace lumora::launch {

class LaunchMain;
class LaunchManager;

/// Needs an Engine and a LaunchState, which must outlive it; take the scenes off before destroying it.
class Launcher {
 public:
  /// Passes the boot gate and shows the logo. `handOver` is called once, when the servers are chosen and any hot
  /// update is in place: the game must read no resource before.
  explicit Launcher(std::function<void()> handOver);
  ~Launcher();

  const LaunchMain& main() const { return *main_; }

 private:
  std::unique_ptr<LaunchManager> managers_;
  std::unique_ptr<LaunchMain> main_;
};

}  // namespace lumora::launch
