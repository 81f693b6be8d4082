// The game in a desktop window.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Game.h"
#include "base/Install.h"
#include "devserver/BuiltIn.h"

int main(int argc, char** argv) try {
  using namespace lumora;

  std::string dataDirectory = defaultDataDirectory();
  std::optional<std::string> settingsFile;
  std::string size;
  bool debug = false;
  CLI::App options{"Lumora: hatch pets, merge them, and put them to work."};
  options.add_option("--data-dir", dataDirectory, "Where your farm is kept")->capture_default_str();
  options.add_option("--settings", settingsFile, "Overrides single keys of config/settings.json");
  options.add_option("--size", size, "The window's size, such as 540x960; by default it fits the screen")
      ->check([](const std::string& text) { return parseWindowSize(text) ? "" : "not a window size"; });
  options.add_flag("--debug", debug, "Turns the release flag off: a developer's menu on every screen");
  CLI11_PARSE(options, argc, argv);

  const SystemClock clock;
  Settings settings = Settings::load(settingsFile);
  // The logo comes first: the stand-in opens its database meanwhile, and any fault of it ends the game after.
  const auto server = devserver::startBuiltIn(clock, settings, dataDirectory, Random::freshSeed(),
                                              devserver::StandIn::Opening::kInBackground);
  Game game(clock,
            {.settings = settings, .writablePath = dataDirectory, .seed = Random::freshSeed(), .isRelease = !debug},
            {.windowed = true, .size = parseWindowSize(size), .title = "Lumora"});
  game.start();
  game.engine().run([&server] {
    if (server) server->waitUntilOpen();
  });
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "lumora: {}\n", error.what());
  return 1;
}
