// What the game does with nodes of every kind: clicks, touch blocks, layouts, timelines and small effects.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace lumora {

class Button;
class Label;
class RichLabel;
class Widget;

/// Plays "sound/<name>"; an empty name is silence.
void playEffect(std::string_view name);

/// Whether the screen is about 19.5:9 or taller.
bool isKuanPing();
/// How far the top of such a screen is kept free.
inline constexpr float kNotchHeight = 58;

/// Builds a layout, which is already laid out for the screen.
std::unique_ptr<Node> getCcsViewByName(std::string_view name);

/// The node of that name below `root`. Throws, where findViewByName() gives null, when it is missing or not a T.
template <class T = Node>
T& view(const Node& root, std::string_view name);

/// Puts a node in another's place, with its name, depth, transform, opacity and visibility, and removes the other.
template <class T>
T* replaceNode(Node& old, std::unique_ptr<T> replacement);

struct ClickOptions {
  /// Added to the scale while the finger is down.
  float scaleChange = -0.05f;
  std::string sound = "click";
  std::function<void()> touchBegan;
};

/// The standard click: the widget shrinks while pressed, then runs the handler, plays the sound and ignores touches
/// for 0.2 s. A second call replaces the first.
void setClickHandler(Widget& widget, std::function<void()> touchEnded, ClickOptions options = {});
/// The same for the button of that name below `root`.
Button* setClickHandler(const Node& root, std::string_view name, std::function<void()> touchEnded,
                        ClickOptions options = {});

/// Makes a node swallow the touches that begin on it while it is visible. Hand the result to removeTouchListener() to
/// end that.
TouchListenerHandle setBlock(Node& node);

/// Plays the timeline of the layout `name` on the node.
Weak<Timeline> playCsbNodeAnim(Node& node, std::string_view name, int startFrame = 0, bool loop = false);

struct LayoutAnimation {
  Node* node;
  Weak<Timeline> timeline;
};
/// Adds the layout `name`, centred at `position`, and plays its timeline.
LayoutAnimation addAndPlayCsbNodeAnim(Node& parent, Vec2 position, std::string_view name, int startFrame = 0,
                                      bool loop = false);

struct LabelOptions {
  TextAlign align = TextAlign::kLeft;
  std::optional<TextOutline> outline;
  bool bold = false;
  std::optional<float> lineHeight;
  /// Wraps at the label's present width, with a free height.
  bool dimensions = false;
};
/// Restyles a layout's label in place. A layout can say all of this itself; this is for styles chosen at run time.
Label* convertToZyLabel(Label& label, const LabelOptions& options);

struct RichLabelOptions {
  float lineSpace = 5;
  /// Wraps at the label's present width.
  bool dimensions = false;
};
/// Replaces a layout's label by an empty rich label of its name, place, font size, colour and alignment.
RichLabel* convertToRichLabel(Label& label, RichLabelOptions options = {});

/// Pops the node to one and a half times its size and back.
void scaleAndReverse(Node& node);

/// Opacity and tint cascade, so these set the node and clear what its descendants had of their own.
void setChildrenColor(Node& node, Color color);
void setChildrenOpacity(Node& node, int opacity);
void tintChildrenToColor(Node& node, double duration, Color color);
void fadeChildrenToOpacity(Node& node, double duration, int opacity);

/// Logs the subtree, a line a node.
void dumpNode(const Node& node, int depth = 1);

[[noreturn]] void throwMissingView(std::string_view name);
void takePlace(Node& old, std::unique_ptr<Node> replacement);

template <class T>
T* replaceNode(Node& old, std::unique_ptr<T> replacement) {
  T* added = replacement.get();
  takePlace(old, std::move(replacement));
  return added;
}

template <class T>
T& view(const Node& root, std::string_view name) {
  T* found = root.findViewByName<T>(name);
  if (!found) throwMissingView(name);
  return *found;
}

}  // namespace lumora
