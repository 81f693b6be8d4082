/*
 * Turns one parsed element at a time into scene nodes: the tag name picks text or picture, and the
 * attributes are laid over the label's default style. The nodes made are charged to a budget that
 * lasts as long as the builder, so one builder has to serve the whole text. They are returned
 * without a parent and belong to the caller.
 */
#include "app/uikit/richlabel/RichElements.h"

#include <algorithm>

#include "app/utils/Logging.h"
#include "app/utils/TextHelpers.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

using Nodes = RichElementBuilder::Nodes;

// A notice must not be able to ask for a glyph larger than the screen.
constexpr double kMaxFontSize = 200;
constexpr double kMaxEffectSize = 20;
constexpr double kMaxPictureScale = 20;
constexpr float kGlowWidth = 2;
constexpr uint8_t kGlowAlpha = 140;

// Clamps while the value is still a double, so that a huge number from the mark-up is cut down
// before it is narrowed to float.
float bounded(double value, double low, double high) { return static_cast<float>(std::clamp(value, low, high)); }

/// The parts of an attribute such as "3,#6E1D16", when there are as many as it needs.
std::optional<std::vector<std::string>> effectParts(const RichElement& element, std::string_view key, size_t count) {
  const auto value = element.text(key);
  if (!value) return std::nullopt;
  // With a count of 2, "3,#6E1D16" passes and "3" is logged and dropped. An absent attribute is
  // dropped without a log.
  if (auto parts = split(*value, ","); parts.size() == count) return parts;
  printInfo("parser <{}> property {} error", element.labelname, key);
  return std::nullopt;
}

// The style comes in by value holding the defaults, and each attribute that can be read replaces
// its own part.
TextStyle styleOf(const RichElement& element, TextStyle style) {
  const auto length = [](const std::string& part, double least) {
    // A length that cannot be read counts as 0. An outline of "50" becomes 20 and one of "-3"
    // becomes 0, while shadow offsets may go down to -20.
    return bounded(parseNumber(part).value_or(0), least, kMaxEffectSize);
  };
  const auto color = [](const std::string& part) { return convertColor(part).value_or(kWhite); };

  style.size = bounded(element.number("fontsize").value_or(style.size), 1, kMaxFontSize);
  style.color = convertColor(element.text("fontcolor").value_or("")).value_or(style.color);
  if (element.labelname == "div1") style.bold = element.flag("bold").value_or(style.bold);
  if (const auto glow = element.text("glow"))
    style.outline = TextOutline{color(*glow).withAlpha(kGlowAlpha), kGlowWidth};
  // Glow and outline share one field. The outline is read second, so it wins when both are given,
  // and a malformed one leaves the glow in place.
  if (const auto parts = effectParts(element, "outline", 2)) {
    style.outline = TextOutline{color((*parts)[1]), length((*parts)[0], 0)};
  }
  if (const auto parts = effectParts(element, "shadow", 4)) {
    style.shadow =
        TextShadow{color((*parts)[3]), {length((*parts)[0], -kMaxEffectSize), length((*parts)[1], -kMaxEffectSize)}};
  }
  return style;
}

}  // namespace

Nodes RichElementBuilder::build(const RichElement& element) {
  if (nodesLeft_ == 0) return {};
  Nodes nodes;
  if (element.labelname == "div" || element.labelname == "div1") {
    nodes = buildText(element);
  } else if (element.labelname == "img") {
    nodes = buildPicture(element);
  } else {
    printInfo("RichLabel# not support label {}", element.labelname);
  }
  // This cannot go below zero: text stops at the nodes left, and a picture makes one node at most,
  // after the check above has found room. With 2 left, a text of five characters gives two nodes
  // and later elements give none.
  nodesLeft_ -= nodes.size();
  return nodes;
}

Nodes RichElementBuilder::buildText(const RichElement& element) const {
  if (!element.content) return {};
  const TextStyle style = styleOf(element, defaults_);
  Nodes nodes;
  // The views point into the element's content, so each is copied into a string of its own for the
  // label.
  for (const std::string_view piece : element.labelname == "div" ? utf8Characters(*element.content)
                                                                 : std::vector<std::string_view>{*element.content}) {
    if (nodes.size() == nodesLeft_) break;
    nodes.push_back(create<Label>(std::string(piece), style));
    // A line break must add no height to its line.
    if (piece == "\n") nodes.back()->setScaleY(0);
  }
  return nodes;
}

bool RichElementBuilder::isUsablePicture(const std::string& source) {
  if (source.starts_with('#')) return ResourceCache::current().hasImage(source);
  // The first answer for a file, good or bad, holds for the life of the builder. Names with a
  // leading # are looked up each time instead.
  const auto [entry, isNew] = usablePictures_.try_emplace(source);
  // The path check comes first, so a path it refuses is not handed on to be decoded.
  if (isNew) entry->second = isSafeRelativePath(source) && ResourceCache::isReadablePicture(source);
  return entry->second;
}

Nodes RichElementBuilder::buildPicture(const RichElement& element) {
  const auto source = element.text("src");
  if (!source) return {};
  if (!isUsablePicture(*source)) {
    printInfo("RichLabel# <img> - create sprite failde");
    return {};
  }
  Nodes nodes;
  Node& picture = *nodes.emplace_back(create<Sprite>(*source));
  picture.setScale(bounded(element.number("scale").value_or(1), -kMaxPictureScale, kMaxPictureScale));
  // The remainder keeps its sign: 725 turns into 5 and -450 into -90.
  picture.setRotation(static_cast<float>(std::fmod(element.number("rotate").value_or(0), 360)));
  picture.setVisible(element.flag("visible").value_or(true));
  return nodes;
}

}  // namespace lumora
