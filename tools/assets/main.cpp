// lumora-assets: builds pictures, sheets, fonts and rigs from art/, and shows them. See docs/art.md.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "assets/Build.h"
#include "assets/Disk.h"
#include "assets/Preview.h"
#include "base/Install.h"

namespace {

using namespace lumora::assets;

// The build runs with or without a subcommand, which only adds a picture afterwards. `picture`
// doubles as the sign that one was given, since -o is required in both and exists nowhere else.
int run(int argc, char** argv) {
  // These values are the defaults: CLI11 writes to a bound variable only when its option is given
  // or, for the cache, LUMORA_ASSET_CACHE is set.
  BuildFolders folders{lumora::sourceDirectory() / "art", lumora::packagedResourceDirectories().back(), {}};
  PreviewOptions preview;
  std::vector<std::string> names;
  std::string picture;
  int poses = 8;

  CLI::App app("Builds the game's pictures from their sources.");
  app.add_option("--art", folders.art, "The sources");
  app.add_option("--res", folders.output, "Where the built files go");
  app.add_option("--cache", folders.cache, "A folder for rendered files")->envname("LUMORA_ASSET_CACHE");
  app.require_subcommand(0, 1);
  CLI::App* contact = app.add_subcommand("contact", "Build, then draw the frames of sheets side by side");
  CLI::App* film = app.add_subcommand("film", "Build, then draw the clips of rigs pose by pose");
  film->add_option("--poses", poses, "Poses of each clip")->check(CLI::PositiveNumber);
  // Both commands bind the same variables, which works because at most one subcommand is accepted.
  for (CLI::App* command : {contact, film}) {
    command->add_option("names", names, "Sheets or rigs")->required();
    command->add_option("-o,--output", picture, "The PNG or JPG to write")->required();
    command->add_option("--match", preview.match, "Only frames or clips whose name matches this expression");
    command->add_option("--zoom", preview.zoom, "Pixels a point")->check(CLI::PositiveNumber);
    command->add_option("--width", preview.width, "Of the whole picture")->check(CLI::PositiveNumber);
    command->add_option("--background", preview.background, "A colour");
    // The leading "!" makes the flag store false.
    command->add_flag("!--no-captions", preview.captions, "Leave the names out");
  }
  // Returns from run() on --help or a bad argument, before anything is built.
  CLI11_PARSE(app, argc, argv);

  build(folders);
  shareBuilt(folders.output);
  if (picture.empty()) return 0;
  // Taken after parsing, since --res may have moved the output.
  preview.resources = folders.output;
  const Image image = contact->parsed() ? contactSheet(names, preview) : filmStrip(names, poses, preview);
  // A name ending in exactly ".jpg" gets JPEG bytes, other names PNG.
  writeBytes(picture, picture.ends_with(".jpg") ? image.jpeg() : image.png());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
