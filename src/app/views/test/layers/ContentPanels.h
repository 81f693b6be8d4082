// The developer panels that show the game's content and its older tools: effects, battles, skeletons, fonts, the
// ranking-match robots, the ad group and the motion sensor. Most are reached only by their class name.
#pragma once

namespace lumora {

class ViewRegistry;

/// Adds each panel under its class name. Their makers refuse with the release flag on.
void registerContentPanels(ViewRegistry& views);

}  // namespace lumora
