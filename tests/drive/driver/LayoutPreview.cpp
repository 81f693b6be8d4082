/*
 * Builds a scene that holds a backdrop and one layout over it.
 */
#include "drive/driver/LayoutPreview.h"

#include "base/Runtime.h"
#include "engine/layout/Layouts.h"
#include "engine/layout/Timeline.h"
#include "engine/render/ColorLayer.h"

namespace lumora::drive {

std::unique_ptr<Scene> previewLayout(std::string_view name) {
  constexpr Color kBackdrop = Color::rgb(0x6F9A62);

  auto scene = create<Scene>();
  scene->add<ColorLayer>(kBackdrop);
  Node* layout = scene->addChild(loadLayout(name));
  // Shifts by the distance between the two centres, wherever the layout's own origin lies: a box
  // centred on (100, 50) in a scene centred on (360, 640) moves by (260, 590).
  layout->setPosition(layout->position() + scene->contentSize().center() - layout->boundingBox().center());
  if (runtime().files.readJson(std::string(name) + ".json").contains("timeline"))
    playTimeline(*layout, name, {.loop = true});
  return scene;
}

}  // namespace lumora::drive
