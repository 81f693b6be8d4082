// The card game's views and the award presentation, by their class names.
#pragma once

namespace lumora {

class ViewRegistry;

void registerLegacyViews(ViewRegistry& views);

}  // namespace lumora
