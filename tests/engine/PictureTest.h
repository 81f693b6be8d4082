// An engine with a few tiny pictures of known pixels.
#pragma once

#include "support/EngineTest.h"

namespace lumora {

inline void PrintTo(Color c, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a);
}

class PictureTest : public EngineTest {
 protected:
  static constexpr Color kRed = Color::rgb(0xFF0000);
  static constexpr Color kGreen = Color::rgb(0x00FF00);
  static constexpr Color kBlue = Color::rgb(0x0000FF);

  /// "quarters.png", 32 x 32: red and green above, blue and nothing below.
  PictureTest() {
    Bitmap bitmap{{32, 32}};
    for (int i = 0; i < 32 * 32; ++i) {
      const bool left = i % 32 < 16;
      bitmap.pixels.push_back(i / 32 < 16 ? (left ? kRed : kGreen) : (left ? kBlue : kTransparent));
    }
    bitmap.savePng(resourceDirectory / "quarters.png");
  }

  /// Draws, and gives the colours at these points of the world.
  std::vector<Color> colorsAt(std::initializer_list<Vec2> points) {
    const Bitmap shot = engine.screenshot();
    const float scale = static_cast<float>(shot.size.width) / screenSize().width;
    std::vector<Color> colors;
    for (const Vec2 point : points) {
      colors.push_back(
          shot.at(static_cast<int>(point.x * scale), shot.size.height - 1 - static_cast<int>(point.y * scale)));
    }
    return colors;
  }

  template <class T>
  T* place(T* node, Vec2 bottomLeft) {
    node->setAnchorPoint({});
    node->setPosition(bottomLeft);
    return node;
  }
};

}  // namespace lumora
