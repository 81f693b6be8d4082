/*
 * Draws a sprite's picture cut down to the share that setPercent() has set. Straight fills hand
 * the image a crop rectangle in content space. Radial fills cut the painted rectangle along both
 * edges of a sector, in up to two sectors of at most half a turn each.
 */
#include "engine/render/ProgressBar.h"

#include <algorithm>

namespace lumora {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

/// A rectangle with up to two corners cut off.
struct Outline {
  // Starts with four, and each cut of a convex outline adds one at most.
  std::array<Corner, 8> corners;
  size_t count = 0;

  /// The part on the side of the line through `origin` to which `inward` points.
  Outline cut(Vec2 origin, Vec2 inward) const {
    const auto depth = [&](const Corner& corner) {
      const Vec2 offset = corner.position - origin;
      return offset.x * inward.x + offset.y * inward.y;
    };
    Outline kept;
    // Walks round the edges, keeping corners on or inside the line and adding a point where an
    // edge crosses it. A corner right on the line has depth 0, so it is kept once and makes no
    // crossing.
    for (size_t i = 0; i < count; ++i) {
      const Corner& a = corners[i];
      const Corner& b = corners[(i + 1) % count];
      if (depth(a) >= 0) kept.corners.at(kept.count++) = a;
      if (depth(a) * depth(b) < 0) {
        // Depths of 3 and -1 put the crossing at 3 / 4 of the way from a to b.
        const float t = depth(a) / (depth(a) - depth(b));
        kept.corners.at(kept.count++) = {lerp(a.position, b.position, t), lerp(a.uv, b.uv, t)};
      }
    }
    return kept;
  }
};

}  // namespace

// NaN fails the comparison and becomes 0.
void ProgressBar::setPercent(double percent) { percent_ = percent > 0 ? std::min(percent, 100.0) : 0; }

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
  if (!image() || percent_ == 0) return;
  const auto share = static_cast<float>(percent_ / 100);
  if (fill_ != ProgressFill::kClockwise && fill_ != ProgressFill::kCounterClockwise) {
    return image()->draw(renderer, flipped(state.transform), contentSize(), paint(state), insets(), shownPart(share));
  }
  // At 25 percent this is 0 to 90 clockwise, or 270 to 360 counterclockwise.
  const float from = fill_ == ProgressFill::kClockwise ? 0 : kFullTurn * (1 - share);
  const float to = from + kFullTurn * share;
  // Half a turn at most is convex.
  drawSector(renderer, state, from, std::min(to, kHalfTurn));
  drawSector(renderer, state, std::max(from, kHalfTurn), to);
}

Rect ProgressBar::shownPart(float share) const {
  const auto [width, height] = contentSize();
  switch (fill_) {
    case ProgressFill::kRightToLeft:
      return {width * (1 - share), 0, width * share, height};
    case ProgressFill::kBottomToTop:
      return {0, 0, width, height * share};
    case ProgressFill::kTopToBottom:
      return {0, height * (1 - share), width, height * share};
    default:
      return {0, 0, width * share, height};
  }
}

void ProgressBar::drawSector(Renderer& renderer, const DrawState& state, float fromDegrees, float toDegrees) const {
  // A half that the fill does not reach arrives reversed, such as 180 to 90 for 25 percent
  // clockwise.
  if (toDegrees <= fromDegrees) return;
  const Image& picture = *image();
  Outline outline;
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    outline.corners[outline.count++] = {picture.painted.origin() + picture.painted.size().at(corner),
                                        picture.uv.at(corner)};
  }
  // The centre of the whole picture, margins included, so trimming does not move the pivot.
  const Vec2 center = picture.size.center();
  outline = outline.cut(center, Transform::of({}, fromDegrees).apply(Vec2{1, 0}))
                .cut(center, Transform::of({}, toDegrees).apply(Vec2{-1, 0}));
  // The cut is made in the picture's own points, so an uneven stretch also changes the angles seen
  // on screen.
  const Vec2 stretch{contentSize().width / picture.size.width, contentSize().height / picture.size.height};
  renderer.drawPolygon(*picture.texture, flipped(state.transform) * Transform::of({}, 0, stretch),
                       {outline.corners.data(), outline.count}, paint(state));
}

}  // namespace lumora
