// The game in a desktop window.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Game.h"
#include "base/Install.h"
#include "base/Startup.h"
#include "devserver/BuiltIn.h"
#include "engine/platform/Window.h"

namespace lumora {
namespace {

constexpr const char* kTitle = "Lumora";
/// Not the window's title, so that a box is told apart from a game that is already running.
constexpr const char* kRefusalTitle = "Lumora cannot start";

/// A start that cannot go on says why where the player looks: on standard error for a terminal, and in a message box
/// for whoever started the game from a menu.
int refuseStart(const std::string& reason) {
  fmt::print(stderr, "lumora: {}\n", reason);
  showErrorBox(kRefusalTitle, refusalBoxText(reason));
  return 1;
}

/// The library's texts name its own operation ("cannot create directories"); the player needs the file and why.
std::string plainWords(const std::exception& error) {
  if (const auto* failure = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) {
    return fmt::format("cannot use {}: {}", failure->path1().string(), failure->code().message());
  }
  return error.what();
}

struct CommandLine {
  explicit CommandLine(CLI::App& options) {
    options.add_option("--data-dir", dataDirectory, "Where your farm is kept")
        ->capture_default_str()
        ->check([](const std::string& text) { return dataFolderProblem(text); });
    options.add_option("--settings", settingsFile, "Overrides single keys of config/settings.json")
        ->check([](const std::string& text) { return settingsFileProblem(text); });
    options.add_option("--size", size, "The window's size, such as 540x960; by default it fits the screen")
        ->check([](const std::string& text) { return windowSizeProblem(text); });
    options.add_flag("--debug", debug, "Turns the release flag off: a developer's menu on every screen");
  }

  std::string dataDirectory = defaultDataDirectory().string();
  std::optional<std::string> settingsFile;
  std::string size;
  bool debug = false;
};

int play(const CommandLine& commandLine) {
  if (commandLine.dataDirectory.empty()) throw StartupError(kNoDataHome);
  const SystemClock clock;
  Settings settings = settingsOption(commandLine.settingsFile);
  // A refused start touches nothing: the screen is asked before the data folder is made.
  Window::checkScreen(parseWindowSize(commandLine.size));
  // Before anything reads or writes the folder: a second copy on it would overwrite this one's saves.
  const FolderLock lock(commandLine.dataDirectory);
  // The logo comes first: the stand-in opens its database meanwhile, and any fault of it ends the game after.
  const auto server = devserver::startBuiltIn(clock, settings, commandLine.dataDirectory, Random::freshSeed(),
                                              devserver::StandIn::Opening::kInBackground);
  Game game(clock,
            {.settings = settings,
             .writablePath = commandLine.dataDirectory,
             .seed = Random::freshSeed(),
             .isRelease = !commandLine.debug},
            {.windowed = true, .size = parseWindowSize(commandLine.size), .title = kTitle});
  game.start();
  game.engine().run([&server] {
    if (server) server->waitUntilOpen();
  });
  return 0;
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  using namespace lumora;

  CLI::App options{"Lumora: hatch pets, merge them, and put them to work."};
  CommandLine commandLine(options);
  if (const auto status = parseOptions(options, argc, argv, refuseStart)) return *status;
  try {
    return play(commandLine);
  } catch (const WindowSizeError& error) {
    return refuseStart(fmt::format("--size {}", error.what()));
  } catch (const std::exception& error) {
    return refuseStart(plainWords(error));
  }
}
