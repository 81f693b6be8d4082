/*
 * Computes eased progress from a table of "in" curves, from which the other two directions are
 * mirrored. Both applyEase() and easeByName() rely on the enum listing the families in the table's
 * order, three directions each, so the two must change together.
 */
#include "engine/action/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace lumora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float bounceOut(float t) {
  // Makes the first arc reach 1 at 4/11, as 7.5625 * 16 / 121 = 1.
  constexpr float kGravity = 7.5625f;
  const auto arc = [t](float apex, float height) { return kGravity * (t - apex) * (t - apex) + height; };
  if (t < 4 / 11.f) return arc(0, 0);
  if (t < 8 / 11.f) return arc(6 / 11.f, 3 / 4.f);
  if (t < 10 / 11.f) return arc(9 / 11.f, 15 / 16.f);
  return arc(21 / 22.f, 63 / 64.f);
}

/// A family is given by its "in" curve; "out" and "in-out" are mirrored from that. In the order of Ease.
struct Family {
  std::string_view name;
  float (*in)(float t);
};

constexpr std::array<Family, 7> kFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"back", [](float t) { return t * t * (2.7f * t - 1.7f); }},
    {"elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }},
    {"bounce", [](float t) { return 1 - bounceOut(1 - t); }},
}};

constexpr std::array<std::string_view, 3> kDirections{"In", "Out", "InOut"};
constexpr size_t kFirstCurve = static_cast<size_t>(Ease::kSineIn);

}  // namespace

float applyEase(Ease ease, float t) {
  // The ends are settled here because not every curve meets them exactly: expo "in" would give
  // about 0.001 at 0.
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::kStep) return 0;
  if (ease == Ease::kLinear) return t;

  // kBackInOut has curve 14: 14 / 3 picks family 4, "back", and 14 % 3 picks direction 2, "InOut".
  const size_t curve = static_cast<size_t>(ease) - kFirstCurve;
  const auto in = kFamilies[curve / kDirections.size()].in;
  switch (curve % kDirections.size()) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      // The first half is the curve at half size, the second its mirror image; both meet at 0.5.
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> easeByName(std::string_view name) {
  if (name == "linear") return Ease::kLinear;
  if (name == "step") return Ease::kStep;
  size_t value = kFirstCurve;
  for (const Family& family : kFamilies) {
    for (const std::string_view direction : kDirections) {
      if (name.starts_with(family.name) && name.substr(family.name.size()) == direction)
        return static_cast<Ease>(value);
      // Counts along with the enum, also past names that don't match.
      ++value;
    }
  }
  return std::nullopt;
}

}  // namespace lumora
