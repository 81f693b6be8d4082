// Runs one scene at a time: replaces it, advances its nodes, and buries removed ones at the end of the frame.
#pragma once

#include <memory>
#include <vector>

#include "base/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace lumora {

class Stage : public Service<Stage> {
 public:
  static constexpr Size kDesignSize{720, 1280};
  static constexpr double kMostCurtainHold = 2;

  explicit Stage(Size size = kDesignSize) : size_(size) {}
  ~Stage();

  /// The visible design area.
  Size size() const { return size_; }
  void setSize(Size size);

  /// Switches on the next update, at once or through black in `fadeSeconds`. The first scene never fades.
  void replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds = 0);
  /// During a fade, the scene that is coming in.
  Scene* runningScene() const { return running_.get(); }
  /// From replaceScene() until the new scene has finished entering.
  bool isSwitching() const { return next_ || leaving_; }
  /// Takes every scene off, with its hooks. Call it before tearing down what the scenes use.
  void clear();

  /// Switches scenes and advances actions and updating nodes.
  void update(double dt);
  /// The seconds that actions have run for, counted from the stage's start. Within a frame it is already the frame's
  /// end, so that whatever reads it in the frame, before or after the others' actions, sees the same moment.
  double time() const { return time_; }
  /// Destroys the nodes removed since the last time. No callback of a node may be on the stack.
  void endFrame();

  /// What to draw: this scene, which may be null, under a black curtain of this opacity from 0 to 1.
  Scene* visibleScene() const;
  float curtainOpacity() const;

  /// Where draws leave out the pictures still on their way, as a window's do, the curtain of a fade stays down once the
  /// incoming scene shows under it, and the curtain falls at a cut from one scene to another, until a frame has drawn
  /// the incoming scene whole (for kMostCurtainHold at most): it never lifts on a scene with holes. Elsewhere every
  /// draw is whole, and a fade takes its time alone.
  void holdCurtainForPictures(bool hold) { holdsCurtain_ = hold; }
  /// What the frame just drawn left out.
  void drawn(int picturesOnTheirWay);

  Input& input() { return input_; }

 private:
  friend class Node;
  friend void discardNode(std::unique_ptr<Node> node);

  void discard(std::unique_ptr<Node> node);
  void startTicking(Node& node) { ticking_.emplace_back(&node); }
  void beginSwitch();
  void endSwitch();
  void advanceFade(double dt);
  void tickNodes(double dt);

  Size size_;
  Input input_{*this};
  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> leaving_;
  std::unique_ptr<Scene> next_;
  double nextFade_ = 0;
  double fade_ = 0;
  double fadeElapsed_ = 0;
  bool holdsCurtain_ = false;
  /// Whether the incoming scene has shown under the lowered curtain, and a frame has drawn it whole since.
  bool incomingShown_ = false;
  bool incomingWhole_ = false;
  bool cutHeld_ = false;
  double curtainHeld_ = 0;
  double time_ = 0;
  std::vector<Weak<Node>> ticking_;
  std::vector<std::unique_ptr<Node>> removed_;
};

}  // namespace lumora
