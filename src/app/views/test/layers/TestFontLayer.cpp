/*
 * Builds one long text from the pet table, a line for each pet with its name and reading, and
 * shows it in a scrolling label. The text is made by a static method from the table alone, so it
 * can be had without a layer. The layer puts it on screen once, during init, and keeps no handle
 * to it.
 */
#include "app/views/test/layers/TestFontLayer.h"

#include "app/configs/rows/PetRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/uikit/TextViews.h"

namespace lumora {
namespace {

constexpr float kMargin = 30;
/// Room for the title and the close button.
constexpr float kTopMargin = 110;

/// The table keeps the reading in its brackets already; the list puts its own round the bare reading.
std::string_view bareReading(std::string_view read) {
  // Only the two ends are stripped, so "[yōu xiāo]" gives "yōu xiāo" with its inner blank kept.
  // The result is a view into read and must not outlive it.
  const size_t begin = read.find_first_not_of(" [");
  // An empty reading ends here; its pet is still listed, with "[]" after the name.
  if (begin == std::string_view::npos) return {};
  return read.substr(begin, read.find_last_not_of(" ]") - begin + 1);
}

}  // namespace

std::string TestFontLayer::petNamesText() {
  std::string text;
  for (const PetRow& row : gMgr->getPetManager().tables().getPetConfigs()) {
    if (!text.empty()) text += "\r\n";
    text += row.name + " [" + std::string(bareReading(row.read)) + "]";
  }
  return text;
}

void TestFontLayer::init() {
  TestLayerBase::init();
  const Size screen = contentSize();
  const Size area{screen.width - 2 * kMargin, screen.height - kTopMargin - kMargin};
  auto label = create<Label>(petNamesText(), TextStyle{.size = kFontSize,
                                                       .color = kWhiteColor,
                                                       .align = TextAlign::kLeft,
                                                       .valign = TextVAlign::kTop,
                                                       .lineHeight = kLineHeight,
                                                       .dimensions = {area.width, 0}});
  auto scroll = createScrollText(area, std::move(label));
  scroll->setName("scrollNames");
  scroll->setPosition({kMargin, kMargin});
  addChild(std::move(scroll), 1);
}

}  // namespace lumora
