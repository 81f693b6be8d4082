// The game's own button: a background and a title for each state, a pressed scale and a click sound.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/uikit/ViewBase.h"
#include "engine/text/TextStyle.h"

namespace lumora {

enum class ButtonState { kNormalButtonState, kOnButtonState, kSelectedButtonState, kDisabledButtonState };
using enum ButtonState;

/// Anchored at its centre. A finger that strays more than 22 points loses the press for good; there is no lock between
/// clicks. ButtonHelper makes the usual kinds.
class ZyButton : public NodeBase {
 public:
  using Listener = std::function<void()>;

  /// Any may be missing; a state without a background shows the normal one.
  struct Parts {
    std::unique_ptr<Node> normal;
    std::unique_ptr<Node> on;
    std::unique_ptr<Node> disabled;
    std::unique_ptr<Node> selected;
    /// A RichLabel or a Label.
    std::unique_ptr<Node> label;
  };

  struct TitleProperties {
    float fontSize = 30;
    Color fontColor = kWhite;
    std::optional<TextShadow> shadow;
  };

  explicit ZyButton(bool isSwallowTouches = true) : swallows_(isSwallowTouches) {}
  static std::unique_ptr<ZyButton> createWithNode(Size size, Parts parts, bool isSwallowTouches = true);

  /// Centres the node on the button, in place of what that state had.
  void setBackground(ButtonState state, std::unique_ptr<Node> background);
  Node* getBackground(ButtonState state = kNormalButtonState) const { return look(state).background.get(); }
  void setLabel(std::unique_ptr<Node> label);
  Node* getLabel() const { return label_.get(); }

  void setEnabled(bool enabled);
  bool getEnabled() const { return enabled_; }
  /// Runs, before the change, on every setEnabled() while its owner lives.
  void addEnabledHook(const Owner& owner, std::function<void(bool enabled)> hook);
  /// A disabled button keeps its look.
  void setSelected(bool selected);
  bool getSelected() const { return selected_; }
  ButtonState getState() const;

  /// A state without a title, or without properties, takes the normal ones.
  void setTitleForState(std::string title, ButtonState state = kNormalButtonState);
  std::string getTitleForState(ButtonState state = kNormalButtonState) const;
  /// For every state that has a title.
  void setTitleForAllState(const std::string& title);
  void setTitlePropertiesForState(TitleProperties properties, ButtonState state = kNormalButtonState);
  std::optional<TitleProperties> getTitlePropertiesForState(ButtonState state = kNormalButtonState) const;
  /// A title wider than this is shrunk to fit, in every state. Absent: titles keep their size.
  void setTitleWidthLimit(std::optional<float> width);

  void setOnScale(float scale) { onScale_ = scale; }
  float getOnScale() const { return onScale_; }
  /// Empty for none.
  void setClickSound(std::string sound) { sound_ = std::move(sound); }

  void onButtonClicked(Listener listener) { clicked_ = std::move(listener); }
  const Listener& getClickedListener() const { return clicked_; }
  void setPressedListener(Listener listener) { pressed_ = std::move(listener); }
  /// Also told of a press that was lost.
  void setPressedEndedListener(Listener listener) { pressEnded_ = std::move(listener); }

 protected:
  void init() override;
  void onExit() override;

 private:
  struct Look {
    Weak<Node> background;
    std::optional<std::string> title;
    std::optional<TitleProperties> properties;
  };

  Look& look(ButtonState state) { return looks_[static_cast<size_t>(state)]; }
  const Look& look(ButtonState state) const { return looks_[static_cast<size_t>(state)]; }
  void replacePart(Weak<Node>& part, std::unique_ptr<Node> node, int zOrder);
  bool touchBegan(const Touch& touch);
  void touchFinished(bool inside);
  void setHeld(bool held);
  void updateTitleState();
  /// The pressed scale, and a shrink for a title wider than its limit.
  void scaleTitle();

  std::array<Look, 4> looks_;
  std::optional<float> titleWidthLimit_;
  Weak<Node> label_;
  Listener clicked_;
  Listener pressed_;
  Listener pressEnded_;
  std::vector<std::function<void(bool)>> enabledHooks_;
  std::string sound_ = "click";
  float onScale_ = 1;
  bool swallows_;
  bool enabled_ = true;
  bool selected_ = false;
  bool held_ = false;
};

}  // namespace lumora
