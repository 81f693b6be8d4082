/*
 * Gives the developer panels their common frame: a dimmed backdrop, a title, a close button and
 * helpers for making controls. Panels on the alert stack also hide one another: onEnter() hides
 * the panel directly below and remembers it in covered_, and close() shows that one again.
 */
#include "app/views/test/TestLayerBase.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "engine/render/ColorLayer.h"

namespace lumora {
namespace {

constexpr Color kBackdrop{0, 0, 0, 200};
constexpr float kTitleSize = 34;
constexpr float kCloseSize = 60;
constexpr int kChromeZ = 10;
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr float kTitleInset = 10;
/// A longer title is set smaller, to keep clear of the version line at the top centre.
constexpr float kTitleWidth = 220;

// Counts constructions and never goes down, so closed panels stay in the number.
int gMadeCount = 0;

}  // namespace

TestLayerBase::TestLayerBase(Json params) : params_(std::move(params)) { ++gMadeCount; }

int TestLayerBase::madeCount() { return gMadeCount; }

// A missing name, or one that is no string, gives an empty title.
std::string TestLayerBase::getTitle() const { return params_["name"].string().value_or(""); }

void TestLayerBase::init() {
  AlertLayerBase::init();
  setBlock(*this);
  add<ColorLayer>(kBackdrop);
  const Size screen = contentSize();
  Label* title = addChild(newLabel(getTitle(), kTitleSize, kWhiteColor), kChromeZ);
  testui::placeAt(title, kTopLeft, {kTitleInset, screen.height});
  title->setName("labTitle");
  title->setFitWidth(kTitleWidth);
  title->setAnchoring({.position = {0, 1}});
  ZyButton* closeButton = addChild(newButton("关闭", kCloseSize), kChromeZ);
  testui::placeAt(closeButton, kTopRight, {screen.width, screen.height});
  closeButton->setName("btnClose");
  closeButton->setAnchoring({.position = {1, 1}});
  closeButton->onButtonClicked([this] { close(); });
}

// Laid over the sheet from init(). One lets 55/255 of the light through, about 22 percent; two let
// through about 5.
void TestLayerBase::addDarkerBackdrop() { add<ColorLayer>(kBackdrop); }

void TestLayerBase::onEnter() {
  AlertLayerBase::onEnter();
  // Without a controller the alert stack is not asked for at all.
  if (!app->getController()) return;
  // Only a panel on the stack covers another; the record picker's grid lies inside its panel.
  TestLayerBase* below = nullptr;
  bool stacked = false;
  for (const Weak<AlertLayerBase>& alert : alertRoot().getAlertArr()) {
    if (alert.get() == this) {
      stacked = true;
      break;
    }
    // The loop stops at this panel, so the last match is the nearest one under it: in the stack A,
    // B, this, it is B. Other alerts, entries already gone and panels on their way out are passed
    // over.
    if (auto* panel = dynamic_cast<TestLayerBase*>(alert.get()); panel && !panel->getHiding()) below = panel;
  }
  // A panel that is already invisible is not recorded, so closing this one does not bring it back.
  if (!stacked || !below || !below->isVisible()) return;
  below->setVisible(false);
  covered_ = below;
}

void TestLayerBase::close() {
  // A second click while the panel is hiding does nothing.
  if (getHiding()) return;
  hide();
  if (covered_ && !covered_->getHiding()) covered_->setVisible(true);
}

std::unique_ptr<Label> TestLayerBase::newLabel(const std::string& text, float size, Color color) const {
  return testui::newLabel(text, size, color);
}

testui::LabelMaker TestLayerBase::labelMaker() const {
  // The maker sends label creation back to this panel's newLabel(). It holds a bare pointer, so it
  // must not be used after the panel is gone.
  return [this](const std::string& text, float size, Color color) { return newLabel(text, size, color); };
}

std::unique_ptr<ZyButton> TestLayerBase::newButton(const std::string& text, float size, Color color) const {
  return testui::newButton(text, size, color, labelMaker());
}

std::unique_ptr<ZyButton> TestLayerBase::newSwitchButton(const std::string& normal, const std::string& selected,
                                                         float size, Color color) const {
  return testui::newSwitchButton(normal, selected, size, color, labelMaker());
}

std::unique_ptr<testui::TestInputNode> TestLayerBase::newInput(const std::string& labelText, float width,
                                                               testui::InputOptions options) const {
  return testui::newInput(labelText, width, std::move(options), labelMaker());
}

}  // namespace lumora
