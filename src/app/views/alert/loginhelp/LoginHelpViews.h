// Names the login help for the views made by name.
#pragma once

namespace lumora {

class ViewRegistry;

void registerLoginHelpViews(ViewRegistry& views);

}  // namespace lumora
