/*
 * Turns a sheet's JSON into named images that share one texture, each with its size, painted part
 * and texture coordinates. The constructor and check() both go through readFrames(), so a file
 * meets the same rules either way. The constructor keeps the frames, while check() only lets them
 * be built and drops them. The first wrong value throws and ends the reading.
 */
#include "engine/render/Sheet.h"

#include "base/Runtime.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/ResourceReader.h"

namespace lumora {
namespace {

Image readFrame(const ResourceReader& file, const Json& json, const std::string& name, const Image& page, float scale) {
  const auto [x, y, width, height] = file.numbers<4>(json["rect"], name + ": rect");
  file.require(
      x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= page.size.width && y + height <= page.size.height,
      name + ": rect");
  const auto [fullWidth, fullHeight] = file.numbers<2>(json["size"], name + ": size");
  file.require(fullWidth > 0 && fullHeight > 0, name + ": size");
  const auto [left, top] =
      json.contains("offset") ? file.numbers<2>(json["offset"], name + ": offset") : std::array<float, 2>{};

  // The rect and the offset are in texture pixels and count down from the top, while `painted` is
  // in the units of `size` and counts up from the bottom. With scale 2, full height 50, top 10 and
  // height 40, painted.y is 50 - (10 + 40) / 2 = 25 and its height is 20, which leaves 5 free
  // above.
  Image image{.texture = page.texture,
              .size = {fullWidth, fullHeight},
              .painted = {left / scale, fullHeight - (top + height) / scale, width / scale, height / scale},
              .uv = {x / page.size.width, y / page.size.height, (x + width) / page.size.width,
                     (y + height) / page.size.height}};
  if (json.contains("insets")) {
    const auto insets = file.numbers<4>(json["insets"], name + ": insets");
    image.insets = Insets{insets[0], insets[1], insets[2], insets[3]};
  }
  return image;
}

template <class Take>
void readFrames(const ResourceReader& file, const Image& page, Take take) {
  const float scale = file.numberOr(file["scale"], "scale", 1);
  // Must come before the frames, since readFrame() divides by the scale.
  file.require(scale > 0, "scale");
  file.require(file["frames"].isObject(), "frames");
  for (const auto& [name, json] : file["frames"].members()) take(name, readFrame(file, json, name, page, scale));
}

}  // namespace

Sheet::Sheet(const ResourceReader& file) {
  const auto texture = ResourceCache::current().texture(file.text(file["texture"], "texture"));
  file.require(texture != nullptr, "texture");
  readFrames(file, Image::of(texture), [this](const std::string& name, Image frame) {
    frames.emplace(name, std::make_shared<Image>(std::move(frame)));
  });
}

void Sheet::check(const ResourceReader& file) {
  const auto picture = runtime().files.find(file.text(file["texture"], "texture"));
  file.require(picture.has_value(), "texture");
  const PixelSize size = Bitmap::load(*picture).size;
  // A page without a texture is enough here: readFrame() needs the size for its bounds and
  // coordinates, and merely passes the texture on.
  const Image page{.size = {static_cast<float>(size.width), static_cast<float>(size.height)}};
  readFrames(file, page, [](const std::string&, const Image&) {});
}

ImagePtr Sheet::frame(std::string_view name) const {
  const auto found = frames.find(name);
  return found == frames.end() ? nullptr : found->second;
}

}  // namespace lumora
