// The purchase path's dialogs as the payment and the view registry reach them.
#pragma once

namespace lumora {

class ViewRegistry;

/// Registers the pay dialogs by class name, and hands the payment its dialogs.
void registerPayViews(ViewRegistry& views);

}  // namespace lumora
