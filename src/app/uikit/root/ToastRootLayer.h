// The short messages of a scene. The newest stands on the middle line and pushes the older ones up.
#pragma once

#include <functional>

#include "app/configs/ToastId.h"
#include "app/models/alert/Placeholders.h"
#include "app/uikit/Application.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace lumora {

/// One line of text on a dark band, shrunk when it would be wider than the screen.
class ToastNode : public Node {
 public:
  explicit ToastNode(std::string text, TextStyle style = {}) : text_(std::move(text)), style_(style) {}

  void moveOut(std::function<void()> faded, double delay = kToastSeconds, double fade = 0.3);

 protected:
  void init() override;

 private:
  std::string text_;
  TextStyle style_;
};

class ToastRootLayer : public Layer {
 public:
  void addToast(std::string text, double seconds = kToastSeconds);
  /// Shows nothing for an id that the toast table lacks.
  void addToastByConfigId(ToastId id, const std::optional<Placeholders>& values = std::nullopt);

 protected:
  void init() override;

 private:
  void removeToast(Node& toast);

  Weak<Node> carrier_;
  /// How far above the middle line the carrier is bound.
  float lift_ = 0;
};

/// On the current scene.
void showToast(std::string text, double seconds = kToastSeconds);
void showToast(ToastId id, const std::optional<Placeholders>& values = std::nullopt);

}  // namespace lumora
