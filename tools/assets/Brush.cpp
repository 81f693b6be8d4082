#include "assets/Brush.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "assets/Colour.h"
#include "assets/Contour.h"

namespace lumora::assets {
namespace {

constexpr double kOutlineWidth = 3.6;
constexpr double kInkWidth = 3;
constexpr double kShadeDepth = 8;
/// The light stands above and a little to the left: this far across for each point down.
constexpr double kLightSlant = 0.55;
constexpr double kRimShare = 0.38;

std::string url(const std::string& id) { return "url(#" + id + ")"; }

Element stop(const std::string& offset, const std::string& colour) {
  return {"stop", {{"offset", offset}, {"stop-color", colour}}};
}

/// Builds the group of layers that stands for one source element.
class Painting {
 public:
  Painting(Element source, const cairo_matrix_t& placement, std::string id)
      : source_(std::move(source)), inverse_(placement), id_(std::move(id)), data_(takeContours(source_)) {
    if (cairo_matrix_invert(&inverse_) != CAIRO_STATUS_SUCCESS) throw ArtError("placed at a scale of 0");
  }

  void outline(const std::string& ink, double fallbackWidth, double factor) {
    const std::string colour = source_.take("stroke", ink);
    const double unit = std::sqrt(std::abs(inverse_.xx * inverse_.yy - inverse_.xy * inverse_.yx));
    const double width = takeNumber("line", fallbackWidth) * unit * factor;
    if (width <= 0) return;
    layers_.push_back(path({{"fill", "none"},
                            {"stroke", colour},
                            {"stroke-width", fmt::format("{:.2f}", width)},
                            {"stroke-linejoin", "round"},
                            {"stroke-linecap", "round"}}));
  }

  /// The base colour and, clipped to it, the markings.
  void fill() {
    colour_ = source_.take("fill", "#fff");
    layers_.push_back(path({{"fill", source_.has("fade") ? fade() : colour_}}));
    if (source_.children.empty()) return;
    layers_.push_back({"clipPath", {{"id", id_ + "c"}}, {path({})}});
    layers_.push_back({"g", {{"clip-path", url(id_ + "c")}}, std::move(source_.children)});
  }

  void light(const std::string& ink) {
    const double depth = takeNumber("shade", kShadeDepth);
    if (depth <= 0) return;
    const bool plain = isColour(colour_);
    crescent("s", depth, plain ? darker(darker(darker(colour_))) : ink, plain ? ".33" : ".18");
    crescent("r", -depth * kRimShare, "#fffdf0", ".4");
  }

  Element finish() {
    if (source_.has("melt")) melt();
    return {"g", std::move(source_.attributes), std::move(layers_)};
  }

 private:
  Element path(Attributes attributes) const {
    attributes["d"] = data_;
    return {"path", std::move(attributes)};
  }

  double takeNumber(const std::string& name, double fallback) {
    return source_.has(name) ? parseNumbers(source_.take(name), 1, 1)[0] : fallback;
  }

  std::string fade() {
    const auto words = splitList(source_.take("fade"), ' ');
    if (words.empty()) throw ArtError("fade needs a colour");
    const double angle = (words.size() > 1 ? parseNumbers(words[1], 1, 1)[0] : 0) * std::numbers::pi / 180;
    const double dx = std::sin(angle) / 2, dy = -std::cos(angle) / 2;
    const auto print = [](double value) { return fmt::format("{:.3f}", 0.5 + value); };
    layers_.push_back(
        {"linearGradient",
         {{"id", id_ + "f"}, {"x1", print(-dx)}, {"y1", print(-dy)}, {"x2", print(dx)}, {"y2", print(dy)}},
         {stop(".25", colour_), stop(".9", words[0])}});
    return url(id_ + "f");
  }

  /// Tints what a copy of the shape, moved `depth` towards the light, leaves uncovered.
  void crescent(const std::string& suffix, double depth, const std::string& colour, const std::string& opacity) {
    double dx = -depth * kLightSlant, dy = -depth;
    cairo_matrix_transform_distance(&inverse_, &dx, &dy);
    const Element moved = path({{"fill", "#000"}, {"transform", fmt::format("translate({:.2f} {:.2f})", dx, dy)}});
    layers_.push_back({"mask", {{"id", id_ + suffix}}, {path({{"fill", "#fff"}}), moved}});
    layers_.push_back(path({{"fill", colour}, {"fill-opacity", opacity}, {"mask", url(id_ + suffix)}}));
  }

  /// Fades the shape out round a joint, so that a limb grows from the body without a seam.
  void melt() {
    const auto circle = splitList(source_.take("melt"), ' ');
    if (circle.size() != 3) throw ArtError("melt should be \"x y radius\"");
    Element gradient{"radialGradient",
                     {{"id", id_ + "j"},
                      {"gradientUnits", "userSpaceOnUse"},
                      {"cx", circle[0]},
                      {"cy", circle[1]},
                      {"r", circle[2]}},
                     {stop(".72", "#000"), stop("1", "#fff")}};
    const Attributes cover{{"x", "-999"}, {"y", "-999"}, {"width", "2999"}, {"height", "2999"}};
    Element mask{"mask", cover, {{"rect", cover}}};
    mask.attributes.insert({{"id", id_ + "m"}, {"maskUnits", "userSpaceOnUse"}});
    mask.children[0].attributes["fill"] = url(id_ + "j");
    Element masked{"g", {{"mask", url(id_ + "m")}}, std::move(layers_)};
    layers_ = {std::move(gradient), std::move(mask), std::move(masked)};
  }

  Element source_;
  cairo_matrix_t inverse_;
  std::string id_;
  std::string data_;
  std::string colour_;
  std::vector<Element> layers_;
};

}  // namespace

bool isBrushTag(const std::string& tag) { return tag == "shape" || tag == "flat" || tag == "ink"; }

Element paint(Element element, const cairo_matrix_t& placement, const std::string& id, const std::string& ink) {
  const std::string tag = element.tag;
  Painting painting(std::move(element), placement, id);
  if (tag == "ink") {
    painting.outline(ink, kInkWidth, 1);
    return painting.finish();
  }
  // The outline lies under the fill at twice its width, which hides it wherever two contours overlap.
  painting.outline(ink, tag == "shape" ? kOutlineWidth : 0, 2);
  painting.fill();
  if (tag == "shape") painting.light(ink);
  return painting.finish();
}

}  // namespace lumora::assets
