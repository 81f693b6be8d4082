// The farm's speech bubbles, one for each guide and hint.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "app/models/alert/Placeholders.h"
#include "app/uikit/ViewBase.h"

namespace lumora {

class RichLabel;

/// The rows of GuideConfig that are never recorded as done.
enum HintId : int {
  kHintFarm = 41,
  kHintFeeder = 42,
  kHintStockman = 43,
  kHintPet = 44,
  kHintEgg = 45,
  kHintTopPet = 46,
};

/// It drives the layout's "nodeGuide21" and its like. An id without a bubble does nothing.
class HomeGuideNode : public NodeBase {
 public:
  explicit HomeGuideNode(Node& layout) : layout_(&layout) {}

  /// Shows until it is closed; a repeating one comes and goes. With `eitherText` the second is as likely as the first.
  void showNotice(int id, bool repeating = false, bool eitherText = false);
  /// For a few seconds, over the seat if one is given. Of several variants one is drawn, or with `cycle` the next
  /// taken.
  void showOnceNotice(int id, const std::vector<int>& variants, Node* seat = nullptr, bool cycle = false);
  /// The row's second text, for a few seconds; then it calls back.
  void showNotice2(int id, std::function<void()> done);
  void showFormatNotice(int id, Node* seat, const Placeholders& values);
  void closeNotice(int id);
  void closeNoticesOver(const Node& seat);

 protected:
  void init() override;

 private:
  struct Bubble {
    Weak<Node> node;
    Weak<RichLabel> text;
    Weak<Node> seat;
    int lastVariant = 0;
  };

  Bubble* findBubble(int id);
  static void fill(Bubble& bubble, const std::string& text, Node* seat = nullptr);
  static void playGuideEffect(int id);

  Weak<Node> layout_;
  std::map<int, Bubble> bubbles_;
};

}  // namespace lumora
