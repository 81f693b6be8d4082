/*
 * Lays a card over a fully transparent layer that lets touches through, and centres it until a
 * subclass moves it.
 */
#include "app/views/alert/pet/PopupCardLayer.h"

#include "app/uikit/NodeEx.h"

namespace lumora {

Node& PopupCardLayer::setCard(std::string_view layout) {
  addBlockLayer(Color{0, 0, 0, 0}, /*passesTouches=*/true);
  setEnableOutside(true);
  Node& card = setRootNode(getCcsViewByName(layout));
  card.setPosition(contentSize().center() - card.contentSize().center());
  return card;
}

}  // namespace lumora
