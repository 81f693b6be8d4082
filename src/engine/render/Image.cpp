#include "engine/render/Image.h"

#include <algorithm>

namespace lumora {
namespace {

/// A stretch of one axis: where it is drawn, and which fractions of the painted part it shows.
struct Band {
  float from = 0, to = 0;
  float sourceFrom = 0, sourceTo = 0;

  bool empty() const { return !(to > from); }
};

struct Axis {
  float length;
  float paintedFrom, paintedLength;
  float lowBorder, highBorder;
  float target;
  float cropFrom, cropTo;

  /// Maps the picture's stretch from `a` to `b` onto the drawn one from `from` to `to`.
  Band band(float a, float b, float from, float to) const {
    if (!(b > a && to > from)) return {};
    const float scale = (to - from) / (b - a);
    const float start = std::max({from, from + (paintedFrom - a) * scale, cropFrom});
    const float end = std::min({to, to + (paintedFrom + paintedLength - b) * scale, cropTo});
    const auto fraction = [&](float drawn) { return (a + (drawn - from) / scale - paintedFrom) / paintedLength; };
    return {start, end, fraction(start), fraction(end)};
  }

  std::array<Band, 3> bands() const {
    // Borders that do not fit shrink together.
    const float borders = lowBorder + highBorder;
    const float fit = borders > target ? target / borders : 1;
    const float low = lowBorder * fit;
    const float high = target - highBorder * fit;
    // Borders that meet in the picture still leave a sliver to stretch.
    constexpr float kSliver = 0.25f;
    return {band(0, lowBorder, 0, low), band(lowBorder, std::max(length - highBorder, lowBorder + kSliver), low, high),
            band(length - highBorder, length, high, target)};
  }
};

}  // namespace

Image Image::of(std::shared_ptr<Texture> texture) {
  const Size size{texture->size().width, texture->size().height};
  return {std::move(texture), size, {{}, size}};
}

void Image::draw(Renderer& renderer, const Transform& transform, Size target, const Paint& paint,
                 const std::optional<Insets>& borders, const std::optional<Rect>& crop) const {
  if (!(target.width > 0 && target.height > 0)) return;
  if (target == size && !crop) return renderer.drawRect(*texture, transform, painted, uv, paint);

  const Insets edge = borders.value_or(Insets{});
  const Rect shown = crop.value_or(Rect{{}, target});
  const Axis x{size.width, painted.x, painted.width, edge.left, edge.right, target.width, shown.x, shown.right()};
  const Axis y{size.height, painted.y, painted.height, edge.bottom, edge.top, target.height, shown.y, shown.top()};
  const auto columns = x.bands();
  for (const Band& row : y.bands()) {
    for (const Band& column : columns) {
      if (row.empty() || column.empty()) continue;
      const Vec2 low = uv.at({column.sourceFrom, row.sourceFrom});
      const Vec2 high = uv.at({column.sourceTo, row.sourceTo});
      renderer.drawRect(*texture, transform, {column.from, row.from, column.to - column.from, row.to - row.from},
                        {low.x, high.y, high.x, low.y}, paint);
    }
  }
}

}  // namespace lumora
