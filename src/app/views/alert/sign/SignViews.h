// Names the sign-in dialogs that no road of the game opens, for the views made by name.
#pragma once

namespace lumora {

class ViewRegistry;

void registerSignViews(ViewRegistry& views);

}  // namespace lumora
