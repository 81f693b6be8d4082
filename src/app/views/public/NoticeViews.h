// The notice and the agreement dialogs, by their class names.
#pragma once

namespace lumora {

class ViewRegistry;

void registerNoticeViews(ViewRegistry& views);

}  // namespace lumora
