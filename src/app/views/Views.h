// Every view that can be made by its class name.
#pragma once

namespace lumora {

class ViewRegistry;

/// Adds each feature's named views; does nothing when they are there already.
void registerViews(ViewRegistry& views);

}  // namespace lumora
