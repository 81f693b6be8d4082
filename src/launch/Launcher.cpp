#include "launch/Launcher.h"

#include "launch/Boot.h"
#include "launch/LaunchMain.h"
#include "launch/LaunchManager.h"

namespace lumora::launch {

Launcher::Launcher(std::function<void()> handOver) {
  boot();
  managers_ = std::make_unique<LaunchManager>();
  main_ = std::make_unique<LaunchMain>(std::move(handOver));
  main_->start();
}

Launcher::~Launcher() = default;

}  // namespace lumora::launch
