#include <filesystem>

#include "app/uikit/NodeEx.h"
#include "base/Files.h"
#include "base/Install.h"
#include "base/Json.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using CloseButtonsTest = UiTest;

/// Every node of that name below the node, itself included.
void collect(Node& node, std::string_view name, std::vector<Node*>& found) {
  if (node.name() == name) found.push_back(&node);
  for (const auto& child : node.children()) collect(*child, name, found);
}

// A dialog's close button is whole on the screen, on a phone of the game's size, on a taller one and on a tablet: a box
// past an edge cuts its circle, and a touch there misses it.
TEST_F(CloseButtonsTest, EveryDialogsCloseButtonLiesWithinTheScreen) {
  const std::filesystem::path folder = sourceDirectory() / "res/ccs/app/alert";
  int dialogs = 0;
  for (const Size size : {Size{720, 1280}, Size{720, 1560}, Size{960, 1280}}) {
    game.engine().stage().setSize(size);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().stem().string();
      const auto layout = Json::parse(readFile(entry.path()).value_or(""), nullptr, /*allowComments=*/true);
      if (!name.starts_with("layer_") || !layout || (*layout)["size"].string() != "fill") continue;
      Node& root = place(getCcsViewByName("ccs/app/alert/" + name), {});
      std::vector<Node*> buttons;
      collect(root, "btnClose", buttons);
      for (const Node* button : buttons) {
        const Rect box = button->worldBox();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= size.width && box.top() <= size.height)
            << name << " at " << size.width << "x" << size.height << ": [" << box.x << ", " << box.y << ", "
            << box.width << ", " << box.height << "]";
      }
      dialogs += buttons.empty() ? 0 : 1;
      root.removeFromParent();
    }
  }
  EXPECT_GT(dialogs, 30);
}

}  // namespace
}  // namespace lumora
