/*
 * Turns one line of a script into calls on the Driver. runCommand() takes the first word off the
 * line, looks it up in kCommands and runs the function found there with a Call, which carries the
 * driver, the words still unread and the answer to fill. Reading an argument removes it from the
 * line, so the order in which a command reads its arguments is part of its syntax. A command that
 * cannot be carried out throws, and what it had put in the answer is lost.
 */
#include "drive/driver/Commands.h"

#include <fmt/format.h>

#include "app/scenes/Scenes.h"
#include "app/uikit/Application.h"
#include "app/uikit/ViewRegistry.h"
#include "base/JsonFields.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "drive/driver/Driver.h"
#include "drive/driver/Grower.h"
#include "drive/driver/Monkey.h"
#include "drive/driver/Targets.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace lumora::drive {
namespace {

constexpr std::string_view kBlanks = " \t";
// About three years; keeps a mistyped number from overflowing the clock.
constexpr double kLargestNumber = 1e8;

/// What is left of a line.
class Arguments {
 public:
  // Holds a view, not a copy, so the line must outlive this object and the words taken from it.
  // text_ stays trimmed between calls, so a line of blanks counts as empty.
  explicit Arguments(std::string_view text) : text_(trim(text)) {}

  bool empty() const { return text_.empty(); }

  std::string_view word() {
    require();
    const std::string_view word = text_.substr(0, text_.find_first_of(kBlanks));
    text_ = trim(text_.substr(word.size()));
    return word;
  }
  /// All of it, blanks included.
  std::string_view rest() {
    require();
    return std::exchange(text_, {});
  }
  std::string_view restOrNothing() { return std::exchange(text_, {}); }

  double number() { return toNumber(rest()); }
  /// Takes a number off the end, when one follows something else.
  double lastNumberOr(double fallback) {
    // For "Shop 5" the last blank is at 4, so the number is read from there and "Shop" stays as
    // the text. A lone "5" has no blank and stays whole. A tail that is a number but out of range,
    // as in "Shop -1", throws instead of falling back.
    const size_t blank = text_.find_last_of(kBlanks);
    if (blank == text_.npos || !parseNumber(text_.substr(blank))) return fallback;
    return toNumber(std::exchange(text_, trim(text_.substr(0, blank))).substr(blank));
  }

 private:
  void require() const {
    if (empty()) throw DriveError("an argument is missing");
  }
  static double toNumber(std::string_view text) {
    // Text that does not parse becomes -1, so the one range check refuses it together with
    // negative numbers; zero is let through.
    const double value = parseNumber(text).value_or(-1);
    if (value < 0 || value > kLargestNumber) throw DriveError(fmt::format("\"{}\" is not a usable number", trim(text)));
    return value;
  }

  std::string_view text_;
};

struct Call {
  Driver& driver;
  Arguments arguments;
  // An object from the start, so a command that reports nothing still gives one to which
  // Driver::execute() can add "ok".
  Json answer = Json::Object{};
};

void until(Call& call) {
  // The patience has to come off the end first, since rest() would take it as part of the target.
  const double patience = call.arguments.lastNumberOr(Driver::kDefaultPatience);
  call.driver.until(call.arguments.rest(), patience);
}

void gone(Call& call) {
  const double patience = call.arguments.lastNumberOr(Driver::kDefaultPatience);
  call.driver.gone(call.arguments.rest(), patience);
}

void drag(Call& call) {
  const std::string_view from = call.arguments.word();
  call.driver.drag(from, call.arguments.rest());
}

void expect(Call& call) {
  const std::string_view target = call.arguments.word();
  // Nothing after the target is a valid expectation: it holds when the shown text is empty once
  // trimmed.
  const std::string_view wanted = call.arguments.restOrNothing();
  const std::string shown = call.driver.text(target);
  // A line of a script can hold neither a line break nor blanks at its ends.
  if (replaceAll(trim(shown), "\n", "\\n") != wanted) {
    throw DriveError(fmt::format("{} shows \"{}\", not \"{}\"", target, shown, wanted));
  }
}

void tree(Call& call) {
  Node& top = call.arguments.empty() ? call.driver.root() : call.driver.node(call.arguments.rest());
  Json& nodes = call.answer.set("nodes", Json::Array{});
  for (const Node* node : visibleNodes(top)) nodes.push(describe(*node));
}

void requests(Call& call) {
  // What the game has just sent is still on its way.
  call.driver.engine().http().waitForReplies();
  Json& list = call.answer.set("requests", Json::Array{});
  for (const auto& [method, params] : call.driver.server().takeRequests()) {
    list.push(Json::Object{{"method", method}, {"params", params}});
  }
}

void fail(Call& call) {
  const std::string_view method = call.arguments.word();
  const std::string_view how = call.arguments.rest();
  // A call that has been made already is not the next one.
  call.driver.engine().http().waitForReplies();
  if (!call.driver.server().fail(method, how)) throw DriveError(fmt::format("\"{}\" is no way to fail", how));
}

/// `disk [BYTES]`: room for so many bytes more in the data directory; without a number, room without end again.
void disk(Call& call) {
  if (call.arguments.empty()) return call.driver.limitDisk(std::nullopt);
  const double growth = call.arguments.number();
  if (growth < 0) throw DriveError("a disk has no room below nothing");
  call.driver.limitDisk(static_cast<uintmax_t>(growth));
}

void monkey(Call& call) {
  // The word goes through an Arguments of its own to get the usual range check. The largest
  // number, 1e8, fits an int, and a fraction is cut off: 2.9 becomes 2.
  const auto moves = static_cast<int>(Arguments(call.arguments.word()).number());
  const std::string_view mode = call.arguments.restOrNothing();
  if (!mode.empty() && mode != "faults") throw DriveError(fmt::format("the monkey knows no \"{}\"", mode));
  Monkey monkey(call.driver, mode.empty() ? Monkey::Luck::kGood : Monkey::Luck::kBad);
  monkey.play(moves);
  call.answer.set("visits", toJson(monkey.visits()));
  call.answer.set("faults", monkey.faultsMet());
}

/// `open NAME [JSON]`: a view made by its class name, as the debug menu and the dialog stack make theirs.
void open(Call& call) {
  const std::string name(call.arguments.word());
  const std::string_view text = call.arguments.restOrNothing();
  std::string error;
  // No text gives an empty object, while text that fails to parse gives nothing and leaves the
  // reason in error; only the second is a mistake.
  const std::optional<Json> params = text.empty() ? Json::Object{} : Json::parse(text, &error);
  if (!params) throw DriveError(fmt::format("the parameters of {} are no JSON: {}", name, error));
  if (!viewRegistry().contains(name)) throw DriveError(fmt::format("there is no view named {}", name));
  if (!showView(name, *params)) throw DriveError(fmt::format("{} closed as it opened", name));
}

/// `scene NAME`: the scene of that name, with its defaults, after its fade.
void scene(Call& call) {
  const std::string_view name = call.arguments.rest();
  const std::optional<SceneId> scene = sceneNamed(name);
  if (!scene) throw DriveError(fmt::format("there is no scene named {}", name));
  if (!app->enterScene(*scene)) throw DriveError("a scene is on its way already");
  call.driver.wait(kSceneFadeSeconds);
}

/// `accelerate X Y Z`: one reading of the motion sensor, in units of gravity, as a phone would give it.
void accelerate(Call& call) {
  double axes[3] = {};
  for (double& axis : axes) {
    const std::string_view word = call.arguments.word();
    // Parsed directly, because number() refuses negative values and an axis may well read -1.
    const std::optional<double> value = parseNumber(word);
    if (!value) throw DriveError(fmt::format("\"{}\" is not a reading", word));
    axis = *value;
  }
  Accelerometer& sensor = call.driver.engine().input().accelerometer();
  runtime().errors.guard([&] { sensor.accelerate({.x = axes[0], .y = axes[1], .z = axes[2]}); });
  call.driver.frame();
}

struct Command {
  std::string_view name;
  void (*run)(Call&);
  // Set for commands that do not need a game that still runs frames: save, requests and stats read
  // from the Game object, which is still there after a quit made inside the game, and restart
  // makes a new one.
  bool worksAfterQuitting = false;
};

// The first match wins, so names must be unique; otherwise the order is free. A lambda here must
// capture nothing, or it would not convert to the function pointer.
constexpr Command kCommands[] = {
    {"wait", [](Call& call) { call.driver.wait(call.arguments.number()); }},
    {"until", until},
    {"gone", gone},
    {"tap", [](Call& call) { call.driver.tap(call.arguments.rest()); }},
    {"doubletap", [](Call& call) { call.driver.doubleTap(call.arguments.rest()); }},
    {"drag", drag},
    {"press", [](Call& call) { call.driver.press(call.arguments.rest()); }},
    {"move", [](Call& call) { call.driver.move(call.arguments.rest()); }},
    {"release", [](Call& call) { call.driver.release(); }},
    {"type", [](Call& call) { call.driver.type(call.arguments.rest()); }},
    {"back", [](Call& call) { call.driver.back(); }},
    {"accelerate", accelerate},
    {"away", [](Call& call) { call.driver.away(call.arguments.number()); }},
    {"expect", expect},
    {"tree", tree},
    {"save", [](Call& call) { call.answer.set("values", call.driver.save()); }, true},
    {"requests", requests, true},
    {"fail", fail},
    {"disk", disk},
    {"grow", [](Call& call) { growTo(call.driver, static_cast<int>(call.arguments.number())); }},
    {"monkey", monkey},
    {"shot", [](Call& call) { call.driver.shot(call.arguments.rest()); }},
    {"open", open},
    {"scene", scene},
    {"stats", [](Call& call) { call.answer = call.driver.stats(); }, true},
    {"restart", [](Call& call) { call.driver.restart(call.arguments.empty() ? 0 : call.arguments.number()); }, true},
};

}  // namespace

// An empty line throws for want of a first word. The name is checked before the quit, so a
// misspelt command gets the same message whether or not the game still runs.
Json runCommand(Driver& driver, std::string_view line) {
  Call call{driver, Arguments(line)};
  const std::string_view name = call.arguments.word();
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw DriveError(fmt::format("unknown command \"{}\"", name));
  if (driver.hasQuit() && !command->worksAfterQuitting) throw DriveError("the game has quit");
  command->run(call);
  return call.answer;
}

}  // namespace lumora::drive
