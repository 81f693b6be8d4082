#include "engine/render/Sheet.h"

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

}  // namespace

Sheet::Sheet(const ResourceReader& file) {
  const auto texture = ResourceCache::current().texture(file.text(file["texture"], "texture"));
  const float scale = file.numberOr(file["scale"], "scale", 1);
  file.require(texture != nullptr, "texture");
  file.require(scale > 0, "scale");
  file.require(file["frames"].isObject(), "frames");
  const Image page = Image::of(texture);
  for (const auto& [name, json] : file["frames"].members()) {
    frames.emplace(name, std::make_shared<Image>(readFrame(file, json, name, page, scale)));
  }
}

ImagePtr Sheet::frame(std::string_view name) const {
  const auto found = frames.find(name);
  return found == frames.end() ? nullptr : found->second;
}

}  // namespace lumora
