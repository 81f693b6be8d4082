// Names the privileged sign-in's dialogs for the views made by name.
#pragma once

namespace lumora {

class ViewRegistry;

void registerCustomizedViews(ViewRegistry& views);

}  // namespace lumora
