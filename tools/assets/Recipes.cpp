/*
 * Turns the drawings of the art folder into recipes whose images are rendered only when `make` is
 * called. The shared library is read first; then each source file is expanded with its own copy of
 * it, in parallel, and yields finished recipes, frames for sheets, or both. Frames of one sheet
 * can come from several files, so they are joined before the sheet recipes and the index are made.
 */
#include "assets/Recipes.h"

#include <algorithm>

#include <fmt/format.h>

#include "assets/Clips.h"
#include "assets/Disk.h"
#include "assets/Image.h"
#include "assets/Library.h"
#include "assets/Parallel.h"
#include "assets/Rig.h"
#include "assets/Sheet.h"
#include "base/Crypto.h"

namespace lumora::assets {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Bytes = std::vector<std::string>;

/// Part of every digest. Raise it with any change to how frames are rendered, packed or described.
constexpr std::string_view kBuilderVersion = "1";

/// The frames of each sheet, by the sheet's path without extension.
using SheetFrames = std::map<std::string, std::vector<Frame>>;

/// What one source file yields.
struct Harvest {
  std::vector<Recipe> recipes;
  // Frames for sheets that other source files may add to, so `readRecipes` makes their recipes
  // once all files are in.
  SheetFrames sheets;
};

// Covers the name, insets and SVG of each frame, in order, so reordering frames changes the digest
// too. A frame's source file is left out: moving a frame between files matters only if it changes
// the order.
std::string digestOf(const std::vector<Frame>& frames, const Json& extra) {
  std::string text = std::string(kBuilderVersion) + extra.dump();
  for (const Frame& frame : frames) text += frame.name + Json(frame.insets).dump() + md5Hex(frame.svg);
  return md5Hex(text);
}

/// `stem`.png and its description `stem``extension`, which also gets the members of `extra`.
Recipe sheetRecipe(const std::string& stem, const std::string& extension, std::vector<Frame> frames, double scale,
                   Json extra = Json::object()) {
  // Taken first, because the capture below moves `frames` and `extra` away.
  std::string digest = digestOf(frames, {stem, extension, scale, extra});
  return {
      {stem + extension, stem + ".png"}, std::move(digest), [=, frames = std::move(frames), extra = std::move(extra)] {
        PackedSheet sheet = within(stem, [&] { return packSheet(frames, scale, stem + ".png"); });
        sheet.description.update(extra);
        // Needs both halves of the description: the slots from the skeleton, and the scale and
        // packed frames from `packSheet`. So it has to follow the update.
        if (extra.contains("slots")) placeSlots(sheet.description);
        return Bytes{sheet.description.dump(), std::move(sheet.png)};
      }};
}

// "home" becomes "texture/home", while "vfxs/vfx_win" is already a path and stays.
std::string sheetStem(const std::string& name) {
  return name.find('/') == std::string::npos ? "texture/" + name : name;
}

/// One source file, expanded.
class Source {
 public:
  // `shared` is a copy, so what this file defines may hide shared names without touching other
  // sources or threads. The definitions are absorbed before the expansion that uses them. Any
  // other root is wrapped in an <svg>, so that `harvest` finds a lone <rig> or <frame> among the
  // children.
  Source(const fs::path& art, const fs::path& file, Library shared)
      : art_(art), file_(file), library_(std::move(shared)), root_(Element::load(file)) {
    library_.absorb(root_);
    if (root_.tag != "svg") root_ = Element{"svg", {}, {root_}};
    root_.attributes["file"] = file.stem();
    root_ = library_.expand(root_);
  }

  /// `path` is the file's place below its top folder `kind`.
  Harvest harvest(const std::string& kind, const fs::path& path) const {
    if (kind == "pictures") return {{picture(path)}, {}};
    if (kind == "fonts") return {{font()}, {}};
    Harvest harvest;
    for (Element child : root_.children) {
      if (child.tag == "rig") {
        harvest.recipes.push_back(rig(child));
        continue;
      }
      // Below "sheets" the folder names the sheet: vfxs/vfx_win/star.svg goes to "vfxs/vfx_win". A
      // file directly in "sheets", or one of another kind, needs the attribute on each frame.
      const std::string sheet = child.get("sheet", kind == "sheets" ? path.parent_path().string() : "");
      if (sheet.empty()) throw ArtError(fmt::format("<{}> belongs to no sheet", child.tag));
      // Works on the loop's own copy of the child. Rigs have branched off above and keep their
      // hidden bones, which a clip can show.
      removeHiddenBones(child);
      harvest.sheets[sheetStem(sheet)].push_back(frame(child, ".png"));
    }
    return harvest;
  }

 private:
  Frame frame(const Element& element, const std::string& extension) const {
    if (element.tag != "frame") throw ArtError(fmt::format("<{}> stands outside any <frame>", element.tag));
    const std::string name = element.get("name");
    return within("frame " + name, [&] {
      // Both "star" and "star.png" come out as "star.png". Glyphs pass an empty extension and keep
      // their names.
      return Frame::from(element, library_, name.ends_with(extension) ? name : name + extension, file_);
    });
  }

  Recipe picture(fs::path path) const {
    // Dropping .svg leaves the wanted format: sky.jpg.svg makes sky.jpg, while sky.svg is left as
    // sky and gets .png.
    const bool jpeg = path.replace_extension().extension() == ".jpg";
    if (!jpeg) path += ".png";
    const Frame whole = Frame::from(root_, library_, path, file_);
    return {{path}, digestOf({whole}, {}), [whole, jpeg] {
              return within(whole.source, [&] {
                const Image image = Image::render(whole.svg, whole.width, whole.height, 1);
                return Bytes{jpeg ? image.jpeg() : image.png()};
              });
            }};
  }

  Recipe font() const {
    std::vector<Frame> glyphs;
    double lineHeight = 0;
    for (const Element& child : root_.children) {
      // The tallest glyph sets the height of the line.
      lineHeight = std::max(lineHeight, glyphs.emplace_back(frame(child, "")).height);
    }
    return sheetRecipe("fonts/" + file_.stem().string(), ".fnt", std::move(glyphs), kSheetScale,
                       {{"lineHeight", lineHeight}, {"spacing", root_.numbers("spacing", 1, "0")[0]}});
  }

  Recipe rig(const Element& drawing) const {
    const std::string name = drawing.get("name", file_.stem());
    const Rig rig(drawing, library_, file_);
    Json description = rig.skeleton();
    // Compiled now and not in `make`, so that the clips enter the digest and a change to them
    // alone rebuilds the rig.
    description["clips"] = compileClips(art_ / "clips", drawing.get("clips", name), rig.bones());
    const double scale = drawing.has("scale") ? drawing.numbers("scale", 1)[0] : kSheetScale;
    return sheetRecipe("spines/" + name, ".json", rig.frames(), scale, std::move(description));
  }

  fs::path art_;
  fs::path file_;
  Library library_;
  Element root_;
};

// Two shared files may not define the same name, because `absorb` would let the later one silently
// hide the earlier. `owners` remembers which file brought each name, for the message.
Library readSharedLibrary(const fs::path& art) {
  std::vector<fs::path> files = filesBelow(art / "parts", ".svg");
  files.insert(files.begin(), art / "style.svg");
  Library library;
  std::map<std::string, fs::path> owners;
  for (const fs::path& file : files) {
    within(file.string(), [&] {
      Element root = Element::load(file);
      for (const std::string& name : library.absorb(root)) {
        if (const auto [first, fresh] = owners.emplace(name, file); !fresh) {
          throw ArtError(fmt::format("{} is also in {}", name, first->second.string()));
        }
      }
    });
  }
  return library;
}

// The index leads from a frame's name to its one sheet, so a name may occur just once over all
// sheets. The digest rests on the index alone: redrawing a frame leaves it unchanged, moving it to
// another sheet does not.
Recipe indexRecipe(const SheetFrames& sheets) {
  Json index = Json::object();
  std::map<std::string, std::string> sources;
  for (const auto& [stem, frames] : sheets) {
    for (const Frame& frame : frames) {
      if (const auto [first, fresh] = sources.emplace(frame.name, frame.source); !fresh) {
        throw ArtError(fmt::format("{}: frame {} is also in {}", frame.source, frame.name, first->second));
      }
      index[frame.name] = stem + ".plist";
    }
  }
  return {{"texture/index.json"}, digestOf({}, index), [index] { return Bytes{index.dump()}; }};
}

}  // namespace

std::vector<Recipe> readRecipes(const fs::path& art) {
  const Library shared = readSharedLibrary(art);
  std::vector<std::pair<std::string, fs::path>> sources;
  for (const char* kind : {"sheets", "pictures", "fonts", "rigs", "pets"}) {
    for (const fs::path& file : filesBelow(art / kind, ".svg")) sources.emplace_back(kind, file);
  }
  // Sized beforehand, so that each thread writes to its own element without a lock.
  std::vector<Harvest> harvests(sources.size());
  parallelFor(sources.size(), [&](size_t i) {
    const std::string& kind = sources[i].first;
    const fs::path& file = sources[i].second;
    harvests[i] = within(file.string(),
                         [&] { return Source(art, file, shared).harvest(kind, file.lexically_relative(art / kind)); });
  });

  SheetFrames sheets;
  for (Harvest& harvest : harvests) {
    // Joined in the order of `sources`, not in that in which threads finish; otherwise digests
    // could differ from run to run.
    for (auto& [stem, frames] : harvest.sheets) std::ranges::move(frames, std::back_inserter(sheets[stem]));
  }
  // Sheets take longest, so they start first.
  std::vector<Recipe> recipes{indexRecipe(sheets)};
  for (auto& [stem, frames] : sheets) recipes.push_back(sheetRecipe(stem, ".plist", std::move(frames), kSheetScale));
  for (Harvest& harvest : harvests) std::ranges::move(harvest.recipes, std::back_inserter(recipes));
  return recipes;
}

}  // namespace lumora::assets
