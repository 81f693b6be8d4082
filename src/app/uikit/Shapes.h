// Ready-made shapes, mostly the stencils of clipping nodes, and a picture cut to a mask.
#pragma once

#include <array>
#include <string_view>

#include "engine/render/PolygonNode.h"

namespace lumora {

/// How far each corner is cut off along each edge, clockwise from the left end of the top edge.
using CornerCuts = std::array<float, 8>;
constexpr CornerCuts evenCuts(float cut) { return {cut, cut, cut, cut, cut, cut, cut, cut}; }

std::unique_ptr<PolygonNode> newRectNode(const Rect& rect, const CornerCuts& cuts = {}, const PolygonStyle& style = {});
/// The only one with a content size.
std::unique_ptr<PolygonNode> newRoundRectNode(const Rect& rect, int radius, const PolygonStyle& style = {});
/// Round the node's origin.
std::unique_ptr<PolygonNode> newCircleNode(int radius, const PolygonStyle& style = {});

/// The picture where the mask is opaque, both from their bottom left corners. As large as the mask, anchored at its
/// centre.
std::unique_ptr<Node> newMaskedSprite(std::string_view mask, std::string_view picture);

}  // namespace lumora
