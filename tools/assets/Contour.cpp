/*
 * Turns geometry attributes into polygons of sampled points and prints them as path data of
 * straight segments. Points are complex numbers, so a multiplication turns and scales them, and y
 * grows downwards as in SVG. takeContours hands the entries of an attribute to its maker, which
 * builds the outline through smooth, appendArc or polar sampling. Those outlines are closed by
 * printClockwise, while a curve stays open and keeps its direction.
 */
#include "assets/Contour.h"

#include <algorithm>
#include <complex>
#include <numbers>

#include <fmt/format.h>

namespace lumora::assets {
namespace {

using Point = std::complex<double>;
using Polygon = std::vector<Point>;

constexpr double kPi = std::numbers::pi;
constexpr int kStepsPerSpan = 14;
constexpr int kStepsPerTurn = 72;
/// Bézier handles of this share of the span make four points a near circle.
constexpr double kHandleShare = 0.37;

/// A point that a smooth line passes through.
struct Knot {
  Point at;
  double width = 0;
  bool corner = false;
};

// A zero vector gives zero instead of a division by zero, so repeated knots produce no NaN.
Point direction(Point vector) { return std::abs(vector) > 0 ? vector / std::abs(vector) : Point{}; }

// An entry reads "x y", or "x y width" for a taper, and a trailing "!" marks a corner: "4 0 2!" is
// a corner at (4, 0) of width 2.
std::vector<Knot> parseKnots(const std::string& text, bool withWidth) {
  std::vector<Knot> knots;
  for (std::string entry : splitList(text, ',')) {
    const bool corner = entry.ends_with('!');
    if (corner) entry.pop_back();
    const size_t count = withWidth ? 3 : 2;
    const auto n = parseNumbers(entry, count, count);
    knots.push_back({{n[0], n[1]}, withWidth ? n[2] : 0, corner});
  }
  if (knots.size() < 2) throw ArtError("a line needs two points or more");
  return knots;
}

/// Close-set points of the smooth line through `knots`.
std::vector<Knot> smooth(const std::vector<Knot>& knots, bool closed) {
  const size_t count = knots.size();
  const auto tangent = [&](size_t i) {
    // A zero tangent puts the Bézier handle on the knot itself, so the line may bend sharply at a
    // corner. The ends of an open line lack a neighbour to take a direction from.
    if (knots[i].corner || (!closed && (i == 0 || i == count - 1))) return Point{};
    return direction(direction(knots[(i + 1) % count].at - knots[i].at) +
                     direction(knots[i].at - knots[(i + count - 1) % count].at));
  };
  std::vector<Knot> line;
  for (size_t i = 0; i < (closed ? count : count - 1); ++i) {
    const Knot& from = knots[i];
    const Knot& to = knots[(i + 1) % count];
    const double handle = std::abs(to.at - from.at) * kHandleShare;
    const Point first = from.at + tangent(i) * handle;
    const Point second = to.at - tangent((i + 1) % count) * handle;
    // A span leaves out its end point, which the next span supplies as its start. With the last
    // knot added below, n knots of an open line make 14(n - 1) + 1 samples, the spacing that
    // widthAt relies on.
    for (int step = 0; step < kStepsPerSpan; ++step) {
      const double t = static_cast<double>(step) / kStepsPerSpan;
      const double u = 1 - t;
      line.push_back({u * u * u * from.at + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to.at, 0});
    }
  }
  if (!closed) line.push_back(knots.back());
  return line;
}

Polygon positions(const std::vector<Knot>& knots) {
  Polygon polygon;
  for (const Knot& knot : knots) polygon.push_back(knot.at);
  return polygon;
}

// Both ends are included, and a positive sweep turns clockwise on screen. A quarter turn takes 18
// steps, hence 19 points.
void appendArc(Polygon& polygon, Point centre, Point start, double sweep) {
  const int steps = static_cast<int>(std::ceil(std::abs(sweep) / (2 * kPi) * kStepsPerTurn));
  for (int step = 0; step <= steps; ++step) polygon.push_back(centre + start * std::polar(1.0, sweep * step / steps));
}

/// Carries points given around the unit circle onto the ellipse "cx cy rx ry".
Polygon stretch(Polygon polygon, const std::vector<double>& n, double degrees = 0) {
  for (Point& p : polygon) {
    p = Point{n[0], n[1]} + Point{p.real() * n[2], p.imag() * n[3]} * std::polar(1.0, degrees * kPi / 180);
  }
  return polygon;
}

Polygon oval(const std::string& text) {
  auto n = parseNumbers(text, 3, 5);
  if (n.size() == 3) n.push_back(n[2]);
  n.resize(5);
  Polygon circle;
  appendArc(circle, {}, 1, 2 * kPi);
  return stretch(circle, n, n[4]);
}

Polygon box(const std::string& text) {
  auto n = parseNumbers(text, 4, 5);
  n.resize(5);
  // The corner radius stops at half the shorter side, or the arcs would overlap: a 10 by 4 box
  // with radius 3 gets 2.
  const double r = std::min({n[4], n[2] / 2, n[3] / 2});
  const double left = n[0] + r, top = n[1] + r, right = n[0] + n[2] - r, bottom = n[1] + n[3] - r;
  Polygon polygon;
  appendArc(polygon, {left, top}, {-r, 0}, kPi / 2);
  appendArc(polygon, {right, top}, {0, -r}, kPi / 2);
  appendArc(polygon, {right, bottom}, {r, 0}, kPi / 2);
  appendArc(polygon, {left, bottom}, {0, r}, kPi / 2);
  return polygon;
}

Polygon blob(const std::string& text) { return positions(smooth(parseKnots(text, false), true)); }

/// The width at sample `index`, on a Catmull-Rom curve so that the edges have no kinks at the knots.
double widthAt(const std::vector<Knot>& knots, size_t index) {
  const size_t span = std::min(index / kStepsPerSpan, knots.size() - 2);
  const double t = static_cast<double>(index - span * kStepsPerSpan) / kStepsPerSpan;
  const double b = knots[span].width, c = knots[span + 1].width;
  const double a = span > 0 ? knots[span - 1].width : 2 * b - c;
  const double d = span + 2 < knots.size() ? knots[span + 2].width : 2 * c - b;
  return std::max(0.0, b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2);
}

Polygon taper(const std::string& text) {
  const std::vector<Knot> knots = parseKnots(text, true);
  const Polygon line = positions(smooth(knots, false));
  const size_t last = line.size() - 1;
  const auto side = [&](size_t i) {
    return direction(line[std::min(i + 1, last)] - line[i > 0 ? i - 1 : 0]) * Point{0, -widthAt(knots, i) / 2};
  };
  Polygon polygon;
  for (size_t i = 0; i < last; ++i) polygon.push_back(line[i] + side(i));
  // This half turn includes both edge points at the end of the line, so the loops before and after
  // it leave out sample `last`.
  appendArc(polygon, line[last], side(last), kPi);
  for (size_t i = last - 1; i > 0; --i) polygon.push_back(line[i] - side(i));
  appendArc(polygon, line[0], -side(0), kPi);
  return polygon;
}

Polygon puff(const std::string& text) {
  constexpr double kBulge = 0.36;  // of a scallop's length
  const auto n = parseNumbers(text, 5, 5);
  const double span = 2 * kPi / n[4];
  Polygon polygon;
  for (int step = 0; step < n[4] * kStepsPerSpan; ++step) {
    const double across = 2.0 * (step % kStepsPerSpan) / kStepsPerSpan - 1;
    // The dip is 0 in the middle of a scallop and 1 at the joints. Eight scallops span 0.785 each,
    // so their notches reach 0.785 * 0.36 * 0.8 = 0.226 inwards.
    const double dip = 1 - std::pow(1 - across * across, 0.65);
    polygon.push_back(std::polar(1 - dip * span * kBulge * 0.8, span * step / kStepsPerSpan));
  }
  return stretch(polygon, n);
}

Polygon tuft(const std::string& text) {
  constexpr double kDefaultDepth = 0.24;
  auto n = parseNumbers(text, 5, 6);
  n.resize(6, kDefaultDepth);
  const double span = 2 * kPi / n[4];
  std::vector<Knot> knots;
  for (int i = 0; i < n[4]; ++i) {
    // A tooth rises from a sharp notch over a rounded flank to a sharp tip at 92% of its span,
    // then falls steeply to the next notch. At the default depth the radii are 0.76, 0.928 and 1.
    knots.push_back({std::polar(1 - n[5], span * i), 0, true});
    knots.push_back({std::polar(1 - n[5] * 0.3, span * (i + 0.36))});
    knots.push_back({std::polar(1.0, span * (i + 0.92)), 0, true});
  }
  return stretch(positions(smooth(knots, true)), n);
}

std::string print(const Polygon& points) {
  std::string data;
  for (const Point& p : points) data += fmt::format("{}{:.2f} {:.2f}", data.empty() ? 'M' : ' ', p.real(), p.imag());
  return data;
}

std::string printClockwise(Polygon polygon) {
  // Twice the signed area, positive for a clockwise outline when y points down: (0, 0), (1, 0),
  // (1, 1) sums to 1. A blob follows the order of its knots, so either sign can occur.
  double area = 0;
  for (size_t i = 0; i < polygon.size(); ++i)
    area += (std::conj(polygon[i]) * polygon[(i + 1) % polygon.size()]).imag();
  if (area < 0) std::ranges::reverse(polygon);
  return print(polygon) + "Z";
}

}  // namespace

std::string takeContours(Element& element) {
  using Maker = Polygon (*)(const std::string&);
  constexpr std::pair<const char*, Maker> kMakers[] = {{"oval", oval},   {"box", box},   {"blob", blob},
                                                       {"taper", taper}, {"puff", puff}, {"tuft", tuft}};
  std::string data = element.take("d");
  for (const auto& maker : kMakers) {
    for (const std::string& entry : splitList(element.take(maker.first), ';')) {
      data += within(maker.first, [&] { return printClockwise(maker.second(entry)); });
    }
  }
  for (const std::string& entry : splitList(element.take("curve"), ';')) {
    data += print(positions(smooth(parseKnots(entry, false), false)));
  }
  if (data.empty()) throw ArtError(fmt::format("<{}> has no geometry", element.tag));
  return data;
}

}  // namespace lumora::assets
