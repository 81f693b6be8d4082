/*
 * Draws frames of built sheets, or moments of rig clips, as captioned tiles on one image. The two
 * public functions load a `Built` and turn what matches into tiles, whose draw functions run later
 * and so share ownership of it. `arrange` lets `flow` place the tiles, paints the ground and calls
 * those functions. For rigs, `sample` reads a track, `pose` combines the tracks down the bones and
 * `drawRig` paints the slots.
 */
#include "assets/Preview.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assets/Disk.h"
#include "assets/Element.h"

namespace lumora::assets {
namespace {

using Json = nlohmann::json;

constexpr double kGap = 6;
constexpr double kCaptionSize = 11;
constexpr double kCaptionLetterWidth = 6;

/// A built sheet, font or rig with its texture.
struct Built {
  // Must stay declared before `texture`: members are initialised in this order, and the texture's
  // path is read from the JSON.
  Json json;
  Image texture;

  Built(const std::filesystem::path& resources, const std::string& path)
      : json(Json::parse(readBytes(resources / path))),
        texture(Image::loadPng(resources / json["texture"].get<std::string>())) {}

  /// With the untrimmed frame's top left corner at the origin.
  void draw(cairo_t* canvas, const Json& frame, double opacity) const {
    const std::vector<int> rect = frame["rect"];
    const double scale = json["scale"];
    // Rect and offset are in texture pixels: at a scale of 2, a crop 60 pixels wide covers 30
    // units. The scaling stays on the canvas, so a caller that draws on must save and restore.
    cairo_scale(canvas, 1 / scale, 1 / scale);
    cairo_set_source_surface(canvas, texture.cropped({rect[0], rect[1], rect[2], rect[3]}).surface(),
                             frame["offset"][0], frame["offset"][1]);
    cairo_paint_with_alpha(canvas, opacity);
  }
};

struct Tile {
  std::string caption;
  double width = 0;
  double height = 0;
  std::function<void(cairo_t*)> draw;
  double x = 0;
  double y = 0;
};

/// Sets the tiles in rows; returns the height that they take.
double flow(std::vector<Tile>& tiles, const PreviewOptions& options) {
  double x = kGap, y = kGap, bottom = 0;
  for (Tile& tile : tiles) {
    if (!options.captions) tile.caption.clear();
    const double width =
        std::max(tile.width * options.zoom, kCaptionLetterWidth * static_cast<double>(tile.caption.size()));
    // A tile at the left edge never wraps, so one wider than the image still gets a row. With
    // captions at zoom 1, a first tile 10 high gets y = 6 + 13 = 19 and moves `bottom` to 35,
    // where the next row would start.
    if (x > kGap && x + width > options.width) x = kGap, y = bottom;
    tile.x = x;
    tile.y = y + (options.captions ? kCaptionSize + 2 : 0);
    x += width + kGap;
    bottom = std::max(bottom, tile.y + tile.height * options.zoom + kGap);
  }
  return bottom;
}

Image arrange(std::vector<Tile> tiles, const PreviewOptions& options) {
  if (tiles.empty()) throw ArtError("nothing matches");
  const double height = std::ceil(flow(tiles, options));
  const std::string ground =
      Element{"rect", {{"width", "100%"}, {"height", "100%"}, {"fill", options.background}}}.xml();
  Image image =
      Image::render(R"(<svg xmlns="http://www.w3.org/2000/svg">)" + ground + "</svg>", options.width, height, 1);
  for (const Tile& tile : tiles) {
    const Canvas canvas = image.canvas();
    cairo_translate(canvas.get(), tile.x, tile.y);
    cairo_set_font_size(canvas.get(), kCaptionSize);
    // Written before zooming, so that captions keep their size.
    cairo_move_to(canvas.get(), 0, -3);
    cairo_show_text(canvas.get(), tile.caption.c_str());
    cairo_scale(canvas.get(), options.zoom, options.zoom);
    tile.draw(canvas.get());
  }
  return image;
}

// `keys` holds at least one [time, value, ease], sorted by time. The last key not later than
// `time` supplies the ease towards the next one; a name not listed here gives a straight line.
// From [0, 0, "in"] to a key of value 10 at 2, time 1 gives t = 0.5, eased to 0.25, so 2.5.
// Outside the keys the nearest value holds.
double sample(const Json& keys, double time) {
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1][0] <= time) ++i;
  const double start = keys[i][0];
  const std::string ease = keys[i][2];
  if (i + 1 == keys.size() || time <= start || ease == "step") return keys[i][1];
  double t = (time - start) / (keys[i + 1][0].get<double>() - start);
  if (ease == "in") t = t * t;
  if (ease == "out") t = t * (2 - t);
  if (ease == "inOut") t = t * t * (3 - 2 * t);
  return std::lerp(keys[i][1].get<double>(), keys[i + 1][1].get<double>(), t);
}

struct BonePose {
  cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};  ///< y down, as cairo draws.
  double opacity = 1;
};

// Parents must stand before their children in `bones`, since a child starts from its parent's
// finished pose. `poses.size()` is the index of the bone in hand.
std::vector<BonePose> pose(const Json& bones, const Json& clip, double time) {
  std::vector<BonePose> poses;
  for (const Json& bone : bones) {
    // Tracks for scale and opacity replace these values, while x and y are added to the bone's
    // place. Without a track, x, y and rotation read as 0, which `std::map` supplies.
    std::map<std::string, double> value{{"scaleX", 1}, {"scaleY", 1}, {"opacity", bone["opacity"]}};
    for (const Json& track : clip["tracks"]) {
      if (track["bone"] == poses.size()) value[track["property"]] = sample(track["keys"], time);
    }
    BonePose own = bone["parent"] < 0 ? BonePose{} : poses[bone["parent"]];
    // The JSON has y upwards: a bone at y 10 with a track at 5 moves by -15. Cairo applies the
    // latest step first, so the picture is scaled, then rotated about the pivot, then moved.
    cairo_matrix_translate(&own.matrix, bone["x"].get<double>() + value["x"], -bone["y"].get<double>() - value["y"]);
    cairo_matrix_rotate(&own.matrix, value["rotation"] * std::numbers::pi / 180);
    cairo_matrix_scale(&own.matrix, value["scaleX"], value["scaleY"]);
    own.opacity *= value["opacity"];
    poses.push_back(own);
  }
  return poses;
}

void drawRig(cairo_t* canvas, const Built& rig, const Json& clip, double time) {
  const std::vector<BonePose> poses = pose(rig.json["bones"], clip, time);
  for (const Json& slot : rig.json["slots"]) {
    const BonePose& bone = poses[slot["bone"]];
    // A bone scaled to 0 has no inverse, and such a matrix would put the canvas into an error
    // state that stops all later drawing. The copy is inverted just as a test.
    if (cairo_matrix_t inverse = bone.matrix; cairo_matrix_invert(&inverse)) continue;
    const Json& frame = rig.json["frames"][slot["frame"].get<std::string>()];
    cairo_save(canvas);
    cairo_transform(canvas, &bone.matrix);
    // The slot marks the middle of its frame, with y upwards; `draw` starts from the top left
    // corner.
    cairo_translate(canvas, slot["x"].get<double>() - frame["size"][0].get<double>() / 2,
                    -slot["y"].get<double>() - frame["size"][1].get<double>() / 2);
    if (slot.contains("additive")) cairo_set_operator(canvas, CAIRO_OPERATOR_ADD);
    rig.draw(canvas, frame, bone.opacity);
    cairo_restore(canvas);
  }
}

/// What the rig covers at any of the given moments, about its origin.
cairo_rectangle_t coverage(const Built& rig, const Json& clip, const std::vector<double>& times) {
  // Without extents the recording is unbounded, so drawing at negative coordinates counts too.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> recording(
      cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), cairo_surface_destroy);
  for (const double time : times) drawRig(Canvas(cairo_create(recording.get()), cairo_destroy).get(), rig, clip, time);
  cairo_rectangle_t box{};
  cairo_recording_surface_ink_extents(recording.get(), &box.x, &box.y, &box.width, &box.height);
  return box;
}

}  // namespace

Image contactSheet(const std::vector<std::string>& sheets, const PreviewOptions& options) {
  const std::regex wanted(options.match);
  std::vector<Tile> tiles;
  for (const std::string& name : sheets) {
    const bool isPath = name.find('.') != std::string::npos;
    const auto sheet = std::make_shared<const Built>(options.resources, isPath ? name : "texture/" + name + ".plist");
    for (const auto& entry : sheet->json["frames"].items()) {
      if (!std::regex_search(entry.key(), wanted)) continue;
      const Json& frame = entry.value();
      // `frame` refers into the JSON of `sheet`, which the captured pointer keeps alive until the
      // tile is drawn.
      tiles.push_back({entry.key().substr(0, entry.key().rfind(".png")), frame["size"][0], frame["size"][1],
                       [sheet, &frame](cairo_t* canvas) { sheet->draw(canvas, frame, 1); }});
    }
  }
  // Shorter names first among those that differ only in their number, so that 50 comes before 901.
  const auto order = [](const Tile& tile) {
    // win_50 gives (win_, 6) and win_901 gives (win_, 7). Equal pairs keep their order, hence the
    // stable sort.
    return std::pair(tile.caption.substr(0, tile.caption.find_last_not_of("0123456789") + 1), tile.caption.size());
  };
  std::ranges::stable_sort(tiles, {}, order);
  return arrange(std::move(tiles), options);
}

Image filmStrip(const std::vector<std::string>& rigs, int poses, const PreviewOptions& options) {
  const std::regex wanted(options.match);
  std::vector<Tile> tiles;
  for (const std::string& name : rigs) {
    const auto rig = std::make_shared<const Built>(options.resources, "spines/" + name + ".json");
    for (const auto& entry : rig->json["clips"].items()) {
      if (!std::regex_search(entry.key(), wanted)) continue;
      const Json& clip = entry.value();
      std::vector<double> times;
      // Leaves out the clip's start and ends on its last moment: 4 poses of 2 seconds fall at 0.5,
      // 1, 1.5 and 2.
      for (int i = 1; i <= poses; ++i) times.push_back(clip["duration"].get<double>() * i / poses);
      const cairo_rectangle_t box = coverage(*rig, clip, times);
      for (const double time : times) {
        tiles.push_back(
            {fmt::format("{} {:.2f}", entry.key(), time), box.width, box.height, [=, &clip](cairo_t* canvas) {
               cairo_translate(canvas, -box.x, -box.y);
               drawRig(canvas, *rig, clip, time);
             }});
      }
    }
  }
  return arrange(std::move(tiles), options);
}

}  // namespace lumora::assets
