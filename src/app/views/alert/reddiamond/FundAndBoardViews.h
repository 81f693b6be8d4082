// The fund and the board by their class names: the driver opens them, as no screen of the game does.
#pragma once

namespace lumora {

class ViewRegistry;

void registerFundAndBoardViews(ViewRegistry& views);

}  // namespace lumora
