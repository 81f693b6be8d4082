// The guide views that no road of the game shows, made by their class names.
#pragma once

namespace lumora {

class ViewRegistry;

void registerGuideViews(ViewRegistry& views);

}  // namespace lumora
