#include <filesystem>

#include "app/uikit/NodeEx.h"
#include "base/Files.h"
#include "base/Install.h"
#include "base/Json.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using CloseButtonsTest = UiTest;

/// Every close button below the node, itself included: the dialogs' and the mail's second one.
void collect(Node& node, std::vector<Node*>& found) {
  if (node.name() == "btnClose" || node.name() == "btnClose2") found.push_back(&node);
  for (const auto& child : node.children()) collect(*child, found);
}

// A dialog's close button is whole on the screen, on a phone of the game's size, on a taller one and on a tablet
// (768x1024 pixels are 960x1280 points): a box past an edge cuts its circle, and a touch there misses it. The ads'
// dialogs too.
TEST_F(CloseButtonsTest, EveryDialogsCloseButtonLiesWithinTheScreen) {
  int dialogs = 0;
  for (const Size size : {Size{720, 1280}, Size{720, 1560}, Size{960, 1280}}) {
    game.engine().stage().setSize(size);
    for (const std::string folder : {"ccs/app/alert/", "ccs/app/advertisement/"}) {
      for (const auto& entry : std::filesystem::directory_iterator(sourceDirectory() / "res" / folder)) {
        const std::string name = entry.path().stem().string();
        const auto layout = Json::parse(readFile(entry.path()).value_or(""), nullptr, /*allowComments=*/true);
        if (!name.starts_with("layer_") || !layout || (*layout)["size"].string() != "fill") continue;
        Node& root = place(getCcsViewByName(folder + name), {});
        std::vector<Node*> buttons;
        collect(root, buttons);
        for (const Node* button : buttons) {
          const Rect box = button->worldBox();
          EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= size.width && box.top() <= size.height)
              << name << " " << button->name() << " at " << size.width << "x" << size.height << ": [" << box.x << ", "
              << box.y << ", " << box.width << ", " << box.height << "]";
        }
        dialogs += buttons.empty() ? 0 : 1;
        root.removeFromParent();
      }
    }
  }
  EXPECT_GT(dialogs, 150);
}

}  // namespace
}  // namespace lumora
