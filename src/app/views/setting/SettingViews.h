// The tabbed settings screen and its rules page, by their class names.
#pragma once

namespace lumora {

class ViewRegistry;

void registerSettingViews(ViewRegistry& views);

}  // namespace lumora
