// The game without a window, driven by a script. See docs/driver.md.
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/SearchPaths.h"
#include "base/Startup.h"
#include "base/Text.h"
#include "devserver/StandIn.h"
#include "drive/driver/Driver.h"

namespace lumora::drive {
namespace {

// The parser keeps references to the members, so this object must stay in place until the parsing
// is done, and options() makes sense only afterwards. The checks answer with an empty string to
// accept a value, or else with the reason for refusing it.
struct CommandLine {
  explicit CommandLine(CLI::App& app) {
    app.add_option("--data-dir", dataDirectory, "Kept between runs; by default a temporary one")
        ->check([](const std::string& text) { return dataFolderProblem(text); });
    app.add_option("--settings", settings, "Overrides single keys of config/settings.json")
        ->check([](const std::string& text) { return settingsFileProblem(text); });
    app.add_option("--seed", seed, "The same seed and script give the same run")->capture_default_str();
    app.add_option("--date", date, "Where the clock starts, such as 2027-01-15T08:00:00Z")
        ->check([](const std::string& text) { return parseDate(text) ? "" : "not a date"; });
    app.add_option("--farm", farm, "Starts as a returning player whose pet save holds this JSON object's keys");
    app.add_option("--size", size, "The screen in pixels, by default 720x1280")->check([](const std::string& text) {
      return windowSizeProblem(text);
    });
    app.add_option("--online-rules", onlineRules, "The stand-in's table literal of rules, such as {netErrLog = 1}");
    app.add_flag("--debug", debug, "Turns the release flag off");
    app.add_option("--layout", layout, "Shows one layout, such as ccs/app/vfxs/node_vs, in place of the game");
    app.add_option("script", script, "One command a line; by default standard input")->check(CLI::ExistingFile);
  }

  // Reads the farm's file here and not during parsing, so a failure to read it surfaces only at
  // this call. The rules are copied into the callback, which therefore does not depend on this
  // object's lifetime.
  Driver::Options options() const {
    return {
        .dataDirectory = dataDirectory,
        .settings = settingsOption(settings),
        .seed = seed,
        .date = parseDate(date),
        .farm = farm ? std::optional(SearchPaths().readJson(std::filesystem::absolute(*farm).string())) : std::nullopt,
        .size = parseWindowSize(size),
        .debug = debug,
        .layout = layout,
        .prepareServer = onlineRules.empty()
                             ? std::function<void(devserver::StandIn&)>()
                             : [rules = onlineRules](devserver::StandIn& server) { server.setOnlineRules(rules); }};
  }

  // These tell an option that was not given from an empty one; for the online rules below, empty
  // means none.
  std::optional<std::string> dataDirectory, settings, farm, script;
  std::string date, size, layout, onlineRules;
  uint64_t seed = 1;
  bool debug = false;
};

/// Whether every command succeeded.
bool runScript(Driver& driver, std::istream& script) {
  // A failed command does not stop the script. The later ones still run, and the result stays
  // false.
  bool succeeded = true;
  for (std::string line; std::getline(script, line);) {
    const std::string_view command = trim(line);
    // Blank lines and comments get no answer, so the output has one line for each command that
    // ran.
    if (command.empty() || command.starts_with('#')) continue;
    const Json answer = driver.execute(validUtf8(command));
    succeeded &= answer["ok"] == true;
    // The flush lets a program at the other end of a pipe read this answer before it sends its
    // next command.
    std::cout << answer.dump() << std::endl;
  }
  return succeeded;
}

}  // namespace
}  // namespace lumora::drive

// The try block spans the whole body, so an exception from making the driver, running a command or
// quitting ends in the handler below, with status 1.
int main(int argc, char** argv) try {
  using namespace lumora::drive;

  CLI::App app{"Lumora without a window, on a virtual clock, driven by a script."};
  CommandLine commandLine(app);
  const auto refuse = [](const std::string& reason) {
    fmt::print(stderr, "lumora-drive: {}\n", reason);
    return 1;
  };
  // A status here ends the program before a driver is made.
  if (const auto status = lumora::parseOptions(app, argc, argv, refuse)) return *status;

  Driver driver(commandLine.options());
  std::ifstream file;
  if (commandLine.script) file.open(*commandLine.script);
  const bool succeeded = runScript(driver, commandLine.script ? file : std::cin);
  // Comes before the errors are read, so that those reported while quitting count too.
  driver.quit();
  for (const std::string& error : driver.errors()) fmt::print(stderr, "lumora-drive: the error hook ran: {}\n", error);
  // Zero needs all three: a script whose commands all succeeded still gives 1 when the error hook
  // ran or something was missing.
  return succeeded && driver.errors().empty() && driver.missing().empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "lumora-drive: {}\n", error.what());
  return 1;
}
