// The stand-in servers as a program of their own.
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Install.h"
#include "base/Random.h"
#include "base/Startup.h"
#include "devserver/StandIn.h"
#include "devserver/socket/SocketServer.h"

namespace {

/// Before any thread starts, so that all of them leave these signals to sigwait().
sigset_t blockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace lumora;

  int port = 0;
  int socketPort = 0;
  std::string dataDirectory = defaultDataDirectory();
  std::optional<std::string> settingsFile;
  std::string onlineRules;
  CLI::App options{"Lumora's stand-in servers, for development and solo play."};
  options.add_option("--port", port, "Loopback port; a free one by default")->check(CLI::Range(0, 65535));
  options.add_option("--socket-port", socketPort, "Loopback port of the game server's socket; a free one by default")
      ->check(CLI::Range(0, 65535));
  options.add_option("--data-dir", dataDirectory, "Accounts and served files are kept in its folder stand-in/")
      ->check([](const std::string& text) { return dataFolderProblem(text); });
  options.add_option("--settings", settingsFile, "Overrides single keys of config/settings.json")
      ->check([](const std::string& text) { return settingsFileProblem(text); });
  options.add_option("--online-rules", onlineRules, "The table literal handed out at login, such as {netErrLog = 1}");
  const auto refuse = [](const std::string& reason) {
    fmt::print(stderr, "lumora-devserver: {}\n", reason);
    return 1;
  };
  if (const auto status = parseOptions(options, argc, argv, refuse)) return *status;
  if (dataDirectory.empty()) throw StartupError(kNoDataHome);
  // The accounts and their sessions are kept there: only the player's own files will do.
  checkDataFolder(dataDirectory);
  // The game's lock is not this program's to take, but no more than the game does it write through a link planted in
  // the folder.
  keepFolder(dataDirectory, [] { return std::error_code(); });

  const sigset_t stopSignals = blockStopSignals();
  const SystemClock clock;
  devserver::StandIn server(clock, settingsOption(settingsFile),
                            {.directory = std::filesystem::path(dataDirectory) / "stand-in",
                             .seed = Random::freshSeed(),
                             .port = port,
                             .socketPort = socketPort});
  server.setOnlineRules(onlineRules);
  fmt::print("{}\n", server.address());
  fmt::print(stderr, "game server socket on 127.0.0.1:{}\n", server.socket().port());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "lumora-devserver: {}\n", error.what());
  return 1;
}
