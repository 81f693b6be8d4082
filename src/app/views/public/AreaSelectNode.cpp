/*
 * Lets the player pick a province and one of its cities from two rows of buttons. Each pick
 * changes the stored indices and calls refresh(), which rebuilds both rows and the text of the
 * choice from them. The layer's target is told when the dialog is done and can read the result
 * through getAreaText().
 */
#include "app/views/public/AreaSelectNode.h"

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr float kChoiceWidth = 150;

}  // namespace

// The table is static, so references to its entries stay valid for the whole run. Each province
// must list kCities names, since a city index is checked against that count alone.
const std::array<AreaSelectNode::Province, AreaSelectNode::kProvinces>& AreaSelectNode::areas() {
  static constexpr std::array<Province, kProvinces> kAreas{{
      {"广东省", {"广州市", "深圳市", "珠海市", "佛山市"}},
      {"浙江省", {"杭州市", "宁波市", "温州市", "绍兴市"}},
      {"四川省", {"成都市", "绵阳市", "乐山市", "宜宾市"}},
      {"湖北省", {"武汉市", "宜昌市", "襄阳市", "荆州市"}},
  }};
  return kAreas;
}

void AreaSelectNode::init() {
  NodeBase::init();
  Node* layout = addChild(getCcsViewByName("ccs/app/public/node_area_select"));
  setContentSize(layout->contentSize());
  Node& panel = view(*layout, "pnlMain");
  provinces_ = &view(panel, "nodeProvinces");
  cities_ = &view(panel, "nodeCities");
  choice_ = &view<Label>(panel, "labChoice");
  setClickHandler(panel, "btnConfirm", [this] { reportDone(); });
  setClickHandler(panel, "btnCancel", [this] { reportDone(); });
  setBlock(panel);
  refresh();
}

void AreaSelectNode::selectProvince(size_t province) {
  if (province >= kProvinces) return;
  province_ = province;
  // The old index belonged to another province's list, so the choice returns to the first city.
  city_ = 0;
  refresh();
}

void AreaSelectNode::selectCity(size_t city) {
  if (city >= kCities) return;
  city_ = city;
  refresh();
}

// The index checks in the two select methods keep both lookups within the table.
std::string AreaSelectNode::getAreaText() const {
  const Province& province = areas()[province_];
  return fmt::format("{} {}", province.name, province.cities[city_]);
}

void AreaSelectNode::refresh() {
  // A selection made before init() is only stored; init() draws it with its own refresh at the
  // end.
  if (!provinces_ || !cities_) return;
  const auto fill = [](Node& row, size_t count, size_t chosen, auto title, auto clicked) {
    row.removeAllChildren();
    // The row is cut into equal cells with a button in the middle of each. A row 800 wide with 4
    // entries has steps of 200, and the buttons sit at 100, 300, 500 and 700.
    const float step = row.contentSize().width / static_cast<float>(count);
    for (size_t index = 0; index < count; ++index) {
      const ButtonId style = index == chosen ? kA4GreenButton : kA4YellowButton;
      std::unique_ptr<ZyButton> made =
          ButtonHelper::createButtonWithType(style, std::string(title(index)), kChoiceWidth);
      // An entry whose button could not be made leaves its cell empty; the others keep their
      // places and names.
      if (!made) continue;
      ZyButton* button = row.addChild(std::move(made));
      button->setAnchorPoint(kAnchorCenter);
      button->setPosition({step * (static_cast<float>(index) + 0.5f), row.contentSize().height / 2});
      button->setName(fmt::format("btnArea{}", index + 1));
      button->onButtonClicked([clicked, index] { clicked(index); });
    }
  };
  const Province& province = areas()[province_];
  fill(
      *provinces_, kProvinces, province_, [](size_t index) { return areas()[index].name; },
      [this](size_t index) { selectProvince(index); });
  fill(
      *cities_, kCities, city_, [&province](size_t index) { return province.cities[index]; },
      [this](size_t index) { selectCity(index); });
  if (choice_) choice_->setText(getAreaText());
}

void AreaSelectNode::reportDone() {
  // Without a target, nothing happens.
  if (const auto& target = getTarget()) target->closeOnClicked(*this);
}

}  // namespace lumora
