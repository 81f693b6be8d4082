// Sparkles that come and go on the filled pixels of a shape, such as the letters of a title.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/ViewBase.h"

namespace lumora {

class Sprite;

/// A shape as rows of filled spans, both ends included. A JSON file: `width` and `height`, and `lineList` of
/// {`line`, `pixelList`: [[first x, last x], ...]}.
struct PixelShape {
  struct Row {
    int line = 0;
    std::vector<std::vector<int>> pixelList;

    static void fields(auto& self, auto&& field) {
      field("line", self.line);
      field("pixelList", self.pixelList);
    }
  };
  std::optional<float> width;
  std::optional<float> height;
  std::vector<Row> lineList;

  static void fields(auto& self, auto&& field) {
    field("width", self.width);
    field("height", self.height);
    field("lineList", self.lineList);
  }
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static void fields(auto& self, auto&& field) {
    field("x", self.x);
    field("y", self.y);
    field("width", self.width);
    field("height", self.height);
  }
};

/// Where sparkles may appear: groups of rectangles, each group drawn by its weight out of `weightCount`.
struct EmissionRegions {
  struct Group {
    int weight = 0;
    std::vector<PixelRect> rectList;

    static void fields(auto& self, auto&& field) {
      field("weight", self.weight);
      field("rectList", self.rectList);
    }
  };
  int weightCount = 100;
  std::vector<Group> rectList;

  static void fields(auto& self, auto&& field) {
    field("weightCount", self.weightCount);
    field("rectList", self.rectList);
  }
};

struct ImageEffectParams {
  /// The pixel file.
  std::string fileName;
  EmissionRegions rectList;
  /// Sparkles made five a frame before the steady rate.
  int startParticleCount = 0;
  /// Sparkles a frame after that.
  int updateCount = 1;
  std::string particleFileName = "particle/particle_search_blue.png";
  /// Points, at a sparkle's fullest.
  float maxSize = 10;
};

class ImageEffect : public NodeBase {
 public:
  explicit ImageEffect(ImageEffectParams params) : params_(std::move(params)) {}

  /// Decoded once a file, for every effect. Null for a file that is missing or not a shape.
  static const PixelShape* getPixels(const std::string& fileName);

  /// The pixel chosen, or nothing when no group or no pixel was found.
  std::optional<Vec2> addParticle();
  size_t getParticleCount() const { return particles_.size(); }
  size_t getFreeCount() const { return free_.size(); }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  const std::vector<Vec2>& pixelsOfGroup(size_t group);
  void runLife(Sprite& sprite);

  ImageEffectParams params_;
  const PixelShape* shape_ = nullptr;
  std::map<size_t, std::vector<Vec2>> groupPixels_;
  std::vector<Weak<Sprite>> particles_;
  std::deque<Weak<Sprite>> free_;
  int startLeft_ = 0;
  static inline std::map<std::string, std::optional<PixelShape>> pixelList_;
};

}  // namespace lumora
