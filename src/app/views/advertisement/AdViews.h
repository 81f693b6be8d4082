// The older ad dialog, its frames, the embedded panel and the desktop's stand-in, by their class names.
#pragma once

namespace lumora {

class ViewRegistry;

void registerLegacyAdViews(ViewRegistry& views);

}  // namespace lumora
