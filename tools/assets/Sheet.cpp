/*
 * Makes frames from drawings and packs them into one texture with a JSON description. `packSheet`
 * renders each frame, trims it to its ink, lets `packTightly` find places and pastes the images
 * there. Images, places and frames share one index throughout. Sizes and insets stay in points,
 * while offsets and rects are in texture pixels.
 */
#include "assets/Sheet.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>

#include "assets/Image.h"
#include "assets/Library.h"

namespace lumora::assets {
namespace {

// Pixels kept on each side of an image: one 10 wide takes up 14, and its rect leaves them out.
constexpr int kBorder = 2;
constexpr int kMaxSide = 4096;
constexpr int kWidthStep = 64;
/// Sides that halve evenly keep the first mipmap levels exact.
constexpr int kSideMultiple = 4;

// By `cost`, 256 × 256 beats 512 × 128, although both have the same area: 98304 against 106496.
struct Packing {
  std::vector<stbrp_rect> places;
  int width = 0;
  int height = 0;

  /// Small is good; of two alike, the squarer.
  int cost() const { return width * height + (width + height) * kWidthStep; }
};

// 13 becomes 16, and 16 stays.
int roundUp(int side) { return (side + kSideMultiple - 1) / kSideMultiple * kSideMultiple; }

std::optional<Packing> packInto(std::vector<stbrp_rect> places, int width) {
  stbrp_context context;
  // With as many nodes as pixels of width, the packer need not round widths up to save nodes.
  std::vector<stbrp_node> nodes(static_cast<size_t>(width));
  stbrp_init_target(&context, width, kMaxSide, nodes.data(), width);
  // Fails unless every rectangle finds a place. The packer hands the rectangles back in their
  // original order, so indices still match the images.
  if (!places.empty() && !stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size())))
    return std::nullopt;
  // Measured from what is used, not from `width`, and 4 × 4 if there is nothing to pack.
  Packing packing{std::move(places), kSideMultiple, kSideMultiple};
  for (const stbrp_rect& place : packing.places) {
    packing.width = std::max(packing.width, roundUp(place.x + place.w));
    packing.height = std::max(packing.height, roundUp(place.y + place.h));
  }
  return packing;
}

Packing packTightly(const std::vector<Image>& images) {
  std::vector<stbrp_rect> places(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    places[i].w = images[i].width() + 2 * kBorder;
    places[i].h = images[i].height() + 2 * kBorder;
  }
  std::optional<Packing> best;
  for (int width = kWidthStep; width <= kMaxSide; width += kWidthStep) {
    // Packs a fresh copy at each width from 64 to 4096. On equal cost the narrower try stays.
    auto packing = packInto(places, width);
    if (packing && (!best || packing->cost() < best->cost())) best = std::move(packing);
  }
  if (!best) throw ArtError(fmt::format("the frames do not fit into {0} x {0} pixels", kMaxSide));
  return *best;
}

}  // namespace

Frame Frame::from(const Element& element, const Library& library, std::string name, std::string source) {
  const auto size = element.numbers("size", 2);
  const auto origin = element.numbers("origin", 2, "0 0");
  // Shifts the content so that the frame's corner is its origin. The frame's own attributes are
  // not carried over, just its children.
  const Element content{"g", {{"transform", fmt::format("translate({} {})", origin[0], origin[1])}}, element.children};
  Frame frame{std::move(name), std::move(source), library.document({content}, size[0], size[1]), size[0], size[1]};
  if (element.has("insets")) {
    frame.insets = element.numbers("insets", 4);
    // Insets may meet but not overlap: in a frame 40 wide, 20 and 20 pass, 20 and 21 do not.
    if (frame.insets[0] + frame.insets[2] > frame.width || frame.insets[1] + frame.insets[3] > frame.height) {
      throw ArtError("the insets are larger than the frame");
    }
  }
  return frame;
}

PackedSheet packSheet(const std::vector<Frame>& frames, double scale, const std::string& texture) {
  nlohmann::json entries = nlohmann::json::object();
  std::vector<Image> images;
  for (const Frame& frame : frames) {
    const Image whole = within(frame.source + ": frame " + frame.name,
                               [&] { return Image::render(frame.svg, frame.width, frame.height, scale); });
    // A frame with insets keeps its empty margins, as the insets count from its full size.
    const PixelRect kept = frame.insets.empty() ? whole.inkBounds() : PixelRect{0, 0, whole.width(), whole.height()};
    images.push_back(whole.cropped(kept));
    // Entries are keyed by name, so names must differ within `frames`. The rect follows after
    // packing.
    entries[frame.name] = {{"offset", {kept.x, kept.y}}, {"size", {frame.width, frame.height}}};
    if (!frame.insets.empty()) entries[frame.name]["insets"] = frame.insets;
  }

  const Packing packing = packTightly(images);
  Image sheet(packing.width, packing.height);
  for (size_t i = 0; i < images.size(); ++i) {
    const int x = packing.places[i].x + kBorder, y = packing.places[i].y + kBorder;
    sheet.paste(images[i], x, y, kBorder);
    entries[frames[i].name]["rect"] = {x, y, images[i].width(), images[i].height()};
  }
  return {{{"texture", texture}, {"scale", scale}, {"frames", entries}}, sheet.png()};
}

}  // namespace lumora::assets
