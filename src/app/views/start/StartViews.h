// The views of the opening cartoon and of the tutorial fight's end, made by their class names.
#pragma once

namespace lumora {

class ViewRegistry;

void registerStartViews(ViewRegistry& views);

}  // namespace lumora
